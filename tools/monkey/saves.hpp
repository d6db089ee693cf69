#pragma once

#include <string>

namespace qx {

class Random;

/// The save of a player who has come some way, or all the way.
std::string lateSave(Random& random);

/// Well formed, with `number` in every counter, and ids that are unknown or do not go together.
std::string absurdSave(Random& random, int number);

}  // namespace qx
