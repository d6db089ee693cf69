/*
 * Builds the machine that holds the queue and wires its parts to the play code. The fixed parts
 * hang under a body that sorts as one behind the queue, while the count, the steam and the
 * hot-spot hang on the tray itself. Along the way the slots' animators, the icons, the needle and
 * the steam are entered in the tray's IngameShopBtn. In the end that box, the hot-spot and the
 * tray are entered in the level's scenery. Positions are in sixths of the field's width from the
 * middle of the slots.
 */
#include "scene/level/tray.hpp"

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/input/physics.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/blocks/block_queue.hpp"
#include "play/blocks/editor_shop_btn.hpp"
#include "play/blocks/ingame_shop_btn.hpp"
#include "play/effects/self_deactivate.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level_scenery.hpp"
#include "scene/level/worlds.hpp"
#include "scene/looks/effect_looks.hpp"
#include "scene/looks/motion.hpp"
#include "scene/looks/single_clip.hpp"
#include "scene/ui_kit/widgets.hpp"

// The tray's origin is the middle of its row of slots, and the field is six of its units wide.
namespace qx {
namespace {

using enum Channel;
using looks::kUnit;
using looks::Motion;

/// In the background. At this height it meets the slots of fields of every width.
constexpr Vec2 kTrayPlace{3, -10.075f};
/// Over blocks that slide in from below, under those in the queue. The count stands in front of its booster.
constexpr int kTrayOrder = -1;
constexpr int kCountOrder = 199;

// Since the tray's unit is a sixth of the field, a model field six wide gives places that hold for
// real fields of other widths. Subtracting the tray's own x makes them relative to the tray.
float slotX(int position) {
    const FieldGeometry model{.fieldNoLenX = 6};
    return model.slotPosition(position).x - kTrayPlace.x;
}

Object& addAt(Object& parent, std::string_view name, Vec2 position, float scale = 1) {
    Object& object = kit::group(parent, name, position);
    object.transform.localScale = Vec2(scale);
    return object;
}

// The object is named after its drawing, so renaming a drawing also renames the object, and the
// two gears share a name.
Object& addPicture(Object& parent, std::string_view drawing, Vec2 position, float scale = 1) {
    Object& object = addAt(parent, drawing, position, scale);
    object.add<SpriteRenderer>(parent.engine().sprite(drawing));
    return object;
}

void addCabinet(Object& body, const LevelWorld& world) {
    // kCabinet also gives the land its tray rectangle, so a change here moves the paving and the
    // plants below it too. As it stands, the cabinet is 6.75 by 2.03 with its middle 0.465 below
    // the slots.
    Object& cabinet = addAt(body, "cabinet", kCabinet.centre());
    cabinet.transform.size = kCabinet.size();
    cabinet.add<Image>(body.engine().sprite(world.drawing("tray-cabinet"))).borderScale = kUnit;
    addPicture(body, "tray-pipe", {1.73f, -0.68f});
    addPicture(body, "tray-chimney", {3.06f, 0.3f});
    addClip(addPicture(body, "tray-valve", {1.4f, -0.94f}, 0.85f), Motion::loop("valve", 5).swing("", Rotation, 40));
    // The gears turn opposite ways in loops of the same length, a whole turn each, so they stay in
    // step and repeat without a jump.
    addClip(addPicture(body, "tray-gear", {-0.72f, -0.93f}, 0.78f), Motion::loop("big gear", 8).spin("", 360));
    addClip(addPicture(body, "tray-gear", {-1.12f, -0.96f}, 0.56f), Motion::loop("small gear", 8).spin("", -360));
    addPicture(body, world.drawing("tray-trim"), {-3.04f, 0.44f});
}

/// A shutter stays down behind the block that is on its way, and rolls up when it is ready.
AnimationSet slotAnimations() {
    // The height to which a shutter rolls up. It isn't zero, so the open clip also fades the
    // shutter out to hide the last strip.
    constexpr float kRolledUp = 0.04f;
    Motion idle = Motion::once(cube_state::kIdle, 0.3f);
    // The shutter drops by 0.16, bounces up to 0.93 at 0.22 and settles at 0.3. The light is out
    // by the time it lands.
    idle.keys("shutter", ScaleY, {{0, kRolledUp}, {0.16f, 1, Ease::InQuad}, {0.22f, 0.93f}, {0.3f, 1}});
    idle.keys("light", Opacity, {{0, 1}, {0.16f, 0}});

    Motion open = Motion::once(cube_state::kOpen, 0.6f);
    open.keys("shutter", ScaleY, {{0, 1}, {0.25f, kRolledUp, Ease::OutQuad}})
        .keys("shutter", Opacity, {{0.15f, 1}, {0.25f, 0}});
    open.keys("light", Opacity, {{0, 0}, {0.25f, 1}});
    // The frame's small jump begins at 0.25, just when the shutter is gone and the light is fully
    // on.
    open.keys("frame", Scale, {{0.25f, 1}, {0.4f, 1.06f}, {0.6f, 1}});
    // Clips are named by the cube_state constants, and their keys by parts of the slot: "shutter",
    // "light" and "frame" must match the names in the "tray-slot" cut-out. Starting in idle, a new
    // slot begins by closing.
    return {.clips = {idle, open}, .initial = std::string(cube_state::kIdle)};
}

Animator& addSlot(Object& body, int position) {
    Object& slot = addAt(body, "slot", {slotX(position), 0});
    addCutOut(slot, body.engine().sprite("tray-slot"));
    // The slots ask for one set of clips under one key, but have an Animator each, so they can
    // open at different times.
    return slot.add<Animator>(body.engine().shared("tray slot", slotAnimations));
}

// Leaves the box in its locked state: the lock and the count's cover show, while the shop icon and
// the number are switched off.
void addBoosterBox(Object& tray, Object& body, IngameShopBtn& box) {
    const Vec2 centre{slotX(BlockQueue::kBoosterSlot), 0};
    addPicture(body, "tray-booster-box", centre);
    box.lockIcon = addPicture(body, "icon-lock", centre, 0.8f);
    box.shopIcon = addPicture(body, "icon-shop", centre, 0.95f);
    addClip(*box.shopIcon, Motion::loop("shop icon", 1.6f).swing("", Scale, 0.04f));
    box.shopIcon->setActive(false);

    // Hangs on the tray, not on the body, whose group sorts behind the queue and would take the
    // count with it.
    Object& count = addAt(tray, "count", centre + Vec2(0, -0.74f));
    count.add<SortingGroup>(SortingLayer::Top, kCountOrder);
    addCutOut(count, tray.engine().sprite("tray-count"));
    // The cover is a piece of the cut-out, so it can be looked up once addCutOut has run. The
    // dial's needle below works the same way.
    box.numClosed = count.child("cover");
    Object& number = count.addChild("number");
    number.transform.size = {0.52f, 0.42f};
    box.text = number.add<Label>(TextStyle{.size = 0.33f, .color = kit::kInk});
    number.setActive(false);
}

// Made switched off, so that nothing puffs when the level is built. Its SelfDeactivate is set to
// kEffectLength, so an effect that lasts longer would be cut short.
Object& addSteam(Object& tray, Effect effect, Vec2 position) {
    Object& steam = addAt(tray, "steam", position);
    steam.setActive(false);
    steam.add<SortingGroup>(SortingLayer::Top, kTrayOrder);
    steam.add<SelfDeactivate>().selfdeactivate_in = kEffectLength;
    dressEffect(steam, effect);
    return steam;
}

void addDial(Object& tray, Object& body, IngameShopBtn& box) {
    Object& dial = addAt(body, "dial", {0, -0.85f}, 0.84f);
    addCutOut(dial, tray.engine().sprite("tray-dial"));
    box.arrow = dial.child("needle");
    box.arrow->transform.localRotation = 114;
    box.steamEffect = addSteam(tray, Effect::Steam, {0.5f, -0.9f});
    // Directly above the chimney, which stands at the same x of 3.06 and 0.65 lower. Move them
    // together.
    box.bigSteamEffect = addSteam(tray, Effect::BigSteam, {3.06f, 0.95f});
}

}  // namespace

void addTray(Object& bg, LevelScenery& scenery, const LevelWorld& world) {
    Object& tray = addAt(bg, "tray", kTrayPlace);
    // Added first because the steps below fill in its fields. cube1 to cube3 are the slots at
    // queue positions 2 to 4, in that order.
    IngameShopBtn& box = tray.add<IngameShopBtn>();
    Object& body = tray.addChild("body");
    body.add<SortingGroup>(SortingLayer::Top, kTrayOrder);
    addCabinet(body, world);
    box.cube1 = addSlot(body, 2);
    box.cube2 = addSlot(body, 3);
    box.cube3 = addSlot(body, 4);
    addBoosterBox(tray, body, box);
    addDial(tray, body, box);

    // A square of 1.35 units around the booster's slot takes the touches, apart from the pictures,
    // so icons can be switched on and off without changing it.
    Object& hotSpot = addAt(tray, "shop hot-spot", {slotX(BlockQueue::kBoosterSlot), 0});
    hotSpot.add<Collider>(Vec2(1.35f));
    scenery.shopHotSpot = hotSpot.add<EditorShopBtn>();
    scenery.boosterBox = box;
    scenery.bgBottomItems.emplace_back(tray);
}

}  // namespace qx
