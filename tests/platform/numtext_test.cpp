#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "platform/errors.h"

using namespace std::literals;
using forms::str;
using forms::toDouble;
using forms::toSingle;

namespace {

std::string shown(std::string_view text) { return testing::PrintToString(std::string(text)); }

// The error number a conversion raises, or 0 when it raises none.
template <typename Conversion>
int errorNumber(Conversion convert, std::string_view text) {
    try {
        convert(text);
    } catch (const forms::RuntimeError& e) {
        EXPECT_EQ(e.text(), "Type mismatch");
        return e.number();
    }
    return 0;
}

constexpr double kDoubleMax = std::numeric_limits<double>::max();
constexpr double kDoubleTiny = std::numeric_limits<double>::denorm_min();

}  // namespace

TEST(NumText, ReadsDecimalNumbersWithBlanksAround) {
    const struct {
        std::string_view text;
        double value;
    } cases[] = {
        {"0", 0},
        {"1280", 1280},
        {"+5", 5},
        {"-80", -80},
        {"007", 7},
        {"13.06", 13.06},
        {"1.", 1},
        {".5", 0.5},
        {"-.25", -0.25},
        {"+.5", 0.5},
        {"1.5e3", 1500},
        {"1E3", 1000},
        {"1e+3", 1000},
        {"25e-1", 2.5},
        {"1.e2", 100},
        {"0e999999999999", 0},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"0.1000000000000000055511151231257827", 0.1},
        // Blanks, tabs and line breaks around the number.
        {"  42", 42},
        {"42  ", 42},
        {"\t42\t", 42},
        {"\r\n\r\n 1280", 1280},
        {"1280\r\n", 1280},
        {" \t\r\n-7 \n", -7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(shown(c.text));
        EXPECT_EQ(toDouble(c.text), c.value);
        EXPECT_EQ(toSingle(c.text), static_cast<float>(c.value));
    }
    // The ends of the double's range.
    EXPECT_EQ(toDouble("1.7976931348623157e308"), kDoubleMax);
    EXPECT_EQ(toDouble("-5e-324"), -kDoubleTiny);
}

TEST(NumText, AnythingElseIsATypeMismatch) {
    const std::string_view texts[] = {
        "", " ", "\r\n\r\n", "+", "-", ".", "+.", "-.", "e5", ".e5",
        "1e", "1e+", "1e-", "1E5.5", "1 2", "1 .5", "- 1", "1e 5", "1..2", "1.2.3",
        "--1", "+-1", "-+1", "12abc", "abc", "Down", "0x10", "&H10", "1d5", "inf",
        "-inf", "nan", "Infinity", "1,5", "1_000", "\v1", "1\f", "\xC2\xA0" "1",
        "1\0"sv, "\0" "1"sv,
        // Out of range, too large or so small that it would read as zero.
        "1e400", "-1e400", "1e-400", "2e-324",
    };
    for (std::string_view text : texts) {
        SCOPED_TRACE(shown(text));
        EXPECT_EQ(errorNumber(toDouble, text), forms::err::TypeMismatch);
        EXPECT_EQ(errorNumber(toSingle, text), forms::err::TypeMismatch);
    }
    // Fine as doubles, out of a single's range.
    for (std::string_view text : {"1e39"sv, "-3.5e38"sv, "3.4028236e38"sv, "1e-50"sv}) {
        SCOPED_TRACE(shown(text));
        EXPECT_EQ(errorNumber(toDouble, text), 0);
        EXPECT_EQ(errorNumber(toSingle, text), forms::err::TypeMismatch);
    }
    EXPECT_EQ(toSingle("3.4028235e38"), std::numeric_limits<float>::max());
}

TEST(NumText, SingleRoundsTheTextOnce) {
    EXPECT_EQ(toSingle("0.1"), 0.1f);
    EXPECT_NE(static_cast<double>(toSingle("0.1")), toDouble("0.1"));
    EXPECT_EQ(toSingle("6.53"), 6.53f);
    EXPECT_EQ(toSingle("16777217"), 16777216.0f);  // halfway: to the even neighbour
    EXPECT_EQ(toSingle("16777219"), 16777220.0f);
    EXPECT_EQ(toSingle("1e-40"), 1e-40f);  // below the normal range, still read

    // Just above the midpoint between 1 and the next single. Rounded to double
    // first it would land on the midpoint and then go down to 1.
    const auto aboveMidpoint = "1.000000059604644775390625000000000001"sv;
    EXPECT_EQ(toSingle(aboveMidpoint), std::nextafter(1.0f, 2.0f));
    EXPECT_EQ(static_cast<float>(toDouble(aboveMidpoint)), 1.0f);
}

TEST(NumText, WritesTheShortestText) {
    const struct {
        double value;
        std::string_view text;
    } doubles[] = {
        {1080, "1080"},
        {-80, "-80"},
        {13.06, "13.06"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {0, "0"},
        {-0.0, "0"},
        {10000, "10000"},
        {9999, "9999"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1.0 / 3, "0.3333333333333333"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "999999999999999.9"},
        {1e15, "1E+15"},
        {1e16, "1E+16"},
        {-1.5e15, "-1.5E+15"},
        {9007199254740992, "9.007199254740992E+15"},
        {1e100, "1E+100"},
        {0.0001, "0.0001"},
        {-0.00012345, "-0.00012345"},
        {0.00001, "1E-05"},
        {1.5e-5, "1.5E-05"},
        {-1e-300, "-1E-300"},
        {kDoubleMax, "1.7976931348623157E+308"},
        {kDoubleTiny, "5E-324"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Inf"},
        {-std::numeric_limits<double>::infinity(), "-Inf"},
    };
    for (const auto& c : doubles) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str(c.value), c.text);
    }

    const struct {
        float value;
        std::string_view text;
    } singles[] = {
        {1080.0f, "1080"},
        {-80.0f, "-80"},
        {0.1f, "0.1"},
        {13.06f, "13.06"},
        {-0.0f, "0"},
        {16777216.0f, "16777216"},
        {1e14f, "100000000000000"},  // its exact value is 100000000376832
        {1e15f, "1E+15"},
        {0.0001f, "0.0001"},
        {std::numeric_limits<float>::max(), "3.4028235E+38"},
        {std::numeric_limits<float>::denorm_min(), "1E-45"},
    };
    for (const auto& c : singles) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(str(c.value), c.text);
    }
    EXPECT_EQ(str(static_cast<double>(0.1f)), "0.10000000149011612");
}

