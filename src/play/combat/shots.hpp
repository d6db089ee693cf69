#pragma once

#include "platform/scene/object.hpp"

namespace qx {

class Block;
class Enemy;
class Level;

// A shot belongs to the level: it hits even if its tower has gone by then. `dist` is how far off the target was when
// it was chosen, and `doInstance` is whether a bullet is seen and heard.

/// Aims at where the mob stands now.
void fireBullet(Level& level, Block& tower, Enemy& mob, float dist, bool doInstance);
/// At a bare point: there is nothing to hit.
void fireBullet(Level& level, Block& tower, Vec2 fireTargetPosition, float dist);
void fireBulletInBoss(Level& level, Block& tower, Vec2 fireTargetPosition, int bossSegment, float dist,
                      bool doInstance);

/// One of the explosions of a tower or ball, for a second.
void addExplosion(Level& level, const Block& shooter, Vec2 position);
/// The same with the sound of its hit.
void playExp(Level& level, const Block& shooter, Vec2 position);
/// One of the shooter's bullets as a bolt between two points. The caller removes it.
Object& addLightning(Level& level, const Block& shooter, Vec2 from, Vec2 to);

}  // namespace qx
