#pragma once
// Writes painted pictures as PNG files under test-output/art/ for people to
// look at.
#include <string>

#include "support/render.h"

namespace artpreview {

inline void save(const forms::Image& image, const std::string& name) {
    render::savePng(image, render::outputPath("art/" + name));
}

}  // namespace artpreview
