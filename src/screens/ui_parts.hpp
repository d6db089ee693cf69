#pragma once

#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

class Canvas;

/// What the scene hands to Ui. Windows are shown and hidden as whole objects.
struct UiParts {
    Handle<Object> mainMenuWindow;  ///< Carries Cover.
    Handle<Object> mainMenu_mc;     ///< The scenery behind it.
    Handle<Object> aboutWindow;
    Handle<Object> rateWindow;  ///< Carries YesNoWindow.

    Handle<Object> levelSelectWindow1;
    Handle<Object> levelSelectWindow2;
    Handle<Object> levelUpWindow;
    Handle<Object> spinWindow;
    Handle<Object> spinWindowSlotMachine;
    Handle<Object> spinHelpWindow;
    Handle<Object> shopWindow;
    Handle<Object> dayRewardWindow;
    Template bonusCoin = nullptr;

    Handle<Object> menuUiWindow;  ///< The life and gold plates.
    Handle<Object> life;          ///< Holds the label of the life timer,
    Handle<Object> life_num;      ///< of the number of lives,
    Handle<Object> money;         ///< and of the gold.

    Handle<Object> ingameUiWindow;  ///< Carries IngameUi.
    std::vector<Handle<Object>> levelLights;
    Handle<Object> pauseBt;
    Handle<Object> pauseWindow;

    Handle<Object> winWindow;    ///< Carries WinWindow and an Animator.
    Handle<Object> bonusWindow;  ///< Carries BonusWindow.
    Handle<Object> winWindowBowling;
    Handle<Object> losebg;
    Handle<Object> loseWindow;
    Handle<Object> loseWindow_btn_replay;

    Handle<Object> restoreLifeWindow;  ///< Both carry RestoreLifeScreen.
    Handle<Object> restoreLifeWindow_noads;
    Handle<Object> nomoneyWindow;
    Handle<Object> yesnoWindow;  ///< Carries YesNoWindow.

    Handle<Object> popup;  ///< The one speech bubble of all tooltips.
    Handle<Canvas> canvas;
};

/// The keys that Ui::OpenURL takes.
namespace link_id {
inline constexpr std::string_view kSocial = "fb";
inline constexpr std::string_view kMaker = "fernwaystudio";
inline constexpr std::string_view kPolicy = "policy";
}  // namespace link_id

/// Where the links and the rating question lead.
struct UiLinks {
    std::string_view social;
    std::string_view maker;
    std::string_view policy;
    std::string_view storePage;
};

}  // namespace qx
