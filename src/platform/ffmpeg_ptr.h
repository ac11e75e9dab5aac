#pragma once
// Owning pointers for FFmpeg's objects, each freed by its own call.
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace forms {

struct FfmpegFree {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }  // an opened input
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
    void operator()(SwsContext* c) const { sws_freeContext(c); }
    void operator()(AVPacket* p) const { av_packet_free(&p); }
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};

using InputPtr = std::unique_ptr<AVFormatContext, FfmpegFree>;
using CodecPtr = std::unique_ptr<AVCodecContext, FfmpegFree>;
using ScalerPtr = std::unique_ptr<SwsContext, FfmpegFree>;
using PacketPtr = std::unique_ptr<AVPacket, FfmpegFree>;
using FramePtr = std::unique_ptr<AVFrame, FfmpegFree>;

}  // namespace forms
