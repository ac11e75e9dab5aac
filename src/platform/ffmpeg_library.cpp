#include "platform/ffmpeg_library.h"

#include <dlfcn.h>

#include <memory>
#include <string>

namespace forms {

namespace {

// The libraries of the major versions the program was built against.
struct Libraries {
    void* avutil = open("avutil", LIBAVUTIL_VERSION_MAJOR);
    void* avcodec = open("avcodec", LIBAVCODEC_VERSION_MAJOR);
    void* avformat = open("avformat", LIBAVFORMAT_VERSION_MAJOR);
    void* swscale = open("swscale", LIBSWSCALE_VERSION_MAJOR);

    static void* open(const char* name, int major) {
        const std::string file = "lib" + std::string(name) + ".so." + std::to_string(major);
        return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
};

std::unique_ptr<FfmpegLibrary> load() {
    const Libraries libraries;
    auto table = std::make_unique<FfmpegLibrary>();
    bool complete = true;
#define TORVASK_FFMPEG_LOAD(library, name)                                                              \
    table->name = libraries.library ? reinterpret_cast<decltype(&::name)>(dlsym(libraries.library, #name)) \
                                    : nullptr;                                                          \
    complete = complete && table->name;
    TORVASK_FFMPEG_FUNCTIONS(TORVASK_FFMPEG_LOAD)
#undef TORVASK_FFMPEG_LOAD
    // The libraries stay loaded for the process, complete or not.
    return complete ? std::move(table) : nullptr;
}

}  // namespace

const FfmpegLibrary* ffmpeg() {
    static const std::unique_ptr<FfmpegLibrary> loaded = load();
    return loaded.get();
}

}  // namespace forms
