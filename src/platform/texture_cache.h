#pragma once
// The textures the painter draws with, made once and kept while they are
// drawn: a picture's by the identity of its shared image, a block of text's by
// its text, font, colour, width, alignment and the colour it lies on, if
// known. Nothing is made again while what it shows stays the same.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/control.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace forms {

class TextureCache {
public:
    struct Texture {
        SDL_Texture* texture = nullptr;  // null when there is nothing to draw
        int width = 0, height = 0;
        bool opaque = false;  // every pixel drawn over what lies below, none blended
    };

    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Texture& picture(const Picture& picture);
    // An opaque picture stretched to width x height, made once at that size,
    // the same pixels SDL's stretching gives; any other picture as it is.
    const Texture& stretched(const Picture& picture, int width, int height);
    // Text in lines as a label shows it: wrapped at wrapWidth pixels (0: only
    // at line breaks), each line aligned within the widest. Given the one
    // colour it will lie on, the text comes already blended onto it, opaque,
    // the very pixels blending it there on the screen gives.
    const Texture& text(const std::string& text, const FontSpec& font, Color color, int wrapWidth = 0,
                        TextAlign align = TextAlign::LeftJustify, std::optional<Color> background = {});

    // Ends a frame: once the cache has grown large, what the frame did not
    // draw goes (old movie frames, captions that changed).
    void endFrame();
    // Textures made so far.
    std::uint64_t made() const { return made_; }
    std::size_t size() const { return pictures_.size() + stretched_.size() + texts_.size(); }

private:
    struct Entry {
        Texture texture;
        Picture keep;  // holds the image, so its identity is not reused while cached
        std::uint64_t lastUsed = 0;
    };
    Texture makePicture(const Image& image);
    Texture makeStretched(const Image& image, int width, int height);
    Texture makeTexture(const void* pixels, int width, int height, int pitch, bool opaque);
    Texture makeText(const std::string& text, const FontSpec& font, Color color, int wrapWidth, TextAlign align,
                     std::optional<Color> background);
    void drop(Entry& entry);

    SDL_Renderer* renderer_;
    std::unordered_map<const Image*, Entry> pictures_;
    std::map<std::tuple<const Image*, int, int>, Entry> stretched_;
    std::unordered_map<std::string, Entry> texts_;
    std::uint64_t frame_ = 1;
    std::uint64_t made_ = 0;
    std::uint64_t pixels_ = 0;
};

}  // namespace forms
