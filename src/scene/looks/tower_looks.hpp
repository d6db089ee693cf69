#pragma once

#include <string_view>

namespace qx {

class Object;

namespace looks {

/// The tower of a colour, the super tower or the star.
void dressTower(Object& tower, std::string_view color);

}  // namespace looks
}  // namespace qx
