#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

class Enemy;
class Level;

/// A blow from a tower, a ball or the kill-all strike.
struct Hit {
    /// Decides whether it can miss, whether it bursts over a crowd, and how a mob shows it.
    std::string_view bulletColor;
    float damage = 0;
    /// The hit removes it. A hit without a bullet cannot miss.
    Handle<Object> bullet{};
    float delayToDestroyBullet = 0;
};

/// The target may be gone. A star's hit ignores it and strikes every mob around the bullet.
void hitBullet(Level& level, const Hit& hit, Enemy* target);
/// Segment 0 is the head. The boss may be gone.
void hitBossWithBullet(Level& level, const Hit& hit, int bossSegment);

double distanceTwoPoints(float x1, float y1, float x2, float y2);
/// Whether two points are at most that many cells apart.
bool withinCells(const Level& level, Vec2 a, Vec2 b, float cells);
/// The living mobs at most that many cells from a point, oldest first.
std::vector<Enemy*> mobsWithin(const Level& level, Vec2 centre, float cells);

}  // namespace qx
