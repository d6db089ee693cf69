#pragma once

#include "platform/scene/object.hpp"

namespace qx {

class LevelUpBar;

/// Drives the experience bar of a result window or the HUD. Its delays are delayed calls.
class ExperienceDisplay {
public:
    /// The bar is on `holder` or below it.
    explicit ExperienceDisplay(const Object& holder);

    /// Pops up with the total as it stands, so call it before granting more.
    void show() const;
    /// Counts up experience that has been granted already.
    void count(int amount) const;
    void countAfter(float delay, int amount) const;
    void hideAfter(float delay) const;

private:
    LevelUpBar& bar_;
};

}  // namespace qx
