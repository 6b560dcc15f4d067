/*
 * Reads a clip with FFmpeg and hands out its frames as images of the size asked for, starting over
 * at the end. Open must succeed before Next is called. Next has Decode fill the one shared frame,
 * which Scaled then converts; the packet, the frame and the scaler are reused from call to call.
 * FFmpeg's error codes pass through Checked, which turns them into exceptions.
 */
#include "engine/video/VideoDecoder.h"

#include <stdexcept>

// Also runs after an Open that failed halfway: these calls accept what was never allocated.
VideoDecoder::~VideoDecoder() {
  av.sws_freeContext(scaler);
  av.av_frame_free(&frame);
  av.av_packet_free(&packet);
  av.avcodec_free_context(&codec);
  av.avformat_close_input(&input);
}

void VideoDecoder::Open(const std::string& address) {
  av.av_log_set_level(AV_LOG_QUIET);
  OpenInput(address);
  Checked(av.avformat_find_stream_info(input, nullptr));

  const AVCodec* decoder = nullptr;
  // The result is the stream's index, and the call also picks the decoder for it.
  stream = Checked(av.av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0));
  codec = av.avcodec_alloc_context3(decoder);
  Checked(av.avcodec_parameters_to_context(codec, input->streams[stream]->codecpar));
  Checked(av.avcodec_open2(codec, decoder, nullptr));
}

VideoFrame VideoDecoder::Next(int width, int height) {
  // At the end of the clip it goes back to the start. The flush is needed because a drained
  // decoder takes no more packets; a second end right after it means there is nothing to show.
  if (!Decode()) {
    Checked(av.av_seek_frame(input, stream, 0, AVSEEK_FLAG_BACKWARD));
    av.avcodec_flush_buffers(codec);
    if (!Decode()) throw std::runtime_error("The clip has no frames");
  }
  constexpr float kUsualRate = 30;
  const AVRational rate = input->streams[stream]->avg_frame_rate;
  // A rate of 30000/1001 gives about 0.0334 seconds a frame; without a usable rate it is 1/30.
  return {Scaled(width, height),
          rate.num > 0 && rate.den > 0 ? static_cast<float>(rate.den) / rate.num : 1 / kUsualRate};
}

int VideoDecoder::Checked(int result) const {
  if (result >= 0) return result;
  char message[AV_ERROR_MAX_STRING_SIZE] = "";
  av.av_strerror(result, message, sizeof message);
  throw std::runtime_error(message);
}

void VideoDecoder::OpenInput(const std::string& address) {
  // Allocated by hand, because the callback must be set before opening, which may already wait for
  // the network. The callback keeps the address of the member `stop`, so the decoder must stay
  // where it is.
  input = av.avformat_alloc_context();
  input->interrupt_callback = {
      [](void* token) -> int { return static_cast<std::stop_token*>(token)->stop_requested(); }, &stop};
  AVDictionary* options = nullptr;
  av.av_dict_set(&options, "protocol_whitelist", "file,http,https,tcp,tls", 0);
  av.av_dict_set(&options, "tls_verify", "1", 0);
  const int result = av.avformat_open_input(&input, address.c_str(), nullptr, &options);
  av.av_dict_free(&options);
  // Checked last, so that the options are freed before it throws. A failed open has already freed
  // the input and set it to null.
  Checked(result);
}

// Asks for a frame first and feeds the decoder only when it wants more, since one packet may yield
// no frame or several.
bool VideoDecoder::Decode() {
  while (true) {
    const int received = av.avcodec_receive_frame(codec, frame);
    if (received == AVERROR_EOF) return false;
    if (received != AVERROR(EAGAIN)) return Checked(received) == 0;

    // The packet still holds the data of the last read, which must be let go before the next.
    av.av_packet_unref(packet);
    if (const int read = av.av_read_frame(input, packet); read == AVERROR_EOF) {
      // Later rounds then receive these frames until the decoder itself reports the end.
      Checked(av.avcodec_send_packet(codec, nullptr));  // Lets out the frames that the decoder holds back.
    } else if (Checked(read) == 0 && packet->stream_index == stream) {
      Checked(av.avcodec_send_packet(codec, packet));
    }
  }
}

Image VideoDecoder::Scaled(int width, int height) {
  // Keeps the same scaler while sizes and format stay the same, and replaces it when a clip
  // changes them midway.
  scaler = av.sws_getCachedContext(scaler, frame->width, frame->height, static_cast<AVPixelFormat>(frame->format),
                                   width, height, AV_PIX_FMT_RGB0, SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler) throw std::runtime_error("The clip's frames cannot be converted");

  constexpr int kOverrun = 16;  // The scaler writes whole vectors, also past a row's end.
  Image image(width, height);
  // The last row has no next row to run into, so the pixels get spare room at the end, which is
  // cut off again after scaling.
  image.pixels.resize(image.pixels.size() + kOverrun);
  std::uint8_t* const planes[4] = {reinterpret_cast<std::uint8_t*>(image.pixels.data())};
  const int strides[4] = {width * static_cast<int>(sizeof(Pixel))};
  Checked(av.sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides));
  image.pixels.resize(image.pixels.size() - kOverrun);
  return image;
}
