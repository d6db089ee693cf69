#pragma once

namespace qx {

class Driver;
class Random;

/// Drags a random block of the queue onto a random column; false if there is none to lift.
bool dropAnyBlock(Driver& driver, Random& random);

/// Drags a block that can be lifted onto an open line that has room, as a player who looks at the field would; false if
/// there is no such pair.
bool dropWhereItLands(Driver& driver, Random& random);

/// Closes a window or panel that holds the level up; false if there is none.
bool tapBackToPlay(Driver& driver);

/// Shows by touches that the game is in no dead end: a level that stands open can be played on and comes to an end, the
/// map can be reached, and from there a level starts and can be played. Throws Fault otherwise. The finger must be up.
void proveWayOut(Driver& driver, Random& random);

}  // namespace qx
