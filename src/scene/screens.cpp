/*
 * Builds the Ui controller and every window it switches between. Each window is a layer under one
 * common parent, is stored in its Ui field, and is then filled by its own builder. Layers are
 * added back to front, so the order of the calls decides what covers what. All of them start
 * hidden, and showing them is left to the Ui.
 */
#include "scene/screens.hpp"

#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/view/camera.hpp"
#include "scene/map/map_templates.hpp"
#include "scene/map/map_window.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/settings.hpp"
#include "scene/ui_kit/widgets.hpp"
#include "scene/windows/windows.hpp"
#include "screens/ui.hpp"

namespace qx {

Ui& buildScreens(Engine& engine) {
    engine.camera().backgroundColor = rgb(0x6CC4FA);

    Ui& ui = engine.world().addChild("Ui").add<Ui>();
    ui.canvas = engine.canvas();
    ui.links = {settings::kSocialPage, settings::kMakerPage, settings::kPrivacyPolicyPage, settings::kStorePage};

    // The windows hang under the canvas and not under the Ui object, so their parent has to be
    // kept across scenes in its own right.
    Object& windows = kit::layer(engine.canvas().object(), "windows");
    windows.keepAcrossScenes();
    // Stores the handle and hides the layer before the builder gets it, since arguments are
    // evaluated before the call. A builder therefore fills an object that is still inactive.
    const auto window = [&windows](Handle<Object>& field, std::string_view name) -> Object& {
        field = kit::layer(windows, name);
        field->setActive(false);
        return *field;
    };

    // Back to front. First the base screens,
    buildCoverScenery(window(ui.mainMenu_mc, "mainMenu_mc"));
    buildCover(window(ui.mainMenuWindow, "mainMenuWindow"), ui);
    buildMapWindow(window(ui.levelSelectWindow1, "levelSelectWindow1"), ui, 1);
    buildMapWindow(window(ui.levelSelectWindow2, "levelSelectWindow2"), ui, 2);
    ui.bonusCoin = coinDropTemplate(engine, ui);
    buildLadderWindow(window(ui.levelUpWindow, "levelUpWindow"), ui);
    // The new element is filled through its reference at once, so later growth of the list does no
    // harm.
    buildLevelLight(window(ui.levelLights.emplace_back(), "levelLight"));
    buildHud(window(ui.ingameUiWindow, "ingameUiWindow"));
    buildPauseButton(window(ui.pauseBt, "pauseBt"), ui);

    // then the results,
    buildLoseBackdrop(window(ui.losebg, "losebg"));
    buildLoseWindow(window(ui.loseWindow, "loseWindow"), ui);
    buildWinWindow(window(ui.winWindow, "winWindow"), ui);
    buildBossWinWindow(window(ui.bonusWindow, "bonusWindow"), ui);
    buildBowlingWinWindow(window(ui.winWindowBowling, "winWindowBowling"), ui);

    // what deals in lives and gold, with their plates in plain sight above it,
    buildSpinWindow(window(ui.spinWindow, "spinWindow"), ui);
    buildShopWindow(window(ui.shopWindow, "shopWindow"), ui);
    buildDailyRewardWindow(window(ui.dayRewardWindow, "dayRewardWindow"), ui);
    // The same builder makes both variants, and the flag tells them apart. Each has its own Ui
    // field.
    buildRestoreLifeWindow(window(ui.restoreLifeWindow, "restoreLifeWindow"), true);
    buildRestoreLifeWindow(window(ui.restoreLifeWindow_noads, "restoreLifeWindow_noads"), false);
    buildNoMoneyWindow(window(ui.nomoneyWindow, "nomoneyWindow"));
    buildCounters(window(ui.menuUiWindow, "menuUiWindow"), ui);

    // and what interrupts everything else.
    buildSpinHelpWindow(window(ui.spinHelpWindow, "spinHelpWindow"), ui);
    buildAboutWindow(window(ui.aboutWindow, "aboutWindow"), ui);
    buildPauseWindow(window(ui.pauseWindow, "pauseWindow"), ui);
    buildRateWindow(window(ui.rateWindow, "rateWindow"));
    buildQuestionWindow(window(ui.yesnoWindow, "yesnoWindow"));
    buildTooltip(window(ui.popup, "popup"));
    return ui;
}

}  // namespace qx
