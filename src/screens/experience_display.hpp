#pragma once

#include "platform/scene/object.hpp"

namespace qx {

/// Drives the experience bar of a result window or the HUD. Its delays are delayed calls.
class ExperienceDisplay {
public:
    /// The bar is on `holder` or below it.
    explicit ExperienceDisplay(Object& holder) : holder_(holder) {}

    /// Pops up with the total as it stands, so call it before granting more.
    void show() const;
    /// Counts up experience that has been granted already.
    void count(int amount) const;
    void countAfter(float delay, int amount) const;
    void hideAfter(float delay) const;

private:
    Object& holder_;
};

}  // namespace qx
