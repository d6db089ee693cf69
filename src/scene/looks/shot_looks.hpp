#pragma once

#include <string_view>

namespace qx {

class Object;

/// The bullet of a tower or ball of that colour. The super tower's and the yellow ball's carry a line renderer.
void dressShot(Object& shot, std::string_view color);

/// The explosion of that bullet. It is over within a second.
void dressShotHit(Object& hit, std::string_view color);

}  // namespace qx
