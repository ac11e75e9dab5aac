// A libFuzzer target: TORVASK_FUZZ_CHECK names the promise it checks
// (fuzz/contracts.h). A broken promise stops the run like a crash, so
// libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>

#include "fuzz/contracts.h"
#include "platform/ffmpeg_library.h"

// FFmpeg stays loaded from one input to the next: the clip device closes it
// with its last clip, and loading it again for each input costs a tenth of a
// second.
static const std::shared_ptr<const forms::FfmpegLibrary> keepFfmpeg = forms::holdFfmpeg();

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string broken = fuzz::TORVASK_FUZZ_CHECK(data, size);
    if (!broken.empty()) {
        std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
        std::abort();
    }
    return 0;
}
