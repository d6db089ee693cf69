/*
 * Turns an empty object into a drawn block, or into one of the children shown on it: cracks, dust,
 * sparks, trails and light. dressBlock chooses a branch by kind first and by colour second, and
 * hands towers on to dressTower. Pictures come from the engine by name, so ids are turned into
 * sprite names here. Sorting orders are relative to the block at 0, which keeps glows behind it
 * and cracks and sparks in front. The particle helpers return their settings by reference, and
 * several functions adjust those after adding the layer.
 */
#include "scene/looks/block_looks.hpp"

#include <string>

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/ids.hpp"
#include "scene/looks/motion.hpp"
#include "scene/looks/palette.hpp"
#include "scene/looks/sparks.hpp"
#include "scene/looks/tower_looks.hpp"

namespace qx {
namespace {

using namespace looks;
using enum Channel;

// Orders within a block's sorting group; the block itself is at 0.
constexpr int kBehind = -1;
constexpr int kCracks = 1;
constexpr int kInFront = 2;

// Red balls glow orange, and an id that matches none of the three tests falls through to blue.
Color ballColor(std::string_view ball) {
    if (ball == ball_id::kRed) return palette::kOrange;
    if (ball == ball_id::kYellow) return palette::kYellow;
    return ball == ball_id::kGreen ? palette::kGreen : palette::kBlue;
}

AnimationSet ballAnimations() {
    // The marks come up over the near edge, cross the top and sink behind the far edge.
    constexpr float kTurn = 0.42f;
    Motion roll = Motion::loop(state::kAttack, kTurn).blend(0);
    roll.keys("marks", Y, {{0, -43}, {kTurn, 43}}).hop("marks", ScaleX, 0.9f).hold("marks", ScaleX, 0.52f);
    // The marks are flat at both ends of the turn, which hides their jump from 43 back to -43 when
    // the loop restarts. They reach full height at 0.21 s, halfway across.
    roll.keys("marks", ScaleY, {{0, 0}, {kTurn / 2, 1, Ease::OutSine}, {kTurn, 0, Ease::InSine}});
    roll.swing("rig", X, 1.2f);
    return blockAnimations({Motion::loop(state::kStay, 2.2f).swing("marks", Rotation, 9), roll});
}

void dressBall(Object& ball, std::string_view color) {
    Engine& engine = ball.engine();
    // Keeps what follows the first underscore, so a_b gives b. Without an underscore find returns
    // npos, npos + 1 wraps to 0 and the whole id is kept.
    const std::string_view hue = color.substr(color.find('_') + 1);
    addCutOut(ball.addChild("rig"), engine.sprite("ball-" + std::string(hue)));
    ball.add<Animator>(engine.shared("ball", ballAnimations)).randomPhase = true;
}

void addPicture(Object& block, std::string_view drawing) {
    Engine& engine = block.engine();
    block.add<SpriteRenderer>(engine.sprite(drawing));
    block.add<Animator>(engine.shared("block", [] { return blockAnimations({Motion::once(state::kStay, 0.1f)}); }));
}

void addGlitter(Object& block) {
    Sparks(block).order(kInFront).stream().over({0.8f, 0.8f}).twinkles(2, 0.02f);
}

}  // namespace

void dressBlock(Object& block, std::string_view kind, std::string_view color) {
    if (kind == block_kind::kTower) {
        dressTower(block, color);
    } else if (kind == block_kind::kBall) {
        dressBall(block, color);
    } else if (kind == block_kind::kSpecial) {
        addPicture(block, boosterDrawing(color));
        addGlitter(block);
    } else if (color == booster_id::kStrongLine) {
        // These two colours are tested before the strong prefix is chosen, so a strong block of
        // colour kAll still gets the rainbow picture.
        addPicture(block, "strong-line");
    } else if (color == color_id::kAll) {
        addPicture(block, "block-rainbow");
        addGlitter(block);
    } else {
        addPicture(block, (kind == block_kind::kStrong ? "strong-" : "block-") + std::string(color));
    }
}

void dressDamageOverlay(Object& overlay, std::string_view kind) {
    // The renderer starts without a picture. Order 1 puts the cracks over the block and under the
    // sparks at 2.
    overlay.add<SpriteRenderer>(nullptr, kCracks);
    // The cracks are drawn for a square block; they must stay inside a tower's narrower outline.
    if (kind == block_kind::kTower) overlay.transform.localScale = Vec2(0.56f);
}

std::vector<Sprite> damageStages(Engine& engine) {
    return {engine.sprite("damage-1"), engine.sprite("damage-2"), engine.sprite("damage-3")};
}

void dressDragTrail(Object& trail) {
    Object& halo = trail.addChild("halo");
    halo.transform.localScale = Vec2(2.1f);
    halo.add<SpriteRenderer>(trail.engine().sprite("fx-glow"), kBehind).color = palette::kCream;
    Sparks(trail).order(kBehind).stream().over({0.8f, 0.8f}).twinkles(36, 0.3f, {kWhite, palette::kYellow});
}

void dressWobbleDust(Object& dust) {
    const Sparks foot = Sparks(dust).order(kInFront).stream().at({0, -0.42f}).over({0.8f, 0});
    ParticleSettings& puffs = foot.puffs(4, 0.12f, 0.28f, {kWhite.withAlpha(0.55f)});
    // With 90 pointing up, 200 to 340 is a fan centred on 270, so the dust is pushed down and out
    // to both sides.
    puffs.angle = {200, 340};
    puffs.gravity = {0, -1};
    puffs.endScale = 1.2f;
    puffs.fadeOut = 0.7f;
}

void dressDamageSparks(Object& sparks) {
    const Sparks top = Sparks(sparks).order(kInFront).at({0, 0.4f}).after(0.06f);
    top.streaks(5, 0.55f, {kWhite, palette::kYellow}).angle = {10, 170};
    // top is const, so over() widens a copy and the streaks above keep their single starting
    // point.
    top.over({0.5f, 0}).puffs(3, 0.3f, 0.26f, {palette::kDust}).life = 0.3f;
}

void dressBallLight(Object& light, std::string_view color) {
    Object& halo = light.addChild("halo");
    halo.transform.localScale = Vec2(1.9f);
    halo.add<SpriteRenderer>(light.engine().sprite("fx-glow"), kBehind).color = ballColor(color);
    const Sparks wake = Sparks(light).order(kBehind).stream();
    wake.at({0, -0.3f}).over({0.5f, 0.2f}).puffs(36, 0.12f, 0.4f);
    if (color == ball_id::kRed) wake.over({0.5f, 0.4f}).flames(30, 0.45f);
    wake.over({0.7f, 0.5f}).twinkles(24, 0.3f, {ballColor(color)});
}

std::string_view boosterDrawing(std::string_view booster) {
    if (booster == booster_id::kLine) return "booster-line";
    if (booster == booster_id::kStrongLine) return "booster-strong-line";
    if (booster == booster_id::kSuperColor) return "booster-super-color";
    if (booster == booster_id::kSuperTower) return "booster-super-tower";
    // Any id not tested above ends here, so a new booster needs its own line. The returned views
    // point at literals and stay valid for good.
    return "booster-kill-all";
}

std::vector<Sprite> boosterPictures(Engine& engine) {
    std::vector<Sprite> pictures;
    for (const std::string_view booster : booster_id::kEvery)
        pictures.push_back(engine.sprite(boosterDrawing(booster)));
    return pictures;
}

}  // namespace qx
