#pragma once

namespace qx {

class LevelsSetup;
struct Progress;

/// Brings whatever a save held back into the ranges that the game counts on, and leaves every value that play can
/// produce as it is. Counters end up neither negative nor near overflow, ids name things that exist, and the first
/// level is open.
void makePlayable(Progress& progress, const LevelsSetup& catalogue);

}  // namespace qx
