#pragma once

#include "play/boss/boss.hpp"

namespace qx {

class Level;

/// The boss's walk along its path, half a cell at a time, through whatever blocks are in its way.
/// It is made anew for each frame: all that lasts is kept by the boss.
class BossWalk {
public:
    BossWalk(Level& level, Boss& boss);

    /// False when the boss is due to step on and the path has ended.
    bool advance(float deltaTime);

private:
    void walkHalfStep();
    void attackBlockAhead();
    void walkFullStep();

    void beginPhase();
    void moveBodyHalfway();
    void takeCellAhead();
    void SortBlocksWhenBoss() const;

    const gameFieldItem& element(int step) const { return path_[static_cast<std::size_t>(step)]; }
    const gameFieldItem& ahead() const { return element(boss_.currentStep + 1); }
    bool isOnLastElement() const { return boss_.currentStep + 1 >= static_cast<int>(path_.size()); }

    Level& level_;
    Boss& boss_;
    const BossPath& path_;
};

}  // namespace qx
