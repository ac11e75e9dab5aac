#pragma once
// Writes painted pictures under test-output/art/ for people to look at.
#include <filesystem>
#include <string>

#include "platform/image.h"

namespace artpreview {

inline void save(const forms::Image& image, const std::string& name) {
    const auto dir = std::filesystem::path(TORVASK_TEST_OUTPUT_DIR) / "art";
    std::filesystem::create_directories(dir);
    forms::SaveBmp(image, (dir / (name + ".bmp")).string());
}

}  // namespace artpreview
