/*
 * Builds the cover's title and menu, and passes the parts that change later to the Cover component
 * as handles. The logo hangs from the top of the root, while the menu and corner buttons are
 * pinned inside the safe area. Presses go on to Ui or to the player's progress. The play button
 * starts out disabled, and the loading plate and login button hidden, for other code to bring in.
 */
#include "core/root_access.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/ui/button.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/windows/windows.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/loading_circle.hpp"
#include "screens/windows/cover.hpp"

namespace qx {
namespace {

using namespace kit;

/// The letters drop in one by one; after that a ripple runs through them now and then.
AnimationSet logoClips() {
    Clip enter{.name = "enter", .length = 1.2f, .next = "idle"};
    Clip idle{.name = "idle", .length = 3.6f, .loop = true};
    enter.tracks.push_back({"plate", Channel::Scale, {{0, 0.6f}, {0.35f, 1, Ease::OutBack}}});
    // Each part starts 0.07 after the one before. The eighth starts at 0.59 and the quill at 0.66,
    // landing at 1.06, inside the 1.2 of "enter". In "idle" the same offsets put the ripple
    // between 1.1 and 2.14 of 3.6, so more letters must still fit both lengths.
    float time = 0.1f;
    for (const char* part : {"q", "u", "i", "dot", "l1", "l2", "e", "x"}) {
        enter.tracks.push_back({part, Channel::Scale, {{time, 0}, {time + 0.35f, 1, Ease::OutBack}}});
        idle.tracks.push_back(
            {part, Channel::ScaleY, {{time + 1, 1}, {time + 1.18f, 1.07f}, {time + 1.4f, 0.97f}, {time + 1.55f, 1}}});
        time += 0.07f;
    }
    enter.tracks.push_back({"quill", Channel::Scale, {{time, 0}, {time + 0.4f, 1, Ease::OutBack}}});
    // Starts and ends at 0, so the loop has no jump.
    idle.tracks.push_back({"quill", Channel::Rotation, {{0, 0}, {1.8f, -2.5f}, {3.6f, 0}}});
    idle.tracks.push_back({"dot", Channel::Rotation, {{0, 0}, {0.9f, 12}, {2.7f, -12}, {3.6f, 0}}});
    return {.clips = {enter, idle}, .initial = "enter"};
}

Object& addLanguageButton(Object& row, Ui& ui, std::string_view language, std::string_view flag, float x) {
    // Captures a view and not a copy of the name, so callers must pass text that outlives the
    // button, such as a literal.
    const auto choose = [&ui, language] {
        ui.ChangeLanguage(language);
        // Labels fill themselves when they are shown.
        Object& menu = *ui.mainMenuWindow->child("safeArea");
        // Off and on again enables each label anew, which fetches its text; this has to follow
        // ChangeLanguage.
        menu.setActive(false);
        menu.setActive(true);
    };
    return roundButton(row, {"ChangeLanguage:" + std::string(language), choose}, Hue::Blue, flag, {x, 0});
}

}  // namespace

void buildCover(Object& root, Ui& ui) {
    auto& cover = root.add<Cover>();

    // The land is as tall on every screen, so the logo floats in the middle of whatever sky is left.
    const float spareSky = root.transform.size.y - Canvas::kDesignHeight;
    const float notch = root.engine().canvas().safeInsets().top;
    // The logo keeps at least 270 below the notch. With no spare sky and a notch of 100, that
    // gives 370 instead of 330; with 400 to spare it hangs at 550.
    Object& sky = pinned(root, "title", {0.5f, 1}, {0, -std::max(330 + spareSky * 0.55f, notch + 270)});
    cutOut(sky, "logo", {}, 0.93f).add<Animator>(root.engine().shared("logo", logoClips));
    twinkles(sky, {}, {940, 340}, 2);

    Object& safe = safeArea(root);
    Object& foot = pinned(safe, "menu", {0.5f, 0});
    cover.playBtn = button(foot, {"ClickStart", [&ui] { ui.ClickStart(); }},
                           {.textId = "play", .at = {0, 318}, .size = {620, 190}});
    pulse(*cover.playBtn).get<Button>()->setInteractable(false);

    cover.loading = plate(foot, "plate-hud", {0, 464}, {380, 84}).object();
    picture(*cover.loading, "spinner", {-136, 0}, 66).object().add<LoadingCircle>();
    text(*cover.loading, "loading", {.size = 42}, {36, 0}, {250, 56});
    cover.loading->setActive(false);

    // Six buttons, 160 apart from -400 to 400; at 128 wide they leave gaps of 32.
    Object& row = group(foot, "row", {0, 134});
    cover.customerServiceTxt =
        label(foot, "Fernway Studio", {.size = 32, .color = kPaperInk}, {0, 38}, {500, 44}).object();
    roundButton(row, {"ShowAbout:true", [&ui] { ui.ShowAbout(true); }}, Hue::Blue, "glyph-info", {-400, 0});
    roundButton(row, {"ShowRate", [&ui] { ui.ShowRate(); }}, Hue::Blue, "icon-star", {-240, 0});
    // Every language that the texts are written in.
    cover.lanEn = addLanguageButton(row, ui, "English", "flag-english", -80);
    addLanguageButton(row, ui, "German", "flag-german", 80);
    addLanguageButton(row, ui, "Russian", "flag-russian", 240);
    cover.lanCn = addLanguageButton(row, ui, "ChineseSimplified", "flag-chinese", 400);

    // Drawn at 96 but tapped at 120, so at 72 from the corner its touch area still ends 12 inside
    // the safe area.
    roundButton(pinned(safe, "left", {0, 1}), goBack(), Hue::Red, "glyph-close", {72, -72}, 96);
    // Half of 340 from -194 leaves a margin of 24 on the right.
    cover.loginBtn =
        button(pinned(safe, "right", {1, 1}), {"TryLogin", [] { progress().TryLogin(); }},
               {.hue = Hue::Blue, .textId = "login", .icon = "glyph-cloud", .at = {-194, -72}, .size = {340, 104}});
    cover.loginBtn->setActive(false);
}

}  // namespace qx
