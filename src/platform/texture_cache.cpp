#include "platform/texture_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/fonts.h"

namespace forms {

namespace {

// Past this size a stretched copy would cost more to keep than to draw.
constexpr std::uint64_t kLargestStretched = 4u << 20;  // pixels

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// The numbers first as their bytes, of fixed length, then the font's name
// ended by a nul, then the text: no two blocks of text share a key.
std::string textKey(const std::string& text, const FontSpec& font, Color color, int wrapWidth, TextAlign align,
                    std::optional<Color> background) {
    std::string key;
    key.reserve(32 + font.Name.size() + text.size());
    auto add = [&key](auto number) { key.append(reinterpret_cast<const char*>(&number), sizeof number); };
    add(font.Size);
    add(std::uint8_t(font.Bold));
    add(std::uint8_t(font.Italic));
    add(color);
    add(wrapWidth);
    add(int(align));
    add(std::uint8_t(background.has_value()));
    add(background.value_or(0));
    key += font.Name;
    key += '\0';
    key += text;
    return key;
}

bool isOpaque(const Image& image) {
    return std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p >= 0xFF000000u; });
}

// The surface's blending as the texture says; a surface of its own counts its bytes.
TextureCache::Texture texture(SDL_Surface* surface, bool opaque) {
    if (!surface) return {};
    SDL_SetSurfaceBlendMode(surface, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return {surface, surface->w, surface->h, opaque};
}

std::uint64_t bytesOf(const TextureCache::Texture& texture) {
    return texture.surface ? std::uint64_t(texture.surface->pitch) * std::uint64_t(texture.height) : 0;
}

// A view of an image's own pixels.
SDL_Surface* viewOf(const Image& image) {
    if (image.width <= 0 || image.height <= 0) return nullptr;
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                              image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
}

SDL_Surface* makeText(const std::string& text, const FontSpec& font, Color color, int wrapWidth, TextAlign align,
                      std::optional<Color> background, int& height) {
    TTF_Font* ttf = fonts::open(font);
    const int lineHeight = TTF_FontHeight(ttf);
    const SDL_Color fg{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), 255};
    std::vector<SurfacePtr> lines;
    int width = 0;
    for (const std::string& line : fonts::wrap(text, font, wrapWidth)) {
        lines.emplace_back(line.empty() ? nullptr : TTF_RenderUTF8_Blended(ttf, line.c_str(), fg));
        if (lines.back()) width = std::max(width, lines.back()->w);
    }
    height = lineHeight * int(lines.size());
    if (width == 0) return nullptr;
    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    SDL_FillRect(block.get(), nullptr, 0);
    int y = 0;
    for (const SurfacePtr& line : lines) {
        if (line) {
            int x = align == TextAlign::Center ? (width - line->w) / 2 : align == TextAlign::RightJustify ? width - line->w : 0;
            SDL_Rect to{x, y, line->w, line->h};
            SDL_SetSurfaceBlendMode(line.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(line.get(), nullptr, block.get(), &to);
        }
        y += lineHeight;
    }
    if (!background) return block.release();
    // Blended onto its background by the very blit that blends a text onto
    // the screen (the same formats, the same mode), so every pixel, its
    // alpha too, is what drawing it there would give.
    SurfacePtr onto(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!onto) return nullptr;
    SDL_FillRect(onto.get(), nullptr, 0xFF000000u | *background);
    SDL_SetSurfaceBlendMode(block.get(), SDL_BLENDMODE_BLEND);
    if (SDL_BlitSurface(block.get(), nullptr, onto.get(), nullptr) != 0) return nullptr;
    return onto.release();
}

}  // namespace

TextureCache::~TextureCache() {
    for (auto& [image, entry] : pictures_) drop(entry);
    for (auto& [key, entry] : stretched_) drop(entry);
    for (auto& [key, entry] : texts_) drop(entry);
}

void TextureCache::drop(Entry& entry) {
    if (entry.texture.surface) SDL_FreeSurface(entry.texture.surface);
    entry.texture = {};
}

TextureCache::Entry& TextureCache::use(Entry& entry) {
    entry.lastUsed = frame_;
    return entry;
}