TEST(NumText, TextReadsBackAsTheSameNumber) {
    std::mt19937_64 random(20240611);
    auto checkDouble = [](double value) {
        const std::string text = str(value);
        SCOPED_TRACE(text);
        const double back = toDouble(text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back),
                  std::bit_cast<std::uint64_t>(value == 0 ? 0.0 : value));
        const double magnitude = std::fabs(back);
        const bool exponentForm = magnitude >= 1e15 || (magnitude < 1e-4 && magnitude != 0);
        EXPECT_EQ(text.find('E') != std::string::npos, exponentForm);
    };
    auto checkSingle = [](float value) {
        const std::string text = str(value);
        SCOPED_TRACE(text);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(toSingle(text)),
                  std::bit_cast<std::uint32_t>(value == 0 ? 0.0f : value));
    };

    // Any bit pattern, which mostly lands far out in the exponent form.
    for (int i = 0; i < 20000; ++i) {
        const double d = std::bit_cast<double>(random());
        if (std::isfinite(d)) checkDouble(d);
        const float f = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        if (std::isfinite(f)) checkSingle(f);
    }
    // Magnitudes on both sides of the plain form's limits.
    std::uniform_real_distribution<double> mantissa(-10, 10);
    std::uniform_int_distribution<int> exponent(-7, 17);
    for (int i = 0; i < 20000; ++i) {
        const double d = mantissa(random) * std::pow(10.0, exponent(random));
        checkDouble(d);
        checkSingle(static_cast<float>(d));
    }
    for (double limit : {1e15, 1e-4, -1e15, -1e-4}) {
        checkDouble(limit);
        checkDouble(std::nextafter(limit, 0.0));
        checkSingle(static_cast<float>(limit));
        checkSingle(std::nextafter(static_cast<float>(limit), 0.0f));
    }
}

TEST(NumText, BlankFormAndTheSavedDesktopSize) {
    EXPECT_EQ(forms::strWithBlank(1280), " 1280");
    EXPECT_EQ(forms::strWithBlank(0), " 0");
    EXPECT_EQ(forms::strWithBlank(-0.0), " 0");
    EXPECT_EQ(forms::strWithBlank(13.06), " 13.06");
    EXPECT_EQ(forms::strWithBlank(-5), "-5");

    // The width is kept behind two line breaks and read back as a single.
    const std::string width = "\r\n\r\n" + forms::strWithBlank(1280);
    EXPECT_EQ(width, "\r\n\r\n 1280");
    EXPECT_EQ(toSingle(width), 1280.0f);
    // The height goes through the blank form, its whole part and the plain form.
    EXPECT_EQ(str(forms::wholePart(toDouble(forms::strWithBlank(1024)))), "1024");
}

TEST(NumText, NumbersTheGameWrites) {
    // The map scrolled right once: two steps of 100 off the map, two of 6.53
    // onto the frame, all in single precision.
    float mapLeft = 120.0f;
    mapLeft = mapLeft - 100;
    mapLeft = mapLeft - 100;
    EXPECT_EQ(str(mapLeft), "-80");
    float frameLeft = 0.0f;
    frameLeft = frameLeft + 6.53f;
    frameLeft = frameLeft + 6.53f;
    EXPECT_EQ(str(frameLeft), "13.06");
    EXPECT_EQ(toSingle(str(frameLeft)), frameLeft);
    // And back left once: the frame ends just short of 0.94 left of where it began.
    frameLeft = frameLeft - 7;
    frameLeft = frameLeft - 7;
    EXPECT_EQ(str(frameLeft), "-0.9399996");

    // A respawn countdown counts down through plain whole numbers.
    std::string countdown = "10000";
    countdown = str(toDouble(countdown) - 1);
    EXPECT_EQ(countdown, "9999");
    for (int n = 9998; n >= 0; --n) {
        countdown = str(toDouble(countdown) - 1);
        ASSERT_EQ(countdown, std::to_string(n));
    }

    EXPECT_EQ(str(toDouble("95") + 10), "105");  // "->" on the experience
}

TEST(NumText, WholePartRoundsDown) {
    const struct {
        double value, whole;
    } cases[] = {
        {2.5, 2}, {7.999, 7}, {0.2, 0}, {-3, -3}, {-0.5, -1}, {-2.5, -3}, {-1e-300, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(forms::wholePart(c.value), c.whole);
    }
}

TEST(NumText, NearestWholeNumberTiesToEven) {
    const struct {
        double value, nearest;
    } cases[] = {
        {0.5, 0},         {1.5, 2},       {2.5, 2},     {3.5, 4},
        {-0.5, 0},        {-1.5, -2},     {-2.5, -2},   {2.4999, 2},
        {2.5000001, 3},   {1023.5, 1024}, {1024.5, 1024},
        {0.49999999999999994, 0},  // the largest double below one half
        {4503599627370497.0, 4503599627370497.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(forms::roundHalfEven(c.value), c.nearest);
    }
}
