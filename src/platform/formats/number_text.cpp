/*
 * Writes and reads numbers without depending on the C library's locale. Writing replaces the
 * separator that the library printed with a point; reading takes the separators out and moves the
 * decimal point into the exponent before the library sees the digits. Both parsers trim the text
 * and share one strict integer reader, which also reads the exponent of a double, and both turn a
 * failure into 0.
 */
#include "platform/formats/number_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace qx {
namespace {

constexpr std::string_view kSeparators = ".,";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

// from_chars takes a minus but no plus, so the plus is dropped here, and only before a digit, so
// that "+-5" still fails. Empty text, trailing characters and overflow give nothing.
std::optional<int> signedInt(std::string_view text) {
    if (text.size() > 1 && text[0] == '+' && isDigit(text[1])) text.remove_prefix(1);
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

/// The last separator is the decimal one, unless it repeats: then it only groups digits.
std::size_t fractionDigits(std::string_view number) {
    // "1,234.5" has one fraction digit and "1.234.567" none; "1,234" has three and so reads as
    // 1.234.
    const std::size_t last = number.find_last_of(kSeparators);
    if (last == std::string_view::npos || number.find(number[last]) != last) return 0;
    return number.size() - last - 1;
}

}  // namespace

std::string doubleText(double value) {
    std::array<char, 32> buffer;
    std::snprintf(buffer.data(), buffer.size(), "%.15g", value);
    // The C library writes the locale's separator, which can be several bytes long.
    constexpr std::string_view kNumberCharacters = "0123456789+-einfa";
    std::string text;
    for (const char c : std::string_view(buffer.data())) {
        if (kNumberCharacters.find(c) != std::string_view::npos)
            text += c;
        else if (!text.ends_with('.'))
            text += '.';
    }
    return text;
}

double parseDouble(std::string_view text) {
    text = trimmed(text);
    std::optional<int> exponent = 0;
    if (const std::size_t mark = text.find_first_of("eE"); mark != std::string_view::npos) {
        exponent = signedInt(text.substr(mark + 1));
        text = text.substr(0, mark);
    }
    if (!exponent) return 0;

    // Rewritten as whole digits and an exponent, which every locale reads alike.
    std::string plain;
    if (text.starts_with('-') || text.starts_with('+')) {
        plain = text[0];
        text.remove_prefix(1);
    }
    for (const char c : text) {
        if (isDigit(c))
            plain += c;
        else if (kSeparators.find(c) == std::string_view::npos)
            return 0;
    }
    // "1.5e3" becomes "15e2". The subtraction is done in long long because an exponent near the
    // lowest int would overflow.
    plain += 'e' + std::to_string(*exponent - static_cast<long long>(fractionDigits(text)));
    const double value = std::strtod(plain.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

int parseInt(std::string_view text) {
    return signedInt(trimmed(text)).value_or(0);
}

}  // namespace qx
