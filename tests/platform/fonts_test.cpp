/*
 * Checks font handling under a headless fixture: which font file each Windows family name maps to,
 * the pixel size that each point size gives, and how label text is wrapped to a width.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include "platform/fonts.h"
#include "support/headless_fixture.h"

using namespace forms;

namespace {

class FontsTest : public HeadlessTest {};

TEST_F(FontsTest, TheWindowsFontNamesFindTheirSubstitutesWithCyrillic) {
    struct Case {
        FontSpec spec;
        const char* file;
    };
    // An unknown family falls back to the same file as Tahoma.
    const Case cases[] = {
        {{"Arial", 13.5f, true}, "LiberationSans-Bold"},
        {{"MS Sans Serif", 8.25f}, "LiberationSans-Regular"},
        {{"MS Sans Serif", 9.75f, true}, "LiberationSans-Bold"},
        {{"Tahoma", 8.25f}, "DejaVuSans.ttf"},
        {{"Tahoma", 18.0f, true}, "DejaVuSans-Bold"},
        {{"Palace Script MT", 72.0f, false, true}, "Z003"},
        {{"Papyrus", 80.25f, true, true}, "TriodPostnaja"},
        {{"No Such Family", 8.25f}, "DejaVuSans.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec.Name);
        // Files are matched by a fragment of their name, and the full path is printed on failure.
        EXPECT_NE(fonts::fileFor(c.spec).find(c.file), std::string::npos) << fonts::fileFor(c.spec);
        TTF_Font* font = fonts::open(c.spec);
        ASSERT_NE(font, nullptr);
        for (Uint32 letter : {0x416u, 0x44Bu, 0x451u})  // Ж, ы, ё
            EXPECT_TRUE(TTF_GlyphIsProvided32(font, letter)) << letter;
    }
}

TEST_F(FontsTest, PointsAt96DotsPerInchWithTheScriptFontScaledUp) {
    // Points times 96/72, rounded: 8.25 gives 11, 18 gives 24 and 80.25 gives 107. The script
    // family instead gets 125 for 72 points rather than 96, whatever the case of its name.
    EXPECT_EQ(fonts::pixelSize({"MS Sans Serif", 8.25f}), 11);
    EXPECT_EQ(fonts::pixelSize({"Tahoma", 18.0f}), 24);
    EXPECT_EQ(fonts::pixelSize({"Papyrus", 80.25f}), 107);
    EXPECT_EQ(fonts::pixelSize({"Palace Script MT", 72.0f}), 125);
    EXPECT_EQ(fonts::pixelSize({"palace script mt", 72.0f}), 125);
}

TEST_F(FontsTest, LabelsWrapBetweenWordsAndAtLineBreaksAndBreakWordsWiderThanThem) {
    // Widths are measured with the same default FontSpec that wraps, so the cases follow the
    // font's real metrics.
    const FontSpec font;
    const int twoWords = fonts::textWidth("Количество получаемого", font);
    const int oneWord = fonts::textWidth("получаемого", font);
    const int partOfWord = fonts::textWidth("получа", font);
    using Lines = std::vector<std::string>;
    struct Case {
        std::string text;
        int width;
        Lines lines;
    };
    // A width of 0 means no wrapping. Runs of spaces at a break are dropped, while spaces within a
    // line that fits are kept. CR LF, a lone LF and a lone CR each end a line. A word wider than
    // the width is cut at the longest part that fits, down to one letter, and empty text gives one
    // empty line.
    const Case cases[] = {
        {"Количество получаемого опыта :", twoWords, {"Количество получаемого", "опыта :"}},
        {"Количество получаемого опыта :", oneWord, {"Количество", "получаемого", "опыта :"}},
        {"Количество получаемого опыта :", 0, {"Количество получаемого опыта :"}},
        {"\r\n\r\n 1280", 500, {"", "", " 1280"}},
        {"a\nb\rc", 500, {"a", "b", "c"}},
        {"                  Автор проекта", 500, {"                  Автор проекта"}},
        {"--------------               ", 500, {"--------------               "}},
        {"Количество   получаемого", twoWords, {"Количество", "получаемого"}},
        {"Трезубец", 5, {"Т", "р", "е", "з", "у", "б", "е", "ц"}},
        {"опыта получаемого", partOfWord, {"опыта", "получа", "емого"}},
        {"", 100, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\" at " + std::to_string(c.width));
        EXPECT_EQ(fonts::wrap(c.text, font, c.width), c.lines);
    }
}

}  // namespace
