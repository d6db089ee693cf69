#pragma once

#include <string>
#include <string_view>

// Numbers as text, the same on every device whatever its region.
namespace qx {

/// At most 15 significant digits, no trailing zeros, "." as the decimal separator.
std::string doubleText(double value);

/// Accepts surrounding white space, a sign, "." or "," as the decimal separator, group separators and an exponent.
/// Anything else, and a number too large for a double, gives 0.
double parseDouble(std::string_view text);

/// Accepts surrounding white space and a sign. Anything else, and a number too large for an int, gives 0.
int parseInt(std::string_view text);

}  // namespace qx
