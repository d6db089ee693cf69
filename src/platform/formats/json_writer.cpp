/*
 * Appends each field straight to one string that starts as an open brace: raw puts down the comma,
 * key and colon, the typed overloads add the value, and finish closes the record. Repeated keys
 * are not detected.
 */
#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

#include "platform/formats/json.hpp"

// Written by hand rather than through a document tree: a save writes two hundred records in the middle of a frame.
namespace qx {
namespace {

bool needsEscape(char c) {
    // Without the cast, bytes of UTF-8 text would be negative where char is signed, and would pass
    // for control characters.
    return c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20;
}

}  // namespace

void JsonWriter::field(std::string_view key, std::string_view value) {
    raw(key, "");
    quoted(value);
}

void JsonWriter::field(std::string_view key, std::int64_t value) {
    raw(key, "");
    number(value);
}

void JsonWriter::field(std::string_view key, const std::vector<int>& values) {
    raw(key, "[");
    for (const int value : values) {
        if (text_.back() != '[') text_ += ',';
        number(value);
    }
    text_ += ']';
}

std::string JsonWriter::finish() && {
    text_ += '}';
    return std::move(text_);
}

void JsonWriter::raw(std::string_view key, std::string_view json) {
    // Anything beyond the opening brace means that a field came before.
    if (text_.size() > 1) text_ += ',';
    quoted(key);
    text_ += ':';
    text_ += json;
}

void JsonWriter::quoted(std::string_view text) {
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    text_ += '"';
    for (;;) {
        const auto plain = static_cast<std::size_t>(std::find_if(text.begin(), text.end(), needsEscape) - text.begin());
        text_ += text.substr(0, plain);
        if (plain == text.size()) break;
        const auto code = static_cast<unsigned char>(text[plain]);
        // The largest code that gets here is the backslash, 0x5C, so the first two digits are
        // zero. A line feed, 10, ends in 0a.
        text_ += {'\\', 'u', '0', '0', kHexDigits[code / 16u], kHexDigits[code % 16u]};
        text.remove_prefix(plain + 1);
    }
    text_ += '"';
}

void JsonWriter::number(std::int64_t value) {
    // Fits the longest value, a minus sign and 19 digits.
    std::array<char, 20> digits;
    text_.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

}  // namespace qx
