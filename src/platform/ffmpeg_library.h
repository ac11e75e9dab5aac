#pragma once
// FFmpeg's libraries, loaded when a clip opens rather than with the program,
// and closed when the last clip closes: they and the hundred libraries they
// draw in cost a tenth of a second at every start, before the first picture,
// and some 16 MB resident, and only the intro plays a clip. Calls go through
// the table of the functions the video device uses.
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace forms {

// Each function with the library it lives in.
#define TORVASK_FFMPEG_FUNCTIONS(X)              \
    X(avutil, av_dict_set_int)                   \
    X(avutil, av_dict_free)                      \
    X(avutil, av_frame_alloc)                    \
    X(avutil, av_frame_free)                     \
    X(avcodec, av_packet_alloc)                  \
    X(avcodec, av_packet_free)                   \
    X(avcodec, av_packet_unref)                  \
    X(avcodec, avcodec_alloc_context3)           \
    X(avcodec, avcodec_free_context)             \
    X(avcodec, avcodec_parameters_to_context)    \
    X(avcodec, avcodec_open2)                    \
    X(avcodec, avcodec_send_packet)              \
    X(avcodec, avcodec_receive_frame)            \
    X(avformat, av_find_input_format)            \
    X(avformat, avformat_open_input)             \
    X(avformat, avformat_find_stream_info)       \
    X(avformat, av_find_best_stream)             \
    X(avformat, av_read_frame)                   \
    X(avformat, avformat_close_input)            \
    X(swscale, sws_getCachedContext)             \
    X(swscale, sws_scale)                        \
    X(swscale, sws_freeContext)

struct FfmpegLibrary {
#define TORVASK_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    TORVASK_FFMPEG_FUNCTIONS(TORVASK_FFMPEG_POINTER)
#undef TORVASK_FFMPEG_POINTER
};

// Keeps the libraries loaded while held: the first hold loads them, the last
// one let go closes them. Empty when a library or a function is missing.
std::shared_ptr<const FfmpegLibrary> holdFfmpeg();
// The functions of the libraries held now; nullptr while nobody holds them.
const FfmpegLibrary* ffmpeg();

}  // namespace forms
