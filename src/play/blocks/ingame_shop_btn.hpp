#pragma once

#include <string_view>

#include "platform/scene/object.hpp"

namespace qx {

class Animator;
class Label;

/// The states of a colour slot's background.
namespace cube_state {
inline constexpr std::string_view kIdle = "idle";
inline constexpr std::string_view kOpen = "open";
}  // namespace cube_state

/// The tray's moving parts: the booster box, the backgrounds of the colour slots and the turn dial.
class IngameShopBtn final : public Component {
public:
    /// The dial's positions; the field moves up whenever it returns to 0.
    static constexpr int kDialSteps = 7;

    Handle<Object> shopIcon;
    Handle<Object> lockIcon;
    /// Covers the place of the count.
    Handle<Object> numClosed;
    Handle<Label> text;
    Handle<Object> arrow;
    /// Optional.
    Handle<Object> steamEffect;
    Handle<Object> bigSteamEffect;
    /// Of slots 2, 3 and 4.
    Handle<Animator> cube1;
    Handle<Animator> cube2;
    Handle<Animator> cube3;

    void ShowLock(bool show);
    void ShowShopIcon(bool show);
    /// How many the player owns of the booster in the slot.
    void ShowNum(int num);
    /// Plays a `cube_state` on cube 1, 2 or 3; any other number does nothing.
    void ChangeBgAni(int no, std::string_view ani);
    void SetArrow(int pos);

private:
    void ShakeArrow(float delay);
};

}  // namespace qx