const TextureCache::Texture& TextureCache::picture(const Picture& picture) {
    static const Texture none;
    if (picture.empty()) return none;
    Entry& entry = pictures_[picture.get()];
    // Made for this very picture, which keeps its pixels alive.
    if (entry.sourceId == picture.id()) return use(entry).texture;
    if (entry.source.lock().get() != picture.get()) {
        // New, or another image now lives where an old one did.
        drop(entry);
        entry.texture = texture(viewOf(picture.image()), false);
        entry.source = Picture::Weak(picture);
        entry.sourceId = 0;
        ++made_;
    }
    if (entry.sourceId != picture.id()) {
        // The same pixels under a new name may have been drawn anew (a movie's frame).
        entry.sourceId = picture.id();
        if (entry.texture.surface) entry.texture = texture(entry.texture.surface, isOpaque(picture.image()));
    }
    return use(entry).texture;
}

const TextureCache::Texture& TextureCache::stretched(const Picture& picture, int width, int height) {
    const Texture& natural = this->picture(picture);
    if (!natural.surface || (width == natural.width && height == natural.height) || width <= 0 || height <= 0 ||
        std::uint64_t(width) * std::uint64_t(height) > kLargestStretched)
        return natural;
    Entry& entry = stretched_[{picture.get(), width, height}];
    if (entry.sourceId != picture.id()) {
        stretchedBytes_ -= entry.bytes;
        drop(entry);
        // Stretched as a picture is stretched when drawn: nearest pixels, alpha and all.
        SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
        if (target) {
            SDL_SetSurfaceBlendMode(natural.surface, SDL_BLENDMODE_NONE);
            const bool stretchedWell = SDL_BlitScaled(natural.surface, nullptr, target.get(), nullptr) == 0;
            SDL_SetSurfaceBlendMode(natural.surface, natural.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            if (stretchedWell) entry.texture = texture(target.release(), natural.opaque);
        }
        entry.source = Picture::Weak(picture);
        entry.sourceId = picture.id();
        entry.bytes = bytesOf(entry.texture);
        stretchedBytes_ += entry.bytes;
        ++made_;
    }
    return use(entry).texture;
}

const TextureCache::Texture& TextureCache::text(const std::string& text, const FontSpec& font, Color color,
                                                int wrapWidth, TextAlign align, std::optional<Color> background) {
    auto [it, added] = texts_.try_emplace(textKey(text, font, color, wrapWidth, align, background));
    Entry& entry = it->second;
    if (added) {
        int height = 0;
        entry.texture = texture(makeText(text, font, color, wrapWidth, align, background, height), background.has_value());
        if (!entry.texture.surface) entry.texture.height = height;
        entry.bytes = bytesOf(entry.texture);
        textBytes_ += entry.bytes;
        ++made_;
    }
    return use(entry).texture;
}

template <class Map>
void TextureCache::sweep(Map& entries, std::uint64_t& bytes, std::uint64_t budget) {
    // Pictures no control holds go at once; past the budget, the longest
    // undrawn go until it is kept, never what this frame drew.
    std::vector<std::pair<std::uint64_t, typename Map::iterator>> old;
    for (auto it = entries.begin(); it != entries.end();) {
        const bool gone = it->second.sourceId != 0 && it->second.source.lock().empty();
        if (gone) {
            bytes -= it->second.bytes;
            drop(it->second);
            it = entries.erase(it);
            continue;
        }
        if (it->second.lastUsed != frame_) old.push_back({it->second.lastUsed, it});
        ++it;
    }
    if (bytes <= budget) return;
    std::sort(old.begin(), old.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [lastUsed, it] : old) {
        if (bytes <= budget) break;
        bytes -= it->second.bytes;
        drop(it->second);
        entries.erase(it);
    }
}

void TextureCache::endFrame() {
    // Once a second of frames, or at once past a budget.
    constexpr std::uint64_t kSweepEvery = 64;
    if (frame_ % kSweepEvery == 0 || stretchedBytes_ > kStretchedBudget || textBytes_ > kTextBudget) {
        std::uint64_t noBytes = 0;
        sweep(pictures_, noBytes, 0);
        sweep(stretched_, stretchedBytes_, kStretchedBudget);
        sweep(texts_, textBytes_, kTextBudget);
    }
    ++frame_;
}

}  // namespace forms
