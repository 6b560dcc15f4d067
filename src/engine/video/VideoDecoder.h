// The frames of a clip, one after another and round again. It blocks, and it throws when the clip cannot be read.
#pragma once

#include <stop_token>
#include <string>

#include "engine/render/Image.h"
#include "engine/video/VideoLibraries.h"

struct VideoFrame {
  Image image;
  float seconds = 0;  // How long it is shown.
};

class VideoDecoder {
 public:
  /// A stop request ends any wait for the network.
  explicit VideoDecoder(std::stop_token stop) : stop(std::move(stop)) {}
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;
  ~VideoDecoder();

  void Open(const std::string& address);
  VideoFrame Next(int width, int height);

 private:
  int Checked(int result) const;
  void OpenInput(const std::string& address);
  /// False at the end of the clip.
  bool Decode();
  Image Scaled(int width, int height);

  const VideoLibraries& av = VideoLibraries::Get();
  std::stop_token stop;
  AVFormatContext* input = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scaler = nullptr;
  AVPacket* packet = av.av_packet_alloc();
  AVFrame* frame = av.av_frame_alloc();
  int stream = 0;
};
