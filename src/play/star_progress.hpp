#pragma once

#include "platform/base/geometry.hpp"

namespace qx {

class Level;

/// The star points that building earns, and the stars that they add up to.
class StarProgress {
public:
    static constexpr int kLost = -1;

    explicit StarProgress(Level& level) : level_(level) {}

    /// 0 to 3, or kLost.
    int stars = 0;
    /// Points towards the next star.
    int collectedStars = 0;

    /// Adds points, at most one star's worth at a time, and flies them to the HUD. The next turn comes a little later.
    void CollectStars(int num, Vec2 onPosition);
    /// From the cell in column j and row i.
    void CollectStars(int num, int j, int i);
    /// Shows the present figures on the HUD.
    void updateHud() const;

private:
    void flyStar(Vec2 from, float flightTime) const;

    Level& level_;
};

}  // namespace qx
