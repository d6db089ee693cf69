#include "scene/looks/effect_looks.hpp"

#include <initializer_list>

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "scene/looks/mob_looks.hpp"
#include "scene/looks/motion.hpp"
#include "scene/looks/palette.hpp"
#include "scene/looks/sparks.hpp"

namespace qx {
namespace {

using namespace looks;
using namespace looks::palette;

/// Booster effects span the widest field.
constexpr float kFieldWidth = 6;

void mobDeath(const Sparks& atOnce) {
    atOnce.at({0, 0.45F}).debris("shot-star", 3, 0.5F);
    // The mob reels for a moment first.
    const Sparks fx = atOnce.after(kDefeatLength - 0.14F);
    fx.ring(1.7F, kWhite, 0.3F);
    fx.layer("fx-ghost", {.burst = 1,
                          .life = 0.95F,
                          .angle = {80, 100},
                          .speed = 1.3F,
                          .drag = 0.6F,
                          .size = 0.56F,
                          .startScale = 0.3F,
                          .rotation = {-10, 10},
                          .spin = {-20, 20},
                          .fadeOut = 0.45F});
    fx.over({0.3F, 0.3F}).puffs(11, 0.5F, 0.85F, {kWhite, kCream});
    fx.debris("fx-leaf", 4, 0.28F);
}

void bossDeath(const Sparks& fx) {
    fx.glow(2.6F, kPink, 0.5F);
    fx.ring(2.6F, kCream);
    fx.puffs(9, 0.75F, 0.8F, {kBerry, kPink, kCream}).life = {0.45F, 0.75F};
    fx.debris("fx-shard", 9, 0.36F, {kBerry, kTeal, kBrass});
    fx.bang(1.8F);
}

void blockBreak(const Sparks& fx) {
    fx.over({0.4F, 0.4F}).puffs(7, 0.45F, 0.52F, {kDust, kWhite});
    fx.tinted().over({0.4F, 0.4F}).debris("fx-shard", 11, 0.5F);
    fx.flash(1);
}

/// What greets a piece that has just come into being.
void birth(const Sparks& fx, const Sparks& colored, Color color) {
    colored.ring(2.4F, color, 0.45F);
    fx.after(0.06F).ring(1.8F, kWhite, 0.4F);
    colored.streaks(10, 1.6F, {color}).size = {0.55F, 0.8F};
    colored.debris("fx-star", 6, 0.28F, {color});
    fx.twinkles(9, 1.3F).radius = 0.4F;
    fx.glow(2.2F, kWhite, 0.16F);
}

/// The merged blocks rush together as bright tiles and the results, at `results`, burst out of the flash.
void merge(const Sparks& fx, bool tinted, std::initializer_list<Vec2> cells, std::initializer_list<Vec2> results) {
    const Sparks colored = tinted ? fx.tinted() : fx;
    const Color color = tinted ? kWhite : kBrass;
    for (const Vec2 cell : cells) {
        Vec2 goal = *results.begin();
        for (const Vec2 result : results)
            if (distance(cell, result) < distance(cell, goal)) goal = result;
        ParticleSettings tile{.burst = 1,
                              .life = kMergePull + 0.04F,
                              .angle = angleOf(goal - cell),
                              .speed = distance(cell, goal) / (kMergePull + 0.04F),
                              .size = 1.04F,
                              .endScale = 0.8F,
                              .colors = {color},
                              .fadeOut = 0.15F};
        colored.at(cell).layer("fx-tile", tile);
        tile.size = 0.8F;
        tile.colors = {kWhite.withAlpha(0.85F)};
        fx.at(cell).layer("fx-tile", tile);
        fx.at(cell).over({0.7F, 0.7F}).twinkles(3, 0.15F);
    }
    for (const Vec2 result : results)
        birth(fx.at(result).after(kMergePull), colored.at(result).after(kMergePull), color);
}

void lineFire(const Sparks& fx) {
    fx.glow(1.9F, kOrange.withAlpha(0.8F), 0.7F);
    fx.after(0.25F).over({0.5F, 0.4F}).puffs(2, 0.2F, 0.45F, {kSmoke.withAlpha(0.6F)}).gravity = {0, 8};
    ParticleSettings& flames = fx.at({0, -0.1F}).over({0.6F, 0.6F}).flames(3, 0.8F);
    flames.rate = 14;
    flames.duration = 0.4F;
    fx.debris("fx-dot", 3, 0.09F, {kYellow, kOrange});
}

AnimationSet flyingStarAnimations() {
    // It starts on a piece that has just been made, and springs up out of the way so that the piece is seen.
    Motion pop = Motion::once("Pop", 1);
    pop.keys("star", Channel::Scale, {{kMergePull, 0}, {0.4F, 0.9F, Ease::OutBack}});
    pop.keys("", Channel::Y, {{kMergePull, 0}, {0.35F, 125, Ease::OutCubic}, {0.6F, 125}, {1, 0}});
    return {.clips = {pop}, .initial = "Pop", .overlays = {Motion::loop("Spin", 1).spin("star", -360)}};
}

void starTrail(Object& object) {
    const Sparks wake = Sparks(object).stream().after(0.45F);
    wake.layer("fx-glow",
               {.burst = 40, .life = 0.3F, .size = 0.6F, .endScale = 0.2F, .colors = {kYellow}, .fadeOut = 0.9F});
    wake.twinkles(22, 0.2F, {kWhite, kYellow}).size = {0.14F, 0.3F};
    object.addChild("star").add<SpriteRenderer>(object.engine().sprite("shot-star"));
    object.add<Animator>(object.engine().shared("flying star", flyingStarAnimations));
}

ParticleSettings& risingArrows(const Sparks& fx, int count, float speed, Colors colors) {
    return fx.layer("fx-chevron", {.burst = 1,
                                   .rate = static_cast<float>(count) / 0.4F,
                                   .duration = 0.4F,
                                   .life = 0.55F,
                                   .angle = 90,
                                   .speed = speed,
                                   .size = 0.55F,
                                   .startScale = 0.4F,
                                   .colors = std::move(colors)});
}

void quickRefill(const Sparks& fx, Color color) {
    fx.glow(2.2F, color, 0.6F);
    fx.ring(2, color);
    risingArrows(fx, 3, 2.8F, {color});
    fx.twinkles(8, 0.9F, {kWhite, color});
}

void giftedBlock(const Sparks& fx, const Sparks& colored, const Colors& colors) {
    fx.rays(2.6F, kCream);
    colored.ring(2.1F, kWhite);
    colored.debris("fx-star", 12, 0.3F, colors);
    fx.twinkles(8, 0.9F);
}

/// Light that wells up from the whole queue row.
void surge(const Sparks& fx, Color color, const Colors& sparks) {
    fx.glow(2.4F, color, 0.8F).stretch = 3.6F;
    const Sparks row = fx.over({kFieldWidth, 0.4F});
    ParticleSettings& streaks = row.streaks(16, 4, sparks);
    streaks.angle = 90;
    streaks.size = {0.7F, 1.3F};
    streaks.life = {0.3F, 0.5F};
    streaks.rate = 50;
    streaks.duration = 0.5F;
    row.twinkles(26, 2.6F, sparks).angle = {70, 110};
}

void superColor(const Sparks& fx) {
    surge(fx, kWhite, rainbow());
    float delay = 0;
    for (const Color color : rainbow()) fx.after(delay += 0.05F).ring(8, color, 0.7F);
    ParticleSettings& confetti = fx.over({kFieldWidth, 0}).debris("fx-confetti", 40, 0.22F, rainbow());
    confetti.angle = {65, 115};
    confetti.speed = {6, 12};
    confetti.life = {1, 1.5F};
    confetti.tumble = 3;
}

void strongLine(const Sparks& fx) {
    fx.glow(2, kCream, 0.6F).stretch = 4;
    const Sparks row = fx.over({kFieldWidth, 0.3F});
    row.puffs(24, 0.6F, 0.8F, {kDust, kStone, kWhite}).life = {0.5F, 0.9F};
    row.debris("fx-shard", 22, 0.32F, {kStone, kBrass});
    row.twinkles(14, 0.9F);
}

void steam(const Sparks& fx, int count, float size) {
    ParticleSettings& puffs = fx.puffs(1, 0, size, {kWhite.withAlpha(0.9F)});
    puffs.rate = static_cast<float>(count) / 0.6F;
    puffs.duration = 0.6F;
    puffs.life = {0.7F, 1};
    puffs.angle = {78, 102};
    puffs.speed = {size * 3.5F, size * 5};
    puffs.drag = 2.5F;
    puffs.startScale = 0.3F;
    puffs.endScale = 1.4F;
    puffs.fadeOut = 0.6F;
}

}  // namespace

void dressEffect(Object& object, Effect effect) {
    const Sparks fx(object);
    switch (effect) {
        case Effect::MobDeath: return mobDeath(fx);
        case Effect::BossDeath: return bossDeath(fx);
        case Effect::BlockBreak: return blockBreak(fx);
        case Effect::BlockChips: fx.order(3).at({0, 0.25F}).debris("fx-shard", 5, 0.2F, {kCream, kStone}); return;
        case Effect::NewBlock: return birth(fx, fx, kYellow);
        case Effect::MergeRow3: return merge(fx, true, {{-1, 0}, {1, 0}, {0, 0}}, {{0, 0}});
        case Effect::MergeColumn3: return merge(fx, false, {{0, 1}, {0, -1}, {0, 0}}, {{0, 0}});
        case Effect::MergeSquare:
            return merge(fx.at({-0.5F, 0.5F}), true, {{1, -1}, {1, 0}, {0, -1}, {0, 0}}, {{0, 0}});
        case Effect::MergeRow4:
            return merge(fx.at({-1, -1}), true, {{-1, 0}, {2, 0}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}});
        case Effect::LineFire: return lineFire(fx);
        case Effect::JumpOpen:
            fx.over({0.6F, 0.5F}).puffs(7, 0.4F, 0.36F, {kDust});
            fx.over({0.6F, 0.2F}).streaks(5, 0.9F).angle = {75, 105};
            return;
        case Effect::StarTrail: return starTrail(object);
        case Effect::QueueBonus0: return quickRefill(fx, kIce);
        case Effect::QueueBonus1: return giftedBlock(fx, fx.tinted(), {});
        case Effect::QueueBonus2: return giftedBlock(fx, fx, rainbow());
        case Effect::QueueBonus3: return quickRefill(fx, kYellow);
        case Effect::BoosterLine:
            surge(fx, kTeal, {kWhite, kTeal, kYellow});
            risingArrows(fx.over({kFieldWidth, 0}), 14, 7, {kWhite, kCream});
            return;
        case Effect::BoosterStrongLine: return strongLine(fx);
        case Effect::BoosterSuperColor: return superColor(fx);
        case Effect::BoosterSuperTower:
            fx.rays(7, kIce, 0.9F);
            fx.ring(9, kIce, 0.6F);
            return surge(fx, kBlue, {kWhite, kIce, kBlue});
        case Effect::BoosterKillAll:
            fx.ring(22, kYellow.withAlpha(0.6F), 0.7F);
            surge(fx, kOrange, {kYellow, kOrange, kCream});
            fx.over({kFieldWidth, 0.4F}).flames(18, 1.2F);
            return;
        case Effect::Steam: return steam(fx, 5, 0.3F);
        case Effect::BigSteam: return steam(fx, 8, 0.5F);
    }
}

}  // namespace qx
