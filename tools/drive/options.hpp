#pragma once

#include <span>

#include "headless/headless.hpp"

namespace qx {

/// The device that a command line describes. Throws DriveError, with the usage, for anything that it does not know.
HeadlessOptions parseOptions(std::span<char*> words);

}  // namespace qx
