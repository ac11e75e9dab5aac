// Writes the files that lie beside the program into the program folder given
// as the only argument.
#include <cstdio>
#include <filesystem>
#include <string>

#include "art/map_pictures.h"
#include "art/monster.h"
#include "art/spell_frames.h"
#include "assets/intro_movie.h"
#include "platform/errors.h"
#include "platform/image.h"

// Exit code 2 for wrong usage, 1 for a failed write, 0 once every file is written.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: torvask_assets PROGRAM_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    try {
        std::filesystem::create_directories(folder / "Images");
        forms::SaveBmp(torvask::art::paintWorldMap(), (folder / "Images" / "map.bmp").string());
        forms::SaveBmp(torvask::art::paintMapMonster(), (folder / "Images" / "mob1.bmp").string());
        // Writes frames 1 to count for each spell, creating each frame's folder first because the
        // frame path can lie below the program folder.
        for (const auto& files : torvask::art::kSpellFrameFiles)
            for (int n = 1; n <= files.count; ++n) {
                const auto frame = folder / torvask::art::spellFrameFile(files.spell, n);
                std::filesystem::create_directories(frame.parent_path());
                forms::SaveBmp(torvask::art::paintSpellFrame(files.spell, n), frame.string());
            }
    } catch (const forms::RuntimeError& e) {
        std::fprintf(stderr, "torvask_assets: %s\n", e.what());
        return 1;
    }
    // The movie is written last, after all the bitmaps; a false result gets its own message.
    if (!writeIntroMovie((folder / "IntroGame.avi").string())) {
        std::fprintf(stderr, "torvask_assets: cannot write IntroGame.avi\n");
        return 1;
    }
    return 0;
}
