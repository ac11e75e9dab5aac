#include "platform/fonts.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>

#include "platform/message_box.h"
#include "platform/runtime.h"

namespace forms::fonts {

namespace {

constexpr const char* kFallbackFamily = "DejaVu Sans";

// Substitutes that draw smaller than the font they stand in for, and by how much.
struct FamilyScale {
    const char* family;
    float scale;
};
constexpr FamilyScale kFamilyScales[] = {
    {"palace script mt", 1.3f},  // Z003
};

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

std::filesystem::path programFolder() {
    if (Runtime::exists()) return Runtime::current().appPath;
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

// The system's configuration with the program's alias file on top, so the
// game's family names resolve alike everywhere.
FcConfig* config() {
    static FcConfig* loaded = [] {
        std::filesystem::path file = programFolder() / "fonts" / "fonts.conf";
        FcConfig* own = FcConfigCreate();
        if (std::filesystem::exists(file) &&
            FcConfigParseAndLoad(own, reinterpret_cast<const FcChar8*>(file.c_str()), FcTrue) &&
            FcConfigBuildFonts(own))
            return own;
        FcConfigDestroy(own);
        return FcInitLoadConfigAndFonts();
    }();
    return loaded;
}

struct Match {
    std::string file;
    int index = 0;
    int style = TTF_STYLE_NORMAL;  // what the renderer adds when the file lacks it
};

Match match(const FontSpec& spec) {
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(spec.Name.c_str()));
    // When the family is unknown, the fallback comes before fontconfig's own default.
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFallbackFamily));
    FcPatternAddInteger(pattern, FC_WEIGHT, spec.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, spec.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(config(), pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(config(), pattern, &result);
    FcPatternDestroy(pattern);
    Match chosen;
    if (!found) return chosen;
    FcChar8* file = nullptr;
    if (FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) chosen.file = reinterpret_cast<char*>(file);
    FcPatternGetInteger(found, FC_INDEX, 0, &chosen.index);
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    if (spec.Bold && weight < FC_WEIGHT_DEMIBOLD) chosen.style |= TTF_STYLE_BOLD;
    if (spec.Italic && slant == FC_SLANT_ROMAN) chosen.style |= TTF_STYLE_ITALIC;
    FcPatternDestroy(found);
    return chosen;
}

using FontKey = std::tuple<std::string, int, bool, bool>;

int measure(TTF_Font* font, const std::string& text) {
    int width = 0, height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

// Where the UTF-8 character after the one at `at` starts.
std::size_t nextCharacter(const std::string& text, std::size_t at) {
    if (at >= text.size()) return text.size();
    do ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80);
    return at;
}

void wrapParagraph(const std::string& paragraph, TTF_Font* font, int width, std::vector<std::string>& lines) {
    auto fits = [&](std::size_t from, std::size_t to) {
        return measure(font, paragraph.substr(from, to - from)) <= width;
    };
    std::size_t start = 0;
    for (;;) {
        if (width <= 0 || fits(start, paragraph.size())) {
            lines.push_back(paragraph.substr(start));
            return;
        }
        // The most whole words that fit, blanks before the first one included.
        std::size_t end = std::string::npos;
        std::size_t at = paragraph.find_first_not_of(' ', start);
        while (at != std::string::npos) {
            std::size_t wordEnd = std::min(paragraph.find(' ', at), paragraph.size());
            if (!fits(start, wordEnd)) break;
            end = wordEnd;
            at = paragraph.find_first_not_of(' ', wordEnd);
        }
        if (end == std::string::npos) {
            // A word wider than the whole line is broken after the last
            // character that fits, and at least after its first.
            std::size_t first = paragraph.find_first_not_of(' ', start);
            if (first == std::string::npos) first = start;
            const std::size_t wordEnd = std::min(paragraph.find(' ', first), paragraph.size());
            end = nextCharacter(paragraph, first);
            for (std::size_t next = nextCharacter(paragraph, end); end < wordEnd && fits(start, next);
                 next = nextCharacter(paragraph, next))
                end = next;
        }
        lines.push_back(paragraph.substr(start, end - start));
        start = paragraph.find_first_not_of(' ', end);
        if (start == std::string::npos) return;
    }
}

// The font for a spec by its family, size and style, opened once.
TTF_Font* openFamily(const FontSpec& spec) {
    // Kept to the very end of the program: text is drawn until then.
    static auto& opened = *new std::map<FontKey, TTF_Font*>;
    FontKey key{lower(spec.Name), pixelSize(spec), spec.Bold, spec.Italic};
    auto it = opened.find(key);
    if (it != opened.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    Match chosen = match(spec);
    TTF_Font* font = chosen.file.empty() ? nullptr : TTF_OpenFontIndex(chosen.file.c_str(), pixelSize(spec), chosen.index);
    if (!font) {
        if (lower(spec.Name) == lower(kFallbackFamily))
            throw std::runtime_error("no font found for \"" + spec.Name + "\": install fonts-dejavu-core");
        FontSpec fallback = spec;
        fallback.Name = kFallbackFamily;
        font = openFamily(fallback);
    } else {
        TTF_SetFontStyle(font, chosen.style);
    }
    opened.emplace(key, font);
    return font;
}

}  // namespace

int pixelSize(const FontSpec& spec) {
    float scale = 1.0f;
    std::string family = lower(spec.Name);
    for (const FamilyScale& entry : kFamilyScales)
        if (family == entry.family) scale = entry.scale;
    return std::max(1, int(std::lround(double(spec.Size) * 96.0 / 72.0 * double(scale))));
}

std::string fileFor(const FontSpec& spec) { return match(spec).file; }

TTF_Font* open(const FontSpec& spec) {
    // The specs asked for lately, as they were written, each with its font:
    // the windows ask for the same few again and again.
    constexpr std::size_t kRecent = 32;
    static auto& recent = *new std::vector<std::pair<FontSpec, TTF_Font*>>;
    for (const auto& [asked, font] : recent)
        if (asked == spec) return font;
    TTF_Font* font = openFamily(spec);
    if (recent.size() == kRecent) recent.erase(recent.begin());
    recent.emplace_back(spec, font);
    return font;
}

int lineHeight(const FontSpec& spec) { return TTF_FontHeight(open(spec)); }

int textWidth(const std::string& text, const FontSpec& spec) {
    // Captions are measured every time they are drawn: widths are kept, by
    // font and text, and forgotten all at once when there are many.
    constexpr std::size_t kMost = 4096;
    static auto& widths = *new std::unordered_map<std::string, int>;
    TTF_Font* font = open(spec);
    std::string key(reinterpret_cast<const char*>(&font), sizeof font);
    key += text;
    if (auto it = widths.find(key); it != widths.end()) return it->second;
    if (widths.size() == kMost) widths.clear();
    return widths[key] = measure(font, text);
}

std::vector<std::string> wrap(const std::string& text, const FontSpec& spec, int width) {
    TTF_Font* font = open(spec);
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = text.find_first_of("\r\n", start);
        wrapParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start), font, width, lines);
        if (end == std::string::npos) return lines;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
}

void installTextMeasure() { setTextMeasure(&textWidth); }

}  // namespace forms::fonts
