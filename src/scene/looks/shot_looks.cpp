/*
 * Gives shots and their hits their looks, built from child sprites, line renderers, particle
 * layers and single clips. dressShot picks a builder by the id of the tower, ball or booster.
 * Builders whose parts must point at or reach the target add an Aim, whose callback places those
 * parts from the tower and target positions it is given. dressShotHit only layers particles on the
 * hit object. In both, an id that matches no branch gets the icy shell look.
 */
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
constexpr Vec2 kCrystal{0, 0.26f};
constexpr Vec2 kCoil{0, 0.34f};

/// Shells and darts land half a cell under the mob's centre, which is below its feet.
constexpr Vec2 kAboveLanding{0, 0.3f};

// The colour must be in kTowers, because the search result is dereferenced directly. The callers
// pass fixed ids.
const balance::Tower& towerOf(std::string_view color) {
    return *std::find_if(balance::kTowers.begin(), balance::kTowers.end(),
                         [color](const balance::Tower& tower) { return tower.color == color; });
}

void dressShell(Object& shot, std::string_view drawing, Color trail) {
    // On a stream, `layer` turns the burst count into a rate, so the 60 here and the 14 twinkles
    // below are emission rates and not one-off counts.
    const Sparks wake = Sparks(shot).stream();
    wake.layer("fx-dot", {.burst = 60,
                          .life = 0.26f,
                          .size = 0.26f,
                          .endScale = 0.1f,
                          .colors = {trail.withAlpha(0.75f)},
                          .fadeOut = 0.8f});
    wake.twinkles(14, 0.15f, {kWhite, trail}).size = {0.14f, 0.28f};
    // These puffs come from a plain Sparks, so they are a single burst of four. Only `trail` is
    // switched on, through the reference to the settings of the particle system just added.
    ParticleSettings& smoke = Sparks(shot).puffs(4, 0.25f, 0.36f);
    smoke.trail = true;
    shot.addChild("shell").add<SpriteRenderer>(shot.engine().sprite(drawing));
    // Every shell shares this clip by name, which works because the turn is the same whatever the
    // drawing. The child must be called "shell" for the track to find it.
    addClip(shot, Motion::loop("shell in flight", 0.6f).spin("shell", -360));
}

void dressDart(Object& shot) {
    Object& dart = shot.addChild("dart");
    dart.add<SpriteRenderer>(shot.engine().sprite("shot-dart"));
    // The drawing points up when unturned, hence the 90 degrees: a target straight to the right
    // has angle 0 and turns the dart by -90. The callback keeps a reference to the child, which
    // must therefore live as long as the Aim.
    shot.add<Aim>([&dart](Vec2, Vec2 target) { dart.transform.localRotation = angleOf(target) - 90; });
    // It stays for a moment after it has struck.
    addClip(shot, Motion::once("dart in flight", 0.3f).keys("dart", Opacity, {{0.16f, 1}, {0.26f, 0}}));
}

void dressBeam(Object& shot) {
    Engine& engine = shot.engine();
    auto& beam = shot.addChild("beam").add<LineRenderer>(engine.sprite("fx-beam-red"), 0.26f);
    Object& source = shot.addChild("source");
    source.add<SpriteRenderer>(engine.sprite("fx-spark"));
    Object& tip = shot.addChild("tip");
    tip.transform.localScale = Vec2(0.7f);
    tip.add<SpriteRenderer>(engine.sprite("fx-burst")).color = kRed;
    tip.addChild().add<SpriteRenderer>(engine.sprite("fx-spark"));

    // Positions here are relative to the shot, so the crystal's upright offset is turned back by
    // the shot's own rotation. With the shot turned by 90 degrees, (0, 0.26) becomes (0.26, 0),
    // which the shot's rotation makes point up again.
    shot.add<Aim>([&shot, &beam, &source, &tip](Vec2 tower, Vec2 target) {
        // The shot is turned towards its target, but the crystal stays above the tower.
        const Vec2 crystal = tower + Affine::from({}, -shot.transform.localRotation, Vec2(1)).vector(kCrystal);
        // It stops short of the face.
        const Vec2 end = target - normalized(target - crystal) * 0.24f;
        beam.points = {crystal, end};
        source.transform.localPosition = crystal;
        tip.transform.localPosition = end;
    });
    // The clip lasts one fireRate, so the beam burns for that whole interval. It must exceed 0.18,
    // or the key at `time - 0.12` would come before the one at 0.06.
    const float time = towerOf(color_id::kRed).fireRate;
    Motion burn = Motion::once("beam burning", time);
    // The first track fades the whole shot in and out, while the swing makes the beam alone
    // flicker. The negative amount dims it first, to 0.85.
    burn.keys("", Opacity, {{0, 0.3f}, {0.06f, 1}, {time - 0.12f, 1}, {time, 0.2f}}).swing("beam", Opacity, -0.15f, 6);
    addClip(shot, burn.swing("source", Scale, 0.25f, 5).swing("tip", Scale, 0.2f, 6).spin("tip", 180));
}

