#pragma once
// Writes painted pictures as PNG files under test-output/art/ for people to
// look at, and checks a table of them for size and repeatability.
#include <gtest/gtest.h>

#include <string>

#include "support/render.h"

namespace artpreview {

inline void save(const forms::Image& image, const std::string& name) {
    render::savePng(image, render::outputPath("art/" + name));
}

// A picture painted by code, with the size its window gives it.
struct Painted {
    const char* name;
    forms::Image (*paint)();
    int width, height;
};

// Each picture has its size and the same pixels every time it is painted;
// each is written out to look at.
template <std::size_t N>
void expectSizedAndRepeatable(const Painted (&pictures)[N]) {
    for (const Painted& p : pictures) {
        SCOPED_TRACE(p.name);
        const forms::Image image = p.paint();
        EXPECT_EQ(image.width, p.width);
        EXPECT_EQ(image.height, p.height);
        EXPECT_EQ(p.paint().pixels, image.pixels);
        save(image, p.name);
    }
}

}  // namespace artpreview
