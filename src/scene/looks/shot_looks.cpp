#include "scene/looks/shot_looks.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/view/line_renderer.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/combat/aim.hpp"
#include "play/ids.hpp"
#include "scene/balance.hpp"
#include "scene/looks/motion.hpp"
#include "scene/looks/palette.hpp"
#include "scene/looks/single_clip.hpp"
#include "scene/looks/sparks.hpp"

namespace qx {
namespace {

using namespace looks;
using namespace looks::palette;
using enum Channel;

/// From a tower's origin to where its shots leave it.
constexpr Vec2 kCrystal{0, 0.26F};
constexpr Vec2 kCoil{0, 0.34F};

/// Shells and darts land half a cell under the mob's centre, which is below its feet.
constexpr Vec2 kAboveLanding{0, 0.3F};

const balance::Tower& towerOf(std::string_view color) {
    return *std::find_if(balance::kTowers.begin(), balance::kTowers.end(),
                         [color](const balance::Tower& tower) { return tower.color == color; });
}

void dressShell(Object& shot, std::string_view drawing, Color trail) {
    const Sparks wake = Sparks(shot).stream();
    wake.layer("fx-dot", {.burst = 60,
                          .life = 0.26F,
                          .size = 0.26F,
                          .endScale = 0.1F,
                          .colors = {trail.withAlpha(0.75F)},
                          .fadeOut = 0.8F});
    wake.twinkles(14, 0.15F, {kWhite, trail}).size = {0.14F, 0.28F};
    ParticleSettings& smoke = Sparks(shot).puffs(4, 0.25F, 0.36F);
    smoke.trail = true;
    shot.addChild("shell").add<SpriteRenderer>(shot.engine().sprite(drawing));
    addClip(shot, Motion::loop("shell in flight", 0.6F).spin("shell", -360));
}

void dressDart(Object& shot) {
    Object& dart = shot.addChild("dart");
    dart.add<SpriteRenderer>(shot.engine().sprite("shot-dart"));
    shot.add<Aim>([&dart](Vec2, Vec2 target) { dart.transform.localRotation = angleOf(target) - 90; });
    // It stays for a moment after it has struck.
    addClip(shot, Motion::once("dart in flight", 0.3F).keys("dart", Opacity, {{0.16F, 1}, {0.26F, 0}}));
}

void dressBeam(Object& shot) {
    Engine& engine = shot.engine();
    auto& beam = shot.addChild("beam").add<LineRenderer>(engine.sprite("fx-beam-red"), 0.26F);
    Object& source = shot.addChild("source");
    source.add<SpriteRenderer>(engine.sprite("fx-spark"));
    Object& tip = shot.addChild("tip");
    tip.transform.localScale = Vec2(0.7F);
    tip.add<SpriteRenderer>(engine.sprite("fx-burst")).color = kRed;
    tip.addChild().add<SpriteRenderer>(engine.sprite("fx-spark"));

    shot.add<Aim>([&shot, &beam, &source, &tip](Vec2 tower, Vec2 target) {
        // The shot is turned towards its target, but the crystal stays above the tower.
        const Vec2 crystal = tower + Affine::from({}, -shot.transform.localRotation, Vec2(1)).vector(kCrystal);
        // It stops short of the face.
        const Vec2 end = target - normalized(target - crystal) * 0.24F;
        beam.points = {crystal, end};
        source.transform.localPosition = crystal;
        tip.transform.localPosition = end;
    });
    const float time = towerOf(color_id::kRed).fireRate;
    Motion burn = Motion::once("beam burning", time);
    burn.keys("", Opacity, {{0, 0.3F}, {0.06F, 1}, {time - 0.12F, 1}, {time, 0.2F}}).swing("beam", Opacity, -0.15F, 6);
    addClip(shot, burn.swing("source", Scale, 0.25F, 5).swing("tip", Scale, 0.2F, 6).spin("tip", 180));
}

void dressVolley(Object& shot) {
    constexpr float kFlight = 0.2F;
    constexpr float kBarrel = 0.4F;
    Object& muzzle = shot.addChild("muzzle");
    ParticleSettings& rounds = Sparks(muzzle).layer("shot-pellet", {.burst = 1,
                                                                    .rate = 26,
                                                                    .duration = 0.1F,
                                                                    .life = kFlight,
                                                                    .size = 0.62F,
                                                                    .faceVelocity = true,
                                                                    .fadeOut = 0.1F});
    Sparks(muzzle).puffs(3, 0.2F, 0.28F);
    Sparks(muzzle).bang(0.55F);
    shot.add<Aim>([&muzzle, &rounds](Vec2 tower, Vec2 target) {
        const Vec2 mouth = tower + normalized(target - tower) * kBarrel + Vec2(0, 0.12F);
        muzzle.transform.localPosition = mouth;
        rounds.angle = {angleOf(target - mouth) - 2, angleOf(target - mouth) + 2};
        rounds.speed = distance(mouth, target) / kFlight;
    });
}

void dressPeal(Object& shot) {
    const float size = 2.F * static_cast<float>(towerOf(color_id::kGreen).fireRadius);
    const Sparks bell = Sparks(shot).at({0, -0.2F});
    bell.ring(size * 1.1F, kGreen.withAlpha(0.9F), 0.6F);
    bell.after(0.1F).ring(size * 0.85F, kMint.withAlpha(0.8F), 0.55F);
    bell.layer("fx-note", {.burst = 3,
                           .life = 0.7F,
                           .radius = 0.4F,
                           .angle = {20, 160},
                           .speed = {1.4F, 2.2F},
                           .drag = 3,
                           .size = 0.3F,
                           .startScale = 0.2F,
                           .rotation = {-20, 20}});
}

LineRenderer& addLightning(Object& shot, std::string_view drawing) {
    auto& bolt = shot.add<LineRenderer>(shot.engine().sprite(drawing), 0.32F);
    bolt.jitter = 0.2F;
    bolt.kinkLength = 0.42F;
    addClip(shot, Motion::once("lightning", 0.42F)
                      .keys("", Opacity, {{0, 1}, {0.1F, 0.6F}, {0.16F, 1}, {0.3F, 0.9F}, {0.42F, 0}}));
    return bolt;
}

/// The shot stands on its target and reaches back to the coil.
void dressSpark(Object& shot) {
    LineRenderer& bolt = addLightning(shot, "fx-beam-yellow");
    bolt._rnd = shot.engine().effectsRandom().real(0, 10);
    Object& source = shot.addChild("source");
    Sparks(source).glow(1.3F, kCream);
    shot.add<Aim>([&bolt, &source](Vec2 tower, Vec2 target) {
        bolt.points = {tower + kCoil, target};
        source.transform.localPosition = tower + kCoil;
    });
}

/// The bolt starts from a spark high above the super tower, which a short one feeds from the orb.
void dressStorm(Object& shot) {
    constexpr float kDownToOrb = 0.41F;  // Of the way from the shot to the tower.
    addLightning(shot, "fx-beam-ice").width = 0.28F;
    auto& feed = shot.addChild("feed").add<LineRenderer>(shot.engine().sprite("fx-beam-ice"), 0.22F);
    Sparks(shot.addChild("spark")).glow(1.3F, kIce);
    shot.add<Aim>([&feed](Vec2 tower, Vec2 /*target*/) { feed.points = {tower * kDownToOrb, Vec2(0)}; });
}

void blast(const Sparks& fx) {
    fx.glow(4.2F, kOrange, 0.5F);
    fx.ring(3.8F, kCream, 0.45F);
    fx.after(0.08F).puffs(9, 1.2F, 0.9F, {kSmoke, kStone}).life = {0.55F, 0.85F};
    fx.puffs(12, 1.05F, 1, {kOrange, kYellow, kRed});
    fx.streaks(14, 2, {kYellow, kWhite});
    fx.bang(2.6F);
}

void zap(const Sparks& fx, Color color) {
    fx.streaks(7, 0.7F, {color, kWhite});
    fx.flash(0.7F, color);
    fx.flash(0.42F);
}

}  // namespace

void dressShot(Object& shot, std::string_view color) {
    if (color == color_id::kRed) return dressBeam(shot);
    if (color == color_id::kGreen) return dressPeal(shot);
    if (color == color_id::kYellow) return dressSpark(shot);
    if (color == color_id::kPurple) return dressDart(shot);
    if (color == color_id::kGrey) return dressVolley(shot);
    if (color == color_id::kBlack) return dressShell(shot, "shot-moon", kLilac);
    if (color == color_id::kStar) return dressShell(shot, "shot-star", kYellow);
    if (color == booster_id::kSuperTower) return dressStorm(shot);
    if (color == ball_id::kYellow)
        addLightning(shot, "fx-beam-yellow").width = 0.66F;
    else
        dressShell(shot, "shot-shell", kIce);
}

void dressShotHit(Object& hit, std::string_view color) {
    const Sparks fx(hit);
    const Sparks raised = fx.at(kAboveLanding);
    if (color == color_id::kRed) {
        fx.streaks(8, 0.7F, {kRed, kYellow, kWhite});
    } else if (color == color_id::kGreen) {
        fx.ring(1.1F, kGreen, 0.35F);
        fx.twinkles(5, 0.5F, {kMint, kGreen});
    } else if (color == color_id::kYellow || color == ball_id::kYellow) {
        zap(fx, kYellow);
    } else if (color == booster_id::kSuperTower) {
        zap(fx, kBlue);
    } else if (color == color_id::kPurple) {
        // Also plays at the muzzle, once for every dart, so it is slight.
        fx.at({0, 0.1F}).streaks(4, 0.45F, {kPurple, kLilac});
        fx.at({0, 0.1F}).flash(0.42F, kLilac);
    } else if (color == color_id::kGrey) {
        raised.debris("fx-dot", 4, 0.09F, {kBrass, kWhite});
        raised.over({0.3F, 0.3F}).bang(0.55F);
    } else if (color == color_id::kBlack) {
        raised.ring(1.6F, kLilac);
        raised.puffs(6, 0.5F, 0.48F, {kNight, kStone});
        raised.twinkles(6, 0.8F, {kCream, kLilac});
        raised.flash(0.8F);
    } else if (color == color_id::kStar) {
        raised.glow(2.8F, kYellow.withAlpha(0.8F));
        fx.ring(3.2F, kCream, 0.5F);
        raised.debris("fx-star", 10, 0.32F, rainbow());
        raised.bang(1.5F);
    } else if (color == ball_id::kRed) {
        blast(fx);
    } else {
        raised.ring(1.4F, kIce);
        raised.puffs(5, 0.42F, 0.42F, {kIce, kWhite});
        raised.debris("fx-dot", 9, 0.16F, {kBlue, kIce});
        raised.flash(0.75F);
    }
}

}  // namespace qx
