#pragma once

#include "leveldata/level_setup_object.hpp"
#include "play/boss/boss.hpp"
#include "play/boss/boss_path_marks.hpp"
#include "play/mobs/hp_bar_controll.hpp"

namespace qx {

class Level;

/// The course of a boss level: the path, the countdown, the boss's arrival and its end.
class BossFight {
public:
    explicit BossFight(Level& level) : level_(level) {}

    /// The boss is on its way or alive.
    bool isBoss = false;
    EnemyToSpawn bossETS;
    BossPath bossPathArray;
    Handle<HpBarControll> bossHpBarInst;

    /// Null before its arrival and after its end.
    Boss* onField() const { return boss_.get(); }
    /// The centre of the cell of that element of the path.
    Vec2 pathPosition(int step) const;

    /// Draws the level's path and shows it for the first time.
    void PrepareBoss();
    /// Sends a flash along the path: its marks and its arrows by turns.
    void ShowBossPath();

    /// One tick of the countdown, with so many left.
    void countDown(int left);
    void arrive();
    /// One frame of the boss's walk. The level is lost when it gets to the end of the path.
    void moveBoss(float deltaTime);
    /// Every cell of its body turns into a mob.
    void OnBossDied();
    /// For a level that is continued: a fresh boss comes after one tick of the countdown.
    void restart();

private:
    void addHpBar();
    void reachEnd();
    void addDeathMobs();
    /// Frees the boss's cells and removes its bar at once, and its body after `delay`.
    void dismiss(float delay);

    Level& level_;
    Handle<Boss> boss_;
    /// What the next flash shows.
    PathFlash showBossPathOptions_ = PathFlash::Marks;
};

}  // namespace qx
