/*
 * Builds the pause button, the pause window and, if the settings ask for it, a row of debug
 * buttons. Variants for the level and for the map are built together, and ShownWhile conditions on
 * Ui::stat pick the one in sight. Opening the window and its close button go straight to
 * Ui::pause, while the other buttons of the panel call the PauseWindow component, which also gets
 * the handles and pictures it needs for them.
 */
#include "screens/windows/pause_window.hpp"

#include "platform/engine.hpp"
#include "scene/settings.hpp"
#include "scene/ui_kit/frame.hpp"
#include "scene/windows/windows.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/shown_while.hpp"
#include "screens/widgets/ui_text_setup.hpp"

namespace qx {
namespace {

using namespace kit;

// The name carries the argument, so the two actions can be told apart and a button can be looked
// up by it.
Action setPause(Ui& ui, bool how) {
    return {how ? "pause:true" : "pause:false", [&ui, how] { ui.pause(how); }};
}

void addDebugButtons(Object& root, Ui& ui) {
    const std::pair<std::string_view, Action> buttons[]{
        {"Win", {"debug_Win", [&ui] { ui.debug_Win(); }}},
        {"+1000", {"debug_1000coins", [&ui] { ui.debug_1000coins(); }}},
        {"Map 1", {"debug_UnlockLevels:false", [&ui] { ui.debug_UnlockLevels(false); }}},
        {"All", {"debug_UnlockLevels:true", [&ui] { ui.debug_UnlockLevels(true); }}},
    };
    Object& row = pinned(safeArea(root), "debug", {0.5f, 0}, {0, 100});
    // Four buttons at -375, -125, 125 and 375 are centred on the row. Being 240 wide, they leave
    // gaps of 10. A fifth would need a new start.
    float x = -375;
    for (const auto& [caption, action] : buttons) {
        // The captions are set directly and not through a text id.
        button(row, action, {.hue = Hue::Grey, .at = {x, 0}, .size = {240, 120}}).find<Label>()->setText(caption);
        x += 250;
    }
    text(row, UiTextSetup::kDebugLevelName, outlined(40), {0, 110}, {900, 60});
}

}  // namespace

void buildPauseButton(Object& root, Ui& ui) {
    Object& corner = pinned(safeArea(root), "corner", {1, 1});
    Object& inLevel = roundButton(corner, setPause(ui, true), Hue::Blue, "glyph-pause", {-68, -68}, 108);
    // Lower than the other by kTopBarHeight and a little more, which keeps it clear of the top
    // bar.
    Object& onMap = roundButton(corner, setPause(ui, true), Hue::Blue, "glyph-gear", {-76, -kTopBarHeight - 76}, 116);
    // The map opens where this leaves its levels clear.
    onMap.name = "settings";
    // In any state other than these two, neither button shows.
    root.add<ShownWhile>(inLevel, [&ui] { return ui.stat == screen_id::kLevel; });
    root.add<ShownWhile>(onMap, [&ui] { return ui.stat == screen_id::kLevelSelect; });
}

void buildPauseWindow(Object& root, Ui& ui) {
    Engine& engine = root.engine();
    auto& pause = root.add<PauseWindow>();
    Object& page =
        window(root, {.titleId = "pause_title", .size = {860, 950}, .at = {0, -40}, .close = setPause(ui, false)});

    // This second action is made only for its name, which must equal that of the close action
    // above.
    pause.closeBtn = page.child(setPause(ui, false).name);

    // On the map nothing stands still, so there the window goes by another title.
    Label& title = *page.find<Label>();
    const Transform& place = title.transform();
    // Takes the parent, style, place and size of the first title, so the two lie exactly on each
    // other.
    Label& otherTitle =
        text(*title.object().parent(), "settings_title", title.style(), place.localPosition, place.size);
    // The two conditions are opposites, so one title shows in every state and never both.
    root.add<ShownWhile>(title.object(), [&ui] { return ui.stat == screen_id::kLevel; });
    root.add<ShownWhile>(otherTitle.object(), [&ui] { return ui.stat != screen_id::kLevel; });

    Object& well = plate(page, "well", {0, 170}, {640, 300}).object();
    pause.soundBtn = roundButton(well, {"PauseMuteSound", [&pause] { pause.PauseMuteSound(); }}, Hue::Blue,
                                 "glyph-sound-on", {-150, 32}, 168);
    pause.musicBtn = roundButton(well, {"PauseMuteMusic", [&pause] { pause.PauseMuteMusic(); }}, Hue::Blue,
                                 "glyph-music-on", {150, 32}, 168);
    // In both lists the picture for "on" comes first and the one for "off" second.
    pause.soundBtn_sprites = {engine.sprite("glyph-sound-on"), engine.sprite("glyph-sound-off")};
    pause.musicBtn_sprites = {engine.sprite("glyph-music-on"), engine.sprite("glyph-music-off")};
    text(well, "pause_sound", onPaper(46), {-150, -94}, {270, 60});
    text(well, "pause_music", onPaper(46), {150, -94}, {270, 60});

    const Action back{"OnBackClick", [&pause] { pause.OnBackClick(); }};
    // Shares its action and its place with backBtn, so only one of them should be in sight. Both
    // handles go to the component, as the choice is not made here.
    pause.mapBtn = button(page, back, {.hue = Hue::Blue, .textId = "pause_map", .icon = "glyph-map", .at = {0, -86}});
    pause.backBtn =
        button(page, back, {.hue = Hue::Blue, .textId = "pause_back", .icon = "glyph-home", .at = {0, -86}});
    // Runs the component's OnCloseClick, whereas the close button of the panel calls Ui::pause
    // directly.
    button(page, {"OnCloseClick", [&pause] { pause.OnCloseClick(); }},
           {.textId = "continue", .icon = "glyph-play", .at = {0, -256}});

    if (settings::kDebugButtons) addDebugButtons(root, ui);
}

}  // namespace qx
