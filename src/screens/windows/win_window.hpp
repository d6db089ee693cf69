#pragma once

#include <string_view>

#include "platform/scene/object.hpp"

namespace qx {

class Label;

/// The gold bonus of a normal win, granted as the window opens and shown arriving as coins on the map, and the advert
/// that doubles it.
class WinWindow : public Component {
public:
    /// Of the window's Animator.
    static constexpr std::string_view kStarsParameter = "win";
    static constexpr std::string_view kStartTrigger = "startAnim";

    Handle<Object> hand;
    Handle<Object> texts;
    Handle<Object> ads_btn;
    Handle<Label> bonus_txt;

    /// Without `showAll` there is neither gold nor an offer. The result that opens the window saves.
    void Init(bool showAll);
    /// Grants the second bonus and saves.
    void ChangeBonusText();

private:
    static void grantBonus();
};

}  // namespace qx