void dressVolley(Object& shot) {
    constexpr float kFlight = 0.2f;
    constexpr float kBarrel = 0.4f;
    Object& muzzle = shot.addChild("muzzle");
    // One pellet leaves at once and the rate adds two or three more over 0.1 seconds. As the rate
    // is not 0, `layer` keeps the duration.
    ParticleSettings& rounds = Sparks(muzzle).layer("shot-pellet", {.burst = 1,
                                                                    .rate = 26,
                                                                    .duration = 0.1f,
                                                                    .life = kFlight,
                                                                    .size = 0.62f,
                                                                    .faceVelocity = true,
                                                                    .fadeOut = 0.1f});
    Sparks(muzzle).puffs(3, 0.2f, 0.28f);
    Sparks(muzzle).bang(0.55f);
    shot.add<Aim>([&muzzle, &rounds](Vec2 tower, Vec2 target) {
        const Vec2 mouth = tower + normalized(target - tower) * kBarrel + Vec2(0, 0.12f);
        muzzle.transform.localPosition = mouth;
        // Both angle and speed start from the mouth, not the tower, so the pellets head for the
        // target itself, within 2 degrees to either side.
        rounds.angle = {angleOf(target - mouth) - 2, angleOf(target - mouth) + 2};
        // Pellets cover the distance in exactly their lifetime and vanish on arrival: a target 3
        // cells away gives a speed of 15 for 0.2 seconds.
        rounds.speed = distance(mouth, target) / kFlight;
    });
}

void dressPeal(Object& shot) {
    // The diameter of the tower's range, so the rings show how far it reaches. With a radius of 2
    // the first ring grows to 4.4 cells across and the second, a moment later, to 3.4.
    const float size = 2.f * static_cast<float>(towerOf(color_id::kGreen).fireRadius);
    const Sparks bell = Sparks(shot).at({0, -0.2f});
    bell.ring(size * 1.1f, kGreen.withAlpha(0.9f), 0.6f);
    bell.after(0.1f).ring(size * 0.85f, kMint.withAlpha(0.8f), 0.55f);
    // The angles keep the notes going upwards, and the drag slows them soon after they leave.
    bell.layer("fx-note", {.burst = 3,
                           .life = 0.7f,
                           .radius = 0.4f,
                           .angle = {20, 160},
                           .speed = {1.4f, 2.2f},
                           .drag = 3,
                           .size = 0.3f,
                           .startScale = 0.2f,
                           .rotation = {-20, 20}});
}

// Returns the renderer so that callers can set its points or change its width. The clip flickers
// and ends at opacity 0, and all bolts share it by name, so a different fade needs a different
// name.
LineRenderer& addLightning(Object& shot, std::string_view drawing) {
    auto& bolt = shot.add<LineRenderer>(shot.engine().sprite(drawing), 0.32f);
    bolt.jitter = 0.2f;
    bolt.kinkLength = 0.42f;
    addClip(shot, Motion::once("lightning", 0.42f)
                      .keys("", Opacity, {{0, 1}, {0.1f, 0.6f}, {0.16f, 1}, {0.3f, 0.9f}, {0.42f, 0}}));
    return bolt;
}

/// The shot stands on its target and reaches back to the coil.
void dressSpark(Object& shot) {
    LineRenderer& bolt = addLightning(shot, "fx-beam-yellow");
    bolt._rnd = shot.engine().effectsRandom().real(0, 10);
    Object& source = shot.addChild("source");
    Sparks(source).glow(1.3f, kCream);
    shot.add<Aim>([&bolt, &source](Vec2 tower, Vec2 target) {
        bolt.points = {tower + kCoil, target};
        source.transform.localPosition = tower + kCoil;
    });
}

/// The bolt starts from a spark high above the super tower, which a short one feeds from the orb.
void dressStorm(Object& shot) {
    // The tower's position is relative to the shot, which is at 0. A tower at (0, -5) puts the
    // feed's lower end at (0, -2.05). This callback sets the points of the feed only, not those of
    // the main bolt.
    constexpr float kDownToOrb = 0.41f;  // Of the way from the shot to the tower.
    addLightning(shot, "fx-beam-ice").width = 0.28f;
    auto& feed = shot.addChild("feed").add<LineRenderer>(shot.engine().sprite("fx-beam-ice"), 0.22f);
    Sparks(shot.addChild("spark")).glow(1.3f, kIce);
    shot.add<Aim>([&feed](Vec2 tower, Vec2 /*target*/) { feed.points = {tower * kDownToOrb, Vec2(0)}; });
}

