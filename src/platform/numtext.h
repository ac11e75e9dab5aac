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
double toDouble(std::string_view text);
float toSingle(std::string_view text);

// Number to text: the shortest decimal text that reads back as the same
// number, no blank before it ("1080", "-80", "13.06", "0.5").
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
