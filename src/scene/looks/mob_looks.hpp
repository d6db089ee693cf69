#pragma once

#include <vector>

#include "platform/graphics/sprite.hpp"

// A look dresses an empty object with sprites, clips and particles and adds nothing that play depends on. One local
// unit is one cell, and the origin is the cell's centre.

namespace qx {

class Engine;
class Object;

/// Mob `number`, 1 to 15, with an animator that knows "Start", "Walk", "Attack", "Stay" and "Death" (a short flinch).
/// Its parts take negative sorting orders.
void dressMob(Object& mob, int number);

/// The same mob, dizzy, reeling and shrinking away into the puff of Effect::MobDeath.
void dressDefeatedMob(Object& remains, int number);
inline constexpr float kDefeatLength = 0.34f;

/// Still pictures, from mob 1 on.
std::vector<Sprite> mobPictures(Engine& engine);

/// How far above the origin that mob's head ends, for its health bar.
float mobHeight(int number);

}  // namespace qx
