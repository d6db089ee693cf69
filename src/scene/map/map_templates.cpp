/*
 * Makes the templates for the map's clouds, the pile of bonus coins and the bursting padlock. Each
 * maker gives the engine a name and a builder that dresses an object with pictures and, for the
 * pile and the padlock, with a clip from the helpers at the top. The clips reach their pictures by
 * object name alone, so a name set in a builder must match the one in the tracks. The clips and
 * particles here all run unscaled, which keeps the parts of one effect in step.
 */
#include "scene/map/map_templates.hpp"

#include <string>

#include "meta/map/bonus_coin.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "scene/looks/single_clip.hpp"
#include "scene/ui_kit/widgets.hpp"

namespace qx {
namespace {

/// Later coins lie on the earlier ones, and are picked first.
constexpr Vec2 kCoinSpots[kMostCoins]{{-40, 6},   {40, 10},  {-24, 46},  {30, 50}, {0, -6},
                                      {-84, -36}, {86, -32}, {-34, -48}, {36, -50}};

// Names both the coin object and its tracks, coin0 for the first, so that the two cannot drift
// apart.
std::string coinName(int index) {
    return "coin" + std::to_string(index);
}

Clip coinsFalling() {
    Clip fall{.name = "coins falling", .length = 2.6f};
    for (int i = 0; i < kMostCoins; ++i) {
        // Each has come to rest by the time that a pile ending with it may be picked.
        const float lands = 0.2f + 0.16f * static_cast<float>(i);
        // A fall lasts 0.3 s, but the first coin lands at 0.2 s and would have to start at -0.1 s.
        // It is held to 0 and falls faster; the second starts at 0.06 s.
        const float start = std::max(lands - 0.3f, 0.f);
        fall.tracks.push_back({coinName(i),
                               Channel::Y,
                               {{start, 380},
                                {lands, 0, Ease::InQuad},
                                {lands + 0.07f, 24, Ease::OutQuad},
                                {lands + 0.14f, 0, Ease::InQuad}}});
        fall.tracks.push_back({coinName(i), Channel::Opacity, {{start, 0}, {start + 0.08f, 1}}});
        // Narrowing to a fifth and back looks like a coin turning edge-on. The middle key comes
        // 0.1 s before landing, which is after the start even for the hurried first coin, so the
        // keys stay in order.
        fall.tracks.push_back({coinName(i), Channel::ScaleX, {{start, 1}, {lands - 0.1f, 0.2f}, {lands, 1}}});
    }
    return fall;
}

// In seconds. The clip, the sparks and the first flash all take their moment from here, so the
// rattle can be made longer or shorter in one place.
constexpr float kLockBursts = 0.4f;

Clip lockBreaking() {
    constexpr float kGone = 1.05f;
    Clip clip{.name = "lock breaking", .length = kGone};
    clip.tracks.push_back({"map-lock",
                           Channel::Rotation,
                           {{0, 0}, {0.07f, 10}, {0.15f, -13}, {0.23f, 16}, {0.31f, -18}, {kLockBursts, 0}}});
    clip.tracks.push_back({"lock", Channel::Scale, {{0, 1}, {kLockBursts, 1.4f}}});
    // The halves fly apart as mirror images, but not equally high: the shackle peaks at 0.7 + 0.3
    // = 1 and the body at 0.7 - 0.3 = 0.4.
    for (const auto& [part, side] : {std::pair{"shackle", 1.f}, {"body", -1.f}}) {
        clip.tracks.push_back({part, Channel::X, {{kLockBursts, 0}, {kGone, side * 1.1f, Ease::Linear}}});
        clip.tracks.push_back(
            {part,
             Channel::Y,
             {{kLockBursts, 0}, {0.62f, 0.7f + side * 0.3f, Ease::OutQuad}, {kGone, -1.1f, Ease::InQuad}}});
        clip.tracks.push_back({part, Channel::Rotation, {{kLockBursts, 0}, {kGone, side * -150, Ease::Linear}}});
        clip.tracks.push_back({part, Channel::Opacity, {{0.8f, 1}, {kGone, 0}}});
    }
    return clip;
}

}  // namespace

std::vector<Template> cloudTemplates(Engine& engine) {
    std::vector<Template> clouds;
    for (const std::string_view name : {"cloud", "cloud-long"})
        clouds.push_back(engine.makeTemplate(name, [picture = engine.sprite(name)](Object& cloud) {
            cloud.add<Image>(picture);
            // The layer shades a cloud's last image; a whole cloud in that shade would look like rain.
            Object& shade = kit::group(cloud, "shade", {10, -36});
            shade.color.a = 0.35f;
            // An image added after this plate would take the layer's shading in its place.
            kit::plate(shade, "map-glow", {}, {420, 150});
            cloud.drawBounds = cloud.transform.rect();
        }));
    return clouds;
}

// The builder keeps a reference to `screens`, which must therefore outlive the template and
// whatever is made from it.
Template coinDropTemplate(Engine& engine, MetaScreens& screens) {
    return engine.makeTemplate("bonusCoin", [&screens](Object& drop) {
        drop.transform.size = {240, 190};
        drop.touchTarget = true;
        auto& pile = drop.add<BonusCoin>(screens);
        Object& coins = drop.addChild("coins");
        for (int i = 0; i < kMostCoins; ++i) {
            Object& coin = kit::picture(coins, "map-coin", kCoinSpots[i], 88).object();
            coin.name = coinName(i);
            pile.coins.emplace_back(coin);
        }
        addClip(coins, coinsFalling()).unscaled = true;
    });
}

Template lockBreakTemplate(Engine& engine) {
    return engine.makeTemplate("lockUnlock", [](Object& effect) {
        Engine& engine = effect.engine();
        kit::cutOut(effect, "map-lock", {}, 0.8f).name = "lock";
        addClip(effect, lockBreaking()).unscaled = true;

        // The last sparks may live until 0.4 + 0.9 = 1.3 s, past the end of the clip at 1.05 s, so
        // an effect removed with its clip would lose them.
        ParticleSettings sparks{.sprites = {engine.sprite("glint"), engine.sprite("glint"), engine.sprite("map-star")},
                                .delay = kLockBursts,
                                .burst = 18,
                                .life = {0.5f, 0.9f},
                                .speed = {300, 720},
                                .drag = 3.5f,
                                .size = {26, 56},
                                .endScale = 0.3f,
                                .spin = {-200, 200},
                                .unscaled = true};
        effect.addChild("sparks").add<ParticleSystem>(sparks);
        // A second flash covers the moment at which the button changes its face.
        for (const float delay : {kLockBursts, 0.75f})
            effect.addChild("flash").add<ParticleSystem>(ParticleSettings{.sprites = {engine.sprite("map-glow")},
                                                                          .delay = delay,
                                                                          .burst = 1,
                                                                          .life = 0.45f,
                                                                          .size = 420,
                                                                          .startScale = 0.3f,
                                                                          .colors = {rgb(0xFFF3C0)},
                                                                          .fadeOut = 0.7f,
                                                                          .unscaled = true});
    });
}

}  // namespace qx
