#pragma once

// Internal to the audio adapter: owners for the FFmpeg objects it uses, so
// every context is released on every path.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/frame.h>
#include <libswresample/swresample.h>
}

#include <memory>

namespace sonalyne::audio_detail {

struct TFormatContextCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct TCodecContextFreer {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct TResamplerFreer {
  void operator()(SwrContext* context) const { swr_free(&context); }
};
struct TPacketFreer {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct TFrameFreer {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};

using TFormatContextPtr = std::unique_ptr<AVFormatContext, TFormatContextCloser>;
using TCodecContextPtr = std::unique_ptr<AVCodecContext, TCodecContextFreer>;
using TResamplerPtr = std::unique_ptr<SwrContext, TResamplerFreer>;
using TPacketPtr = std::unique_ptr<AVPacket, TPacketFreer>;
using TFramePtr = std::unique_ptr<AVFrame, TFrameFreer>;

// An option dictionary handed to FFmpeg; whatever FFmpeg leaves in it is freed.
class TDictionary {
 public:
  TDictionary() = default;
  TDictionary(const TDictionary&) = delete;
  TDictionary& operator=(const TDictionary&) = delete;
  ~TDictionary() { av_dict_free(&FDictionary); }

  bool Set(const char* key, const char* value) { return av_dict_set(&FDictionary, key, value, 0) >= 0; }
  AVDictionary** Address() { return &FDictionary; }

 private:
  AVDictionary* FDictionary = nullptr;
};

}  // namespace sonalyne::audio_detail
