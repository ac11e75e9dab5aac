// Writes the C++ source of the map window's minimap: the world painted and
// shrunk while the program is built, so that the game, which shows the
// minimap from the map window's first touch, never paints the whole world.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "art/map_pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvask_minimap SOURCE_FILE\n");
        return 2;
    }
    const std::filesystem::path target = argv[1];
    const forms::Image minimap = torvask::art::paintMinimap();
    std::filesystem::path written = target;
    // The source is written to a ".part" sibling and renamed at the end, so a failed run never
    // leaves a half-written file at the target.
    written += ".part";
    {
        std::ofstream out(written);
        out << "// Written by tools/minimap while the program is built: the minimap, the\n"
               "// world painted and shrunk.\n"
               "#include <algorithm>\n#include <cstdint>\n\n"
               "#include \"art/map_pictures.h\"\n#include \"art/paint.h\"\n\n"
               "namespace torvask::art {\n\nnamespace {\n\n"
               "constexpr std::uint32_t kPixels[] = {";
        // 16 bytes hold one "0x%08Xu," entry: twelve characters and the terminating null.
        char hex[16];
        for (std::size_t i = 0; i < minimap.pixels.size(); ++i) {
            std::snprintf(hex, sizeof hex, "0x%08Xu,", static_cast<unsigned>(minimap.pixels[i]));
            // Eight values to a line: every eighth value starts a new indented line.
            out << (i % 8 == 0 ? "\n    " : " ") << hex;
        }
        // The generated bakedMinimap copies the array, which holds exactly minimap.pixels.size()
        // entries, into an Image of the minimap's width and height.
        out << "\n};\n\n"
               "Image bakedMinimap() {\n"
               "    Image image("
            << minimap.width << ", " << minimap.height
            << ");\n"
               "    std::copy(std::begin(kPixels), std::end(kPixels), image.pixels.begin());\n"
               "    return image;\n}\n\n"
               "}  // namespace\n\n"
               "forms::Picture minimap() { return shared<bakedMinimap>(); }\n\n"
               "}  // namespace torvask::art\n";
        // Flushing reports any write failure so far, not only the last one.
        if (!out.flush()) {
            std::fprintf(stderr, "torvask_minimap: cannot write %s\n", written.c_str());
            return 1;
        }
    }
    std::error_code error;
    // The error_code overload reports failure without throwing, so it can be printed with the
    // target path.
    std::filesystem::rename(written, target, error);
    if (error) {
        std::fprintf(stderr, "torvask_minimap: cannot write %s: %s\n", target.c_str(), error.message().c_str());
        return 1;
    }
    return 0;
}
