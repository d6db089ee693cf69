/*
 * Parses the whole record at once and copies its values into a map, from which the field calls
 * pick by key and type. The text is not needed after the constructor. A mismatch clears ok_ and
 * nothing sets it again, so one check after the last field covers them all.
 */
#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/formats/json.hpp"

namespace qx {
namespace {

using Json = nlohmann::json;

std::int64_t wholeNumber(const Json& number) {
    constexpr double kLimit = 9e18;  // Just inside 64 bits.
    const auto value = number.get<double>();
    if (number.is_number_integer() && value < kLimit) return number.get<std::int64_t>();
    return static_cast<std::int64_t>(std::clamp(value, -kLimit, kLimit));
}

int nearestInt(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

bool isNumberList(const Json& value) {
    return value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_number(); });
}

std::vector<int> numberList(const Json& array) {
    std::vector<int> numbers;
    for (const Json& element : array) numbers.push_back(nearestInt(wholeNumber(element)));
    return numbers;
}

}  // namespace

JsonReader::JsonReader(std::string_view text) {
    const Json record = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    ok_ = record.is_object();
    if (!ok_) return;
    for (const auto& [key, value] : record.get_ref<const Json::object_t&>()) {
        if (value.is_null()) continue;
        // The entry is made before the type is known: a nested object stays monostate and fails
        // only if asked for.
        Value& kept = values_[key];
        if (value.is_boolean()) kept = value.get<bool>();
        if (value.is_number()) kept = wholeNumber(value);
        if (value.is_string()) kept = value.get<std::string>();
        // An empty array passes as an empty number list.
        if (isNumberList(value)) kept = numberList(value);
    }
}

template <class Type>
void JsonReader::take(std::string_view key, Type& value) {
    const auto entry = values_.find(key);
    if (entry == values_.end()) return;
    if (const Type* found = std::get_if<Type>(&entry->second))
        value = *found;
    else
        ok_ = false;
}

void JsonReader::field(std::string_view key, std::string& value) {
    take(key, value);
}

void JsonReader::field(std::string_view key, std::int64_t& value) {
    take(key, value);
}

void JsonReader::field(std::string_view key, std::vector<int>& values) {
    take(key, values);
}

void JsonReader::field(std::string_view key, bool& value) {
    take(key, value);
}

void JsonReader::field(std::string_view key, int& value) {
    // Starts from the present value, so a missing key hands it back unchanged. A stored 3000000000
    // becomes 2147483647.
    std::int64_t wide = value;
    take(key, wide);
    value = nearestInt(wide);
}

}  // namespace qx
