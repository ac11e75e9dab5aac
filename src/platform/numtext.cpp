#include "platform/numtext.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/errors.h"

namespace forms {

namespace {

[[noreturn]] void typeMismatch() { throw RuntimeError(err::TypeMismatch, "Type mismatch"); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Strips the blanks around the number, checks that what is left is a plain
// decimal number and returns it without a leading '+' (from_chars does not
// take one, and it would accept "inf", "nan" and the like, which we do not).
std::string_view numberPart(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);

    size_t i = 0;
    auto skipSign = [&] {
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    };
    auto skipDigits = [&] {
        const size_t from = i;
        while (i < text.size() && isDigit(text[i])) ++i;
        return i - from;
    };

    skipSign();
    size_t digits = skipDigits();
    if (i < text.size() && text[i] == '.') {
        ++i;
        digits += skipDigits();
    }
    if (digits == 0) typeMismatch();
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        skipSign();
        if (skipDigits() == 0) typeMismatch();
    }
    if (i != text.size()) typeMismatch();
    if (text.front() == '+') text.remove_prefix(1);
    return text;
}

// from_chars rounds the decimal text straight to T, so a float is rounded
// once, not first to double and then again to float. A value too large for
// T, or one so small that it would read as zero, is out of range.
template <typename T>
T parse(std::string_view text) {
    std::string_view number = numberPart(text);
    T value{};
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                     std::chars_format::general);
    if (ec != std::errc() || end != number.data() + number.size()) typeMismatch();
    return value;
}

// Shortest digits from to_chars' scientific form ("1.306e+01"), laid out in
// plain decimal notation between 1E-04 and 1E+15, and as "1.5E-05" beyond.
// Laying the digits out ourselves keeps a large float such as 1E+14 at
// "100000000000000": to_chars' fixed form would give its exact binary value.
template <typename T>
std::string format(T value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Inf" : "Inf";
    if (value == 0) return "0";  // also for negative zero

    char buffer[64];
    const char* end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific).ptr;
    std::string_view sci(buffer, static_cast<size_t>(end - buffer));

    const size_t e = sci.find('e');
    int exponent = 0;
    const char* exponentText = sci.data() + e + (sci[e + 1] == '+' ? 2 : 1);
    std::from_chars(exponentText, sci.data() + sci.size(), exponent);

    if (exponent >= 15 || exponent < -4) {
        std::string text(sci);
        text[e] = 'E';
        return text;
    }

    std::string text;
    std::string_view mantissa = sci.substr(0, e);
    if (mantissa.front() == '-') {
        text += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    for (char c : mantissa)
        if (c != '.') digits += c;

    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<size_t>(-exponent - 1), '0');
        text += digits;
    } else {
        const size_t whole = static_cast<size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits;
            text.append(whole - digits.size(), '0');
        } else {
            text.append(digits, 0, whole);
            text += '.';
            text.append(digits, whole);
        }
    }
    return text;
}

}  // namespace

double toDouble(std::string_view text) { return parse<double>(text); }
float toSingle(std::string_view text) { return parse<float>(text); }

std::string str(double value) { return format(value); }
std::string str(float value) { return format(value); }

std::string strWithBlank(double value) {
    std::string text = str(value);
    return text.front() == '-' ? text : " " + text;
}

double wholePart(double value) { return std::floor(value); }

// The program never changes the rounding mode, so nearbyint rounds to the
// nearest whole number with ties to even.
double roundHalfEven(double value) { return std::nearbyint(value); }

}  // namespace forms
