/*
 * Builds the HUD of a level and the shade behind it. The IngameUi component is added first and its
 * handles are then filled from groups pinned to the left, middle and right of the safe area,
 * together with the bonus pictures and the tutorial panels. A ClearView is given the finished
 * pieces at the end, because it is fed from those same handles.
 */
#include "meta/experience/level_up_bar.hpp"
#include "meta/ingame_ui_star.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "scene/looks/bonus_pictures.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/windows/windows.hpp"
#include "screens/hud/clear_view.hpp"
#include "screens/hud/ingame_ui.hpp"
#include "screens/widgets/ui_text_setup.hpp"

namespace qx {
namespace {

using namespace kit;

// The burst does not play when enabled, so something has to start it. The given speed is the upper
// end of a range: 520 lets particles fly at 260 to 520.
Object& addBurst(Object& star, std::string_view sprite, int count, float speed, Color color) {
    Object& burst = group(star, "burst");
    burst.add<ParticleSystem>(ParticleSettings{.sprites = {star.engine().sprite(sprite)},
                                               .burst = count,
                                               .playOnEnable = false,
                                               .life = {0.45f, 0.8f},
                                               .radius = 16,
                                               .speed = {speed / 2, speed},
                                               .drag = 3,
                                               .gravity = {0, -260},
                                               .size = {24, 46},
                                               .endScale = 0.3f,
                                               .spin = {-240, 240},
                                               .colors = {color}});
    return burst;
}

IngameUiStar& addStar(Object& row, int number) {
    // Star 2 is the middle of the row: numbers 1, 2 and 3 give x -104, 0 and 104.
    Object& widget = group(row, "star", {static_cast<float>(number - 2) * 104, 0});
    auto& star = widget.add<IngameUiStar>();
    star.starNo = number;

    star.greyStar = picture(widget, "icon-star-empty", {}, 76).object();
    star.yellowStar = appear(picture(widget, "icon-star", {}, 88).object(), 0);
    star.barBg = plate(widget, "bar-back", {0, -54}, {98, 30}).object();
    // Smaller than its back by 14 both ways, which leaves a rim of 7 on every side.
    star.bar = plate(widget, "bar-fill", {0, -54}, {84, 16}).object();

    star.addEffect = addBurst(widget, "icon-star", 14, 520, kWhite);
    star.removeEffect = addBurst(widget, "icon-star-empty", 9, 300, kWhite);
    star.addSomeEffect = addBurst(widget, "twinkle", 6, 280, kSunlight);
    return star;
}

}  // namespace

void buildLevelLight(Object& root) {
    // Shade from above, so that the HUD reads on the brightest world.
    Object& top = pinned(root, "shade", {0.5f, 1});
    // Reads the width of root, which must be set by now. The extra 80 lets the shade reach 40 past
    // each side, and it runs from 20 above the top edge to 220 below it.
    plate(top, "fade", {0, -100}, {root.transform.size.x + 80, 240}).color = kNight.withAlpha(0.3f);
}

// The field reaches almost to the top edge, so the HUD is small pieces between which its top row stays in sight.
void buildHud(Object& root) {
    auto& hud = root.add<IngameUi>();
    Object& safe = safeArea(root);

    Object& left = pinned(safe, "left", {0, 1}, {124, 0});
    hud.levelTxt_mc = text(left, "level", outlined(46, kInk, kCream), {0, -40}, {216, 60}).object();
    // text must have put a UiTextSetup on the object for this to work.
    hud.levelTxt_mc->get<UiTextSetup>()->addLevelNumber = true;
    hud.eneTxt_mc = plate(left, "plate-hud", {10, -104}, {196, 62}).object();
    picture(*hud.eneTxt_mc, "mob-01-radish", {-80, 6}, 78);
    hud.eneTxt = label(*hud.eneTxt_mc, {}, {.size = 40}, {22, 1}, {122, 48}).object();

    Object& middle = pinned(safe, "middle", {0.5f, 1}, {0, -54});
    hud.star1 = addStar(middle, 1);
    hud.star2 = addStar(middle, 2);
    hud.star3 = addStar(middle, 3);
    // Also number 3, so it lies exactly on star3 at x 104, with a handle of its own.
    hud.star31 = addStar(middle, 3);
    // Smaller than elsewhere, since mobs walk beneath it.
    Object& underStars = group(middle, "experience", {0, -124});
    underStars.transform.localScale = Vec2(0.72f);
    hud.levelUp = addExperienceBar(underStars, {}).object();

    hud.prizeSprites = bonusPictures(root.engine());
    hud.prizeImage = group(pinned(safe, "right", {1, 1}), "bonus", {-192, -66}, Vec2(108));
    // The image added next starts with the first of prizeSprites, so that list must not be empty.
    hud.prizeImage->add<Image>(hud.prizeSprites.front());
    appear(*hud.prizeImage, 0);

    hud.tutorials = buildTutorialPanels(root);

    // Whatever of it lies over the top rows gives way to the mobs walking there.
    auto& clearView = root.add<ClearView>();
    // From here on each handle is read, so all the pieces above must exist already.
    clearView.watch(left);
    for (const Handle<IngameUiStar>& star : {hud.star1, hud.star2, hud.star3, hud.star31})
        clearView.watch(star->object());
    clearView.watch(underStars);
    clearView.watch(*hud.prizeImage);
    // The pointer and the panels without a chip corner have no such child and are passed over.
    for (const Tutorilas& panel : hud.tutorials)
        if (Object* chip = panel.go->child(TutorialPanels::kChipBackground)) clearView.watch(*chip);
}

}  // namespace qx
