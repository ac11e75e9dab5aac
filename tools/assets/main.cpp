// Writes the files that lie beside the program into the program folder given
// as the only argument.
#include <cstdio>
#include <filesystem>

#include "assets/intro_movie.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvask_assets PROGRAM_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    if (!writeIntroMovie((folder / "IntroGame.avi").string())) {
        std::fprintf(stderr, "torvask_assets: cannot write IntroGame.avi\n");
        return 1;
    }
    return 0;
}
