#include "platform/texture_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "platform/fonts.h"

namespace forms {

namespace {

// Past these the cache keeps only what the last frame drew.
constexpr std::size_t kEntryBudget = 512;
constexpr std::uint64_t kPixelBudget = 24u << 20;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

std::string textKey(const std::string& text, const FontSpec& font, Color color, int wrapWidth, TextAlign align,
                    std::optional<Color> background) {
    std::string key = font.Name;
    for (auto part : {std::to_string(font.Size), std::to_string(font.Bold), std::to_string(font.Italic),
                      std::to_string(color), std::to_string(wrapWidth), std::to_string(int(align)),
                      background ? std::to_string(*background) : std::string("-")}) {
        key += '\x1f';
        key += part;
    }
    key += '\x1f';
    key += text;
    return key;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
    for (auto& [image, entry] : pictures_) drop(entry);
    for (auto& [key, entry] : stretched_) drop(entry);
    for (auto& [key, entry] : texts_) drop(entry);
}

void TextureCache::drop(Entry& entry) {
    if (entry.texture.texture) SDL_DestroyTexture(entry.texture.texture);
    pixels_ -= std::uint64_t(entry.texture.width) * std::uint64_t(entry.texture.height);
    entry.texture = {};
}

const TextureCache::Texture& TextureCache::picture(const Picture& picture) {
    auto [it, added] = pictures_.try_emplace(picture.get());
    if (added) {
        it->second.texture = makePicture(picture.image());
        it->second.keep = picture;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

const TextureCache::Texture& TextureCache::stretched(const Picture& picture, int width, int height) {
    const Texture& natural = this->picture(picture);
    // Past this size a stretched copy would cost more to keep than to draw.
    constexpr std::uint64_t kLargest = 4u << 20;
    if (!natural.opaque || (width == natural.width && height == natural.height) || width <= 0 || height <= 0 ||
        std::uint64_t(width) * std::uint64_t(height) > kLargest)
        return natural;
    auto [it, added] = stretched_.try_emplace({picture.get(), width, height});
    if (added) {
        it->second.texture = makeStretched(picture.image(), width, height);
        it->second.keep = picture;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

const TextureCache::Texture& TextureCache::text(const std::string& text, const FontSpec& font, Color color,
                                                int wrapWidth, TextAlign align, std::optional<Color> background) {
    auto [it, added] = texts_.try_emplace(textKey(text, font, color, wrapWidth, align, background));
    if (added) it->second.texture = makeText(text, font, color, wrapWidth, align, background);
    it->second.lastUsed = frame_;
    return it->second.texture;
}

TextureCache::Texture TextureCache::makePicture(const Image& image) {
    ++made_;
    if (image.width <= 0 || image.height <= 0) return {};
    bool opaque = std::all_of(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p >= 0xFF000000u; });
    return makeTexture(image.pixels.data(), image.width, image.height, image.width * 4, opaque);
}

TextureCache::Texture TextureCache::makeStretched(const Image& image, int width, int height) {
    ++made_;
    // Stretched as the renderer stretches a picture it draws: nearest pixels.
    SurfacePtr source(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888));
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!source || !target) return {};
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitScaled(source.get(), nullptr, target.get(), nullptr) != 0) return {};
    return makeTexture(target->pixels, width, height, target->pitch, true);
}

TextureCache::Texture TextureCache::makeTexture(const void* pixels, int width, int height, int pitch, bool opaque) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) return {};
    SDL_UpdateTexture(texture, nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    pixels_ += std::uint64_t(width) * std::uint64_t(height);
    return {texture, width, height, opaque};
}

TextureCache::Texture TextureCache::makeText(const std::string& text, const FontSpec& font, Color color, int wrapWidth,
                                             TextAlign align, std::optional<Color> background) {
    ++made_;
    TTF_Font* ttf = fonts::open(font);
    const int lineHeight = TTF_FontHeight(ttf);
    const SDL_Color fg{Uint8(color >> 16), Uint8(color >> 8), Uint8(color), 255};
    std::vector<SurfacePtr> lines;
    int width = 0;
    for (const std::string& line : fonts::wrap(text, font, wrapWidth)) {
        lines.emplace_back(line.empty() ? nullptr : TTF_RenderUTF8_Blended(ttf, line.c_str(), fg));
        if (lines.back()) width = std::max(width, lines.back()->w);
    }
    const int height = lineHeight * int(lines.size());
    if (width == 0) return {nullptr, 0, height};
    SurfacePtr block(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return {};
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
    if (!background) return makeTexture(block->pixels, width, height, block->pitch, false);
    // Blended onto its background by the very blit the renderer blends a
    // text texture onto the screen with (the same formats, the same mode),
    // so every pixel, its alpha too, is what drawing it there would give.
    SurfacePtr onto(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!onto) return {};
    SDL_FillRect(onto.get(), nullptr, 0xFF000000u | *background);
    SDL_SetSurfaceBlendMode(block.get(), SDL_BLENDMODE_BLEND);
    if (SDL_BlitSurface(block.get(), nullptr, onto.get(), nullptr) != 0) return {};
    return makeTexture(onto->pixels, width, height, onto->pitch, true);
}

void TextureCache::endFrame() {
    if (size() > kEntryBudget || pixels_ > kPixelBudget) {
        auto sweep = [this](auto& entries) {
            for (auto it = entries.begin(); it != entries.end();) {
                if (it->second.lastUsed == frame_) {
                    ++it;
                } else {
                    drop(it->second);
                    it = entries.erase(it);
                }
            }
        };
        sweep(pictures_);
        sweep(stretched_);
        sweep(texts_);
    }
    ++frame_;
}

}  // namespace forms