void blast(const Sparks& fx) {
    fx.glow(4.2f, kOrange, 0.5f);
    fx.ring(3.8f, kCream, 0.45f);
    // The smoke follows the fire by 0.08 seconds, and its life is replaced after the layer is made
    // so that it outlasts the fiery puffs.
    fx.after(0.08f).puffs(9, 1.2f, 0.9f, {kSmoke, kStone}).life = {0.55f, 0.85f};
    fx.puffs(12, 1.05f, 1, {kOrange, kYellow, kRed});
    fx.streaks(14, 2, {kYellow, kWhite});
    fx.bang(2.6f);
}

// Has no ring or smoke, which keeps a lightning hit brief. Tower and ball bolts share it and
// differ only in colour.
void zap(const Sparks& fx, Color color) {
    fx.streaks(7, 0.7f, {color, kWhite});
    fx.flash(0.7f, color);
    fx.flash(0.42f);
}

}  // namespace

// Tower, ball and booster ids are compared in turn and the first match wins. The red ball has no
// branch here, so it flies as the icy shell, though its hit is a blast of its own.
void dressShot(Object& shot, std::string_view color) {
    if (color == color_id::kRed) return dressBeam(shot);
    if (color == color_id::kGreen) return dressPeal(shot);
    if (color == color_id::kYellow) return dressSpark(shot);
    if (color == color_id::kPurple) return dressDart(shot);
    if (color == color_id::kGrey) return dressVolley(shot);
    if (color == color_id::kBlack) return dressShell(shot, "shot-moon", kLilac);
    if (color == color_id::kStar) return dressShell(shot, "shot-star", kYellow);
    if (color == booster_id::kSuperTower) return dressStorm(shot);
    // A tower's yellow and a ball's yellow are separate ids. The ball's bolt is about twice as
    // wide, 0.66 against 0.32, and gets no source glow.
    if (color == ball_id::kYellow)
        addLightning(shot, "fx-beam-yellow").width = 0.66f;
    else
        dressShell(shot, "shot-shell", kIce);
}

void dressShotHit(Object& hit, std::string_view color) {
    const Sparks fx(hit);
    // `fx` plays at the hit's origin and `raised` 0.3 higher. Choose by where the shot lands:
    // beams and bolts end on their target, shells below the mob's centre.
    const Sparks raised = fx.at(kAboveLanding);
    if (color == color_id::kRed) {
        fx.streaks(8, 0.7f, {kRed, kYellow, kWhite});
    } else if (color == color_id::kGreen) {
        fx.ring(1.1f, kGreen, 0.35f);
        fx.twinkles(5, 0.5f, {kMint, kGreen});
    } else if (color == color_id::kYellow || color == ball_id::kYellow) {
        zap(fx, kYellow);
    } else if (color == booster_id::kSuperTower) {
        zap(fx, kBlue);
    } else if (color == color_id::kPurple) {
        // Also plays at the muzzle, once for every dart, so it is slight.
        fx.at({0, 0.1f}).streaks(4, 0.45f, {kPurple, kLilac});
        fx.at({0, 0.1f}).flash(0.42f, kLilac);
    } else if (color == color_id::kGrey) {
        raised.debris("fx-dot", 4, 0.09f, {kBrass, kWhite});
        raised.over({0.3f, 0.3f}).bang(0.55f);
    } else if (color == color_id::kBlack) {
        raised.ring(1.6f, kLilac);
        raised.puffs(6, 0.5f, 0.48f, {kNight, kStone});
        raised.twinkles(6, 0.8f, {kCream, kLilac});
        raised.flash(0.8f);
    } else if (color == color_id::kStar) {
        raised.glow(2.8f, kYellow.withAlpha(0.8f));
        // The ring stays at the origin while the star's other layers are raised, so it spreads
        // from where the shell landed.
        fx.ring(3.2f, kCream, 0.5f);
        raised.debris("fx-star", 10, 0.32f, rainbow());
        raised.bang(1.5f);
    } else if (color == ball_id::kRed) {
        blast(fx);
    } else {
        raised.ring(1.4f, kIce);
        raised.puffs(5, 0.42f, 0.42f, {kIce, kWhite});
        raised.debris("fx-dot", 9, 0.16f, {kBlue, kIce});
        raised.flash(0.75f);
    }
}

}  // namespace qx
