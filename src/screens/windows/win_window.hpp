#pragma once

#include <string_view>

#include "platform/scene/object.hpp"

namespace qx {

class Label;

/// The gold bonus of a normal win, which the map pays out, and the advert that doubles it.
class WinWindow : public Component {
public:
    /// Of the window's Animator.
    static constexpr std::string_view kStarsParameter = "win";
    static constexpr std::string_view kStartTrigger = "startAnim";

    Handle<Object> hand;
    Handle<Object> texts;
    Handle<Object> ads_btn;
    Handle<Label> bonus_txt;

    /// Without `showAll` there is neither gold nor an offer.
    void Init(bool showAll);
    void ChangeBonusText();
};

}  // namespace qx
