// The decoding libraries, loaded on first use. They bring over a hundred others with them, which every start of the
// game would otherwise pay for.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <array>

class VideoLibraries {
 public:
  /// Throws if a library is missing.
  static const VideoLibraries& Get();

 private:
  VideoLibraries() = default;
  static std::array<void*, 2> Load();
  void* Find(const char* name) const;

  std::array<void*, 2> handles = Load();

 public:
#define VIDEO_FUNCTION(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
  VIDEO_FUNCTION(av_dict_free);
  VIDEO_FUNCTION(av_dict_set);
  VIDEO_FUNCTION(av_find_best_stream);
  VIDEO_FUNCTION(av_frame_alloc);
  VIDEO_FUNCTION(av_frame_free);
  VIDEO_FUNCTION(av_log_set_level);
  VIDEO_FUNCTION(av_packet_alloc);
  VIDEO_FUNCTION(av_packet_free);
  VIDEO_FUNCTION(av_packet_unref);
  VIDEO_FUNCTION(av_read_frame);
  VIDEO_FUNCTION(av_seek_frame);
  VIDEO_FUNCTION(av_strerror);
  VIDEO_FUNCTION(avcodec_alloc_context3);
  VIDEO_FUNCTION(avcodec_flush_buffers);
  VIDEO_FUNCTION(avcodec_free_context);
  VIDEO_FUNCTION(avcodec_open2);
  VIDEO_FUNCTION(avcodec_parameters_to_context);
  VIDEO_FUNCTION(avcodec_receive_frame);
  VIDEO_FUNCTION(avcodec_send_packet);
  VIDEO_FUNCTION(avformat_alloc_context);
  VIDEO_FUNCTION(avformat_close_input);
  VIDEO_FUNCTION(avformat_find_stream_info);
  VIDEO_FUNCTION(avformat_open_input);
  VIDEO_FUNCTION(sws_freeContext);
  VIDEO_FUNCTION(sws_getCachedContext);
  VIDEO_FUNCTION(sws_scale);
#undef VIDEO_FUNCTION
};
