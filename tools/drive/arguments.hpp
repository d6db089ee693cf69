#pragma once

#include <sstream>
#include <string>

#include "headless/headless.hpp"

namespace qx {

/// The words of a command, taken one by one. A missing or malformed one throws DriveError.
class Arguments {
public:
    explicit Arguments(std::string_view line) : words_{std::string(line)} {}

    bool more() { return !(words_ >> std::ws).eof(); }

    std::string word() { return next<std::string>("a word"); }
    std::string wordOr(std::string_view fallback) { return more() ? word() : std::string(fallback); }
    int integer() { return next<int>("a whole number"); }
    double number() { return next<double>("a number"); }
    /// Up to a day.
    double seconds() {
        const double value = number();
        if (value < 0 || value > 86'400) throw DriveError("expected 0 to 86400 seconds");
        return value;
    }

private:
    template <class T>
    T next(const char* expected) {
        T value{};
        if (!(words_ >> value)) throw DriveError(std::string("expected ") + expected);
        return value;
    }

    std::istringstream words_;
};

}  // namespace qx
