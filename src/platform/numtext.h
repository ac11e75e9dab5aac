#pragma once
// Numbers as text: the conversions every window leans on, since the game
// keeps its numbers in the captions of labels.
#include <string>
#include <string_view>

namespace forms {

// Text to number. Blanks, tabs, carriage returns and line feeds around the
// number are skipped; anything else that is not a decimal number (optional
// sign, digits with an optional '.', optional exponent) raises error 13
// "Type mismatch". The empty text is a mismatch too.
// The decimal point is always '.', whatever the system's locale, so that
// every caption the game writes reads back. A value beyond the type's range,
// or one so small that it would read as zero, is a mismatch as well. The
// single form rounds the text straight to single precision (never through a
// double first).
double toDouble(std::string_view text);
float toSingle(std::string_view text);

// Number to text: the shortest decimal text that reads back as the same
// number, no blank before it ("1080", "-80", "13.06", "0.5"); the float form
// gives the shortest text for single precision (13.06f is "13.06").
// Negative zero is "0". From 1E+15 up and below 1E-04 the number is written
// with an exponent ("1E+16", "1.5E-05"); NaN and infinities give "NaN",
// "Inf" and "-Inf".
std::string str(double value);
std::string str(float value);
inline std::string str(int value) { return std::to_string(value); }
inline std::string str(long value) { return std::to_string(value); }
inline std::string str(long long value) { return std::to_string(value); }

// The second form: a blank before a number that is not negative (" 1280", "-5").
std::string strWithBlank(double value);

// Whole part, rounding down (-2.5 gives -3).
double wholePart(double value);
// Nearest whole number, ties to even (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);

}  // namespace forms
