#pragma once

#include <string_view>

#include "platform/scene/object.hpp"

namespace qx {

/// A health bar: the small one over a mob, or the boss's, which first shows the countdown to its arrival.
/// Only the two bars are needed. Each is scaled along x from its left end, and never below empty.
class HpBarControll : public Component {
public:
    /// Where the marker's way begins, and its length, in its parent's space.
    static constexpr Vec2 kMarkerAtEmpty{-0.37f, 0.06f};
    static constexpr float kMarkerTravel = 4.27f;

    Handle<Object> bar;        ///< The life view.
    Handle<Object> prepare;    ///< The countdown view.
    Handle<Object> hpBarBack;  ///< Trails behind the front bar after a hit.
    Handle<Object> hpBar;
    Handle<Object> countText;
    Handle<Object> hpPt;  ///< Rides on the end of the front bar.

    /// Shows the countdown view.
    void Init();
    void UpdateText(std::string_view text);
    /// Shows the life view and fills it from empty.
    void GoPlay();

    /// Sets both bars and the marker at once.
    void SetHp(float hp, float maxHp);
    /// The front bar and the marker glide there in `time`.
    void DoHp(float hp, float maxHp, float time);
    /// A hit on the boss: the front bar and the marker jump, and the back bar follows.
    void DoHp(float hp, float maxHp);
    /// A hit on a mob: the front bar jumps, and the back bar follows or jumps with it.
    void DoHp(float hp, float maxHp, bool animate);
    /// The same for bars that slide out of a window instead of shrinking.
    void DoHpMoveX(float hp, float maxHp, bool animate);

private:
    void showLifeView(bool shown);
    void placeMarker(float ratio);
};

}  // namespace qx
