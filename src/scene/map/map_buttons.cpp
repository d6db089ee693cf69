/*
 * Assembles the map's level buttons and the dragon behind a boss's chest out of kit pictures.
 * addLevelButton makes the common object with its click message and level component, then
 * dressBoss or dressLevel adds the children and stores them in the component's fields. Everything
 * is put together in its locked look: locks and closed chests show, while the parts for other
 * states start hidden for the component to reveal. Clips find their targets by child name, so
 * names and tracks must agree.
 */
#include "scene/map/map_buttons.hpp"

#include <string>

#include "meta/ingame_ui_star.hpp"
#include "meta/map/level_select_level_button.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/ui/button.hpp"
#include "scene/looks/single_clip.hpp"
#include "scene/map/map_templates.hpp"
#include "scene/ui_kit/flourish.hpp"

namespace qx {
namespace {

using MapButton = LevelSelectLevelButton;

constexpr Vec2 kButtonSize{200, 204};
constexpr Vec2 kCapMiddle{0, 14};
// The outer two sit 14 units higher than the middle one, along the disc's lower rim.
constexpr Vec2 kStarSpots[kMostStars]{{-60, -62}, {0, -76}, {60, -62}};

// The ring is fully transparent at both ends of the loop, so its jump from 1.3 back to 0.78 is not
// seen. The halo only pulses and returns to its starting value.
Clip ripple() {
    return {.name = "ripple",
            .length = 1.5f,
            .loop = true,
            .tracks = {{"level-ring", Channel::Scale, {{0, 0.78f}, {1.5f, 1.3f, Ease::OutQuad}}},
                       {"level-ring", Channel::Opacity, {{0, 0}, {0.2f, 1}, {1.5f, 0}}},
                       thereAndBack("halo", Channel::Opacity, 0.4f, 1, 1.5f)}};
}

// A cut-out's parts move in units of 128 design units.

Clip prowl() {
    // A head offset of 0.06 is therefore about 7.7 design units. The wings get narrower as they
    // get taller, both over the same 1.4 seconds, so the loop closes smoothly.
    return {.name = "prowl",
            .length = 1.4f,
            .loop = true,
            .tracks = {thereAndBack("head", Channel::Y, 0, 0.06f, 1.4f),
                       thereAndBack("head", Channel::Rotation, -3, 3, 1.4f),
                       thereAndBack("wings", Channel::ScaleX, 1.03f, 0.86f, 1.4f),
                       thereAndBack("wings", Channel::ScaleY, 0.96f, 1.08f, 1.4f)}};
}

// The snore is a separate picture and not a part of the cut-out, so its rise of 60 is in design
// units. Its opacity is zero at both ends, which hides its return to the bottom.
Clip doze() {
    return {.name = "doze",
            .length = 3,
            .loop = true,
            .tracks = {thereAndBack("head", Channel::Y, -0.1f, -0.05f, 3),
                       thereAndBack("head", Channel::Rotation, 9, 6, 3),
                       thereAndBack("wings", Channel::Scale, 1, 1.04f, 3),
                       {"snore", Channel::Y, {{0, 0}, {3, 60, Ease::OutQuad}}},
                       {"snore", Channel::Scale, {{0, 0.4f}, {3, 1.2f, Ease::OutQuad}}},
                       {"snore", Channel::Opacity, {{0, 0}, {0.5f, 1}, {2, 1}, {3, 0}}}}};
}

// Makes one empty star for `index` 0 to 2, numbered from 1 in the widget. The middle one is larger
// and upright, and the others tilt by 14 degrees to either side.
Object& addStar(Object& parent, int index) {
    Object& star =
        kit::hidden(kit::picture(parent, "map-star-empty", kStarSpots[index], index == 1 ? 80 : 70).object());
    star.transform.localRotation = static_cast<float>(1 - index) * 14;
    auto& widget = star.add<IngameUiStar>();
    widget.starNo = index + 1;
    widget.addEffect = kit::hidden(star.addChild("addEffect"));
    // A single burst that does not start by itself: with `playOnEnable` off, showing the object is
    // not enough and the burst has to be played too.
    widget.addEffect->add<ParticleSystem>(
        ParticleSettings{.sprites = {parent.engine().sprite("map-star"), parent.engine().sprite("glint")},
                         .burst = 12,
                         .playOnEnable = false,
                         .life = {0.45f, 0.8f},
                         .speed = {240, 520},
                         .drag = 4,
                         .size = {26, 52},
                         .endScale = 0.2f,
                         .spin = {-240, 240},
                         .unscaled = true});
    return star;
}

void dressLevel(Object& object, MapButton& button, bool bowling) {
    Engine& engine = object.engine();
    // The order is locked, won, open, and dressBoss keeps to it as well. The component picks by
    // index, so the entries cannot be swapped freely.
    button.buttonSprites = {engine.sprite("level-locked"), engine.sprite(bowling ? "level-bowling-done" : "level-done"),
                            engine.sprite(bowling ? "level-bowling" : "level-open")};
    button.starSprites = {engine.sprite("map-star-empty"), engine.sprite("map-star")};
    object.add<Image>(button.buttonSprites[MapButton::kLocked]).preserveAspect = true;

    Object& inviting = kit::hidden(kit::group(object, "inviting", {0, -2}));
    Image& halo = kit::picture(inviting, "level-ring", {}, 218);
    halo.color = kit::kGold;
    // Both pictures use the same sprite. The new name lets the ripple's tracks tell the halo from
    // the ring.
    halo.object().name = "halo";
    kit::picture(inviting, "level-ring");
    addClip(inviting, ripple()).unscaled = true;
    button.chestPts[MapButton::kInviting] = inviting;

    if (bowling) {
        kit::picture(object, "bowling-pins", {0, 92}, 150);
        kit::picture(object, "bowling-ball", {84, 40}, 72);
        // Only bowling levels get this entry here; for a plain disc it stays unset.
        button.chestPts[MapButton::kWon] = kit::hidden(kit::twinkles(object, {0, 30}, {220, 200}, 7));
    }
    // The bowling cap sits 10 lower, so its number lands at y = 7 instead of 17 and its lock at 12
    // instead of 22.
    const Vec2 middle = kCapMiddle - Vec2(0, bowling ? 10 : 0);
    const TextStyle digits = kit::outlined(bowling ? 62 : 72, bowling ? kit::kInk : rgb(0x1A1240));
    button.levelTxt = kit::hidden(kit::label(object, "", digits, middle + Vec2(0, 3), {114, 100}).object());
    button.lockObj = kit::picture(object, "map-lock", middle + Vec2(0, 8), 77).object();
    button.lockUnlock = lockBreakTemplate(engine);
    for (int i = 0; i < kMostStars; ++i) button.stars[i] = addStar(object, i);
}

// Fills the same component as dressLevel, but leaves its number, stars, lock-breaking template and
// inviting effect unset.
void dressBoss(Object& object, MapButton& button) {
    Engine& engine = object.engine();
    button.buttonSprites = {engine.sprite("chest-locked"), engine.sprite("chest-won"), engine.sprite("chest-ready")};
    button.chestClosed = kit::picture(object, "chest-locked").object();

    // The banner and its text are children of the open chest, so showing or hiding that one object
    // covers all three.
    Object& waiting = kit::hidden(kit::picture(object, "chest-ready").object());
    kit::plate(waiting, "boss-banner", {0, -98}, {210, 72});
    kit::text(waiting, "map_boss", kit::outlined(40, rgb(0x5E1248)), {0, -93}, {140, 50});
    button.chestOpened = waiting;

    button.lockObj = kit::picture(object, "map-lock", {0, -26}, 62).object();
    button.chestPts[MapButton::kWon] = kit::hidden(kit::twinkles(object, {0, 20}, {150, 90}, 1.5f));
    kit::tooltip(object);
}

}  // namespace

Object& addLevelButton(Object& parent, MetaScreens& screens, int idNo, const LevelStat& entry, Vec2 at) {
    Object& object = kit::group(parent, "levelButton", at, kButtonSize);
    // Wider than the button itself, since the halo and the stars' particles reach beyond its 200
    // by 204.
    object.drawBounds = Rect::around({}, Vec2(640));
    // The level number travels in the message: level 7 sends "TaskOnClick:7".
    object.add<Button>("TaskOnClick:" + std::to_string(idNo));
    auto& button = object.add<MapButton>(screens);
    button.idNo = idNo;
    if (entry.isBoss())
        dressBoss(object, button);
    else
        dressLevel(object, button, entry.type == level_type::kBowling);
    return object;
}

Object& addBossMarker(Object& parent, bool awake) {
    Object& marker = kit::hidden(kit::group(parent, awake ? "bossFront" : "bossBack"));
    kit::cutOut(marker, awake ? "dragon-awake" : "dragon-asleep", {0, awake ? 100 : 88});
    // Only the doze clip has tracks for the snore, so the waking dragon gets none.
    if (!awake) kit::picture(marker, "snore", {84, 150});
    addClip(marker, awake ? prowl() : doze()).unscaled = true;
    return marker;
}

}  // namespace qx
