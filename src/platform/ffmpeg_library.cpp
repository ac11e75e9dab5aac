/*
 * Loads FFmpeg's libraries on demand and shares one table of their functions among all holders.
 * holdFfmpeg returns the live table while any holder keeps it. Otherwise it opens each library by
 * name and major version and looks up every function, giving up if one is missing. The table's
 * deleter clears the pointer ffmpeg() gives out, under the same mutex, before the libraries close.
 */
#include "platform/ffmpeg_library.h"

#include <dlfcn.h>

#include <memory>
#include <mutex>
#include <string>

namespace forms {

namespace {

// The libraries of the major versions the program was built against, closed
// with this.
struct Libraries {
    void* avutil = open("avutil", LIBAVUTIL_VERSION_MAJOR);
    void* avcodec = open("avcodec", LIBAVCODEC_VERSION_MAJOR);
    void* avformat = open("avformat", LIBAVFORMAT_VERSION_MAJOR);
    void* swscale = open("swscale", LIBSWSCALE_VERSION_MAJOR);

    // Two of the libraries FFmpeg draws in allocate as they load and free
    // none of it as they unload: they stay for the process once loaded.
    Libraries() {
        // The body runs after the four members have opened, so these two are already drawn in.
        // RTLD_NOLOAD opens nothing new, and RTLD_NODELETE keeps them after dlclose.
        for (const char* stays : {"librsvg-2.so.2", "libgomp.so.1"})
            dlopen(stays, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    ~Libraries() {
        // Closed in the reverse of the order they were opened.
        for (void* library : {swscale, avformat, avcodec, avutil})
            if (library) dlclose(library);
    }

    static void* open(const char* name, int major) {
        const std::string file = "lib" + std::string(name) + ".so." + std::to_string(major);
        return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
};

struct Loaded : FfmpegLibrary {
    Libraries libraries;
};

std::unique_ptr<Loaded> load() {
    auto table = std::make_unique<Loaded>();
    const Libraries& libraries = table->libraries;
    bool complete = true;
// A library that failed to open leaves its functions null. Any null function drops the whole
// table, which closes what did open.
#define TORVASK_FFMPEG_LOAD(library, name)                                                              \
    table->name = libraries.library ? reinterpret_cast<decltype(&::name)>(dlsym(libraries.library, #name)) \
                                    : nullptr;                                                          \
    complete = complete && table->name;
    TORVASK_FFMPEG_FUNCTIONS(TORVASK_FFMPEG_LOAD)
#undef TORVASK_FFMPEG_LOAD
    return complete ? std::move(table) : nullptr;
}

std::mutex mutex;
std::weak_ptr<const FfmpegLibrary> held;
const FfmpegLibrary* current = nullptr;

}  // namespace

std::shared_ptr<const FfmpegLibrary> holdFfmpeg() {
    const std::lock_guard lock(mutex);
    if (std::shared_ptr<const FfmpegLibrary> kept = held.lock()) return kept;
    std::unique_ptr<Loaded> loaded = load();
    if (!loaded) return nullptr;
    std::shared_ptr<const FfmpegLibrary> hold(loaded.release(), [](const FfmpegLibrary* table) {
        const std::lock_guard lock(mutex);
        // A newer hold may already have replaced current, so it is cleared only when it is still
        // this table.
        if (current == table) current = nullptr;
        delete static_cast<const Loaded*>(table);
    });
    held = hold;
    current = hold.get();
    return hold;
}

const FfmpegLibrary* ffmpeg() { return current; }

}  // namespace forms
