#pragma once
// What the painter draws with, made once and kept while it is drawn: a
// picture as a view of its own pixels (never a copy), an opaque picture
// stretched to the size it is drawn at, and a block of text by its text, font,
// colour, width, alignment and the colour it lies on, if known. Stretched
// pictures and texts have budgets in bytes: past them, what has gone longest
// undrawn goes first. A picture no control holds any more is let go.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>

#include "platform/control.h"

struct SDL_Surface;

namespace forms {

class TextureCache {
public:
    struct Texture {
        SDL_Surface* surface = nullptr;  // null when there is nothing to draw
        int width = 0, height = 0;
        bool opaque = false;  // every pixel drawn over what lies below, none blended
    };

    // Bytes of stretched pictures and of texts kept at most. The game's own
    // fit with room to spare; captions that change go once they are old.
    static constexpr std::uint64_t kStretchedBudget = 16u << 20;
    static constexpr std::uint64_t kTextBudget = 8u << 20;

    TextureCache() = default;
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    const Texture& picture(const Picture& picture);
    // A picture stretched to width x height, made once at that size, the same
    // pixels SDL's stretching gives; past a size it is not kept, and comes
    // back as it is, to be stretched as it is drawn.
    const Texture& stretched(const Picture& picture, int width, int height);
    // Text in lines as a label shows it: wrapped at wrapWidth pixels (0: only
    // at line breaks), each line aligned within the widest. Given the one
    // colour it will lie on, the text comes already blended onto it, opaque,
    // the very pixels blending it there on the screen gives.
    const Texture& text(const std::string& text, const FontSpec& font, Color color, int wrapWidth = 0,
                        TextAlign align = TextAlign::LeftJustify, std::optional<Color> background = {});

    // Ends a frame: now and then, lets go of pictures no control holds; past
    // a budget, of what has gone longest undrawn.
    void endFrame();
    // Textures made so far, and those kept now.
    std::uint64_t made() const { return made_; }
    std::size_t size() const { return pictures_.size() + stretched_.size() + texts_.size(); }
    // Bytes of pixels the cache holds of its own (views of pictures cost none).
    std::uint64_t bytes() const { return stretchedBytes_ + textBytes_; }

private:
    struct Entry {
        Texture texture;
        Picture::Weak source;     // the picture it shows, not kept alive by it
        std::uint64_t sourceId = 0;
        std::uint64_t lastUsed = 0;
        std::uint64_t bytes = 0;  // of its own pixels
    };
    void drop(Entry& entry);
    Entry& use(Entry& entry);
    template <class Map>
    void sweep(Map& entries, std::uint64_t& bytes, std::uint64_t budget);

    std::unordered_map<const Image*, Entry> pictures_;
    std::map<std::tuple<const Image*, int, int>, Entry> stretched_;
    std::unordered_map<std::string, Entry> texts_;
    std::uint64_t frame_ = 1;
    std::uint64_t made_ = 0;
    std::uint64_t stretchedBytes_ = 0, textBytes_ = 0;
};

}  // namespace forms
