#pragma once
// Owning pointers for FFmpeg's objects, each freed by its own call.
#include <memory>

#include "platform/ffmpeg_library.h"

namespace forms {

// Only objects made through the loaded functions are ever freed, while the
// clip that made them holds the libraries, so the table is there.
struct FfmpegFree {
    void operator()(AVFormatContext* c) const { ffmpeg()->avformat_close_input(&c); }  // an opened input
    void operator()(AVCodecContext* c) const { ffmpeg()->avcodec_free_context(&c); }
    void operator()(SwsContext* c) const { ffmpeg()->sws_freeContext(c); }
    void operator()(AVPacket* p) const { ffmpeg()->av_packet_free(&p); }
    void operator()(AVFrame* f) const { ffmpeg()->av_frame_free(&f); }
};

using InputPtr = std::unique_ptr<AVFormatContext, FfmpegFree>;
using CodecPtr = std::unique_ptr<AVCodecContext, FfmpegFree>;
using ScalerPtr = std::unique_ptr<SwsContext, FfmpegFree>;
using PacketPtr = std::unique_ptr<AVPacket, FfmpegFree>;
using FramePtr = std::unique_ptr<AVFrame, FfmpegFree>;

}  // namespace forms
