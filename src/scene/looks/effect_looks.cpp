/*
 * Dresses an object with the particles of one effect. dressEffect wraps the object in a Sparks and
 * passes it to a builder, which derives variants by place, area, delay or tint and adds layers to
 * them. Deriving leaves the original as it was, so delays and positions count from the builder's
 * own starting point. Layer calls return settings that are often adjusted afterwards. Merges,
 * births and the flying star share kMergePull, and the mob's death follows kDefeatLength, so
 * changing either constant moves several effects together.
 */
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
    atOnce.at({0, 0.45f}).debris("shot-star", 3, 0.5f);
    // The mob reels for a moment first.
    const Sparks fx = atOnce.after(kDefeatLength - 0.14f);
    fx.ring(1.7f, kWhite, 0.3f);
    fx.layer("fx-ghost", {.burst = 1,
                          .life = 0.95f,
                          .angle = {80, 100},
                          .speed = 1.3f,
                          .drag = 0.6f,
                          .size = 0.56f,
                          .startScale = 0.3f,
                          .rotation = {-10, 10},
                          .spin = {-20, 20},
                          .fadeOut = 0.45f});
    fx.over({0.3f, 0.3f}).puffs(11, 0.5f, 0.85f, {kWhite, kCream});
    fx.debris("fx-leaf", 4, 0.28f);
}

void bossDeath(const Sparks& fx) {
    fx.glow(2.6f, kPink, 0.5f);
    fx.ring(2.6f, kCream);
    fx.puffs(9, 0.75f, 0.8f, {kBerry, kPink, kCream}).life = {0.45f, 0.75f};
    fx.debris("fx-shard", 9, 0.36f, {kBerry, kTeal, kBrass});
    fx.bang(1.8f);
}

void blockBreak(const Sparks& fx) {
    fx.over({0.4f, 0.4f}).puffs(7, 0.45f, 0.52f, {kDust, kWhite});
    // The shards take the block's colour, while the dust and the flash keep their own.
    fx.tinted().over({0.4f, 0.4f}).debris("fx-shard", 11, 0.5f);
    fx.flash(1);
}

/// What greets a piece that has just come into being.
void birth(const Sparks& fx, const Sparks& colored, Color color) {
    colored.ring(2.4f, color, 0.45f);
    fx.after(0.06f).ring(1.8f, kWhite, 0.4f);
    colored.streaks(10, 1.6f, {color}).size = {0.55f, 0.8f};
    colored.debris("fx-star", 6, 0.28f, {color});
    fx.twinkles(9, 1.3f).radius = 0.4f;
    fx.glow(2.2f, kWhite, 0.16f);
}

/// The merged blocks rush together as bright tiles and the results, at `results`, burst out of the flash.
void merge(const Sparks& fx, bool tinted, std::initializer_list<Vec2> cells, std::initializer_list<Vec2> results) {
    const Sparks colored = tinted ? fx.tinted() : fx;
    // Tinted tiles are white because their colour is to come from the block; untinted ones are
    // brass.
    const Color color = tinted ? kWhite : kBrass;
    for (const Vec2 cell : cells) {
        // Each cell flies to its nearest result, and a tie keeps the earlier one. In MergeRow4 the
        // cell at -1 goes to 0 and the cell at 2 goes to 1. `results` must not be empty, as its
        // first entry is read unconditionally.
        Vec2 goal = *results.begin();
        for (const Vec2 result : results)
            if (distance(cell, result) < distance(cell, goal)) goal = result;
        ParticleSettings tile{.burst = 1,
                              .life = kMergePull + 0.04f,
                              .angle = angleOf(goal - cell),
                              .speed = distance(cell, goal) / (kMergePull + 0.04f),
                              .size = 1.04f,
                              .endScale = 0.8f,
                              .colors = {color},
                              .fadeOut = 0.15f};
        colored.at(cell).layer("fx-tile", tile);
        // The same flight again with a smaller, nearly white tile that is never tinted, which
        // gives the coloured one a bright core.
        tile.size = 0.8f;
        tile.colors = {kWhite.withAlpha(0.85f)};
        fx.at(cell).layer("fx-tile", tile);
        fx.at(cell).over({0.7f, 0.7f}).twinkles(3, 0.15f);
    }
    for (const Vec2 result : results)
        birth(fx.at(result).after(kMergePull), colored.at(result).after(kMergePull), color);
}

void lineFire(const Sparks& fx) {
    fx.glow(1.9f, kOrange.withAlpha(0.8f), 0.7f);
    fx.after(0.25f).over({0.5f, 0.4f}).puffs(2, 0.2f, 0.45f, {kSmoke.withAlpha(0.6f)}).gravity = {0, 8};
    ParticleSettings& flames = fx.at({0, -0.1f}).over({0.6f, 0.6f}).flames(3, 0.8f);
    // On top of the first flames, 14 a second for 0.4 s adds five or six more, so the fire burns
    // on instead of flashing once.
    flames.rate = 14;
    flames.duration = 0.4f;
    fx.debris("fx-dot", 3, 0.09f, {kYellow, kOrange});
}

AnimationSet flyingStarAnimations() {
    // It starts on a piece that has just been made, and springs up out of the way so that the piece is seen.
    Motion pop = Motion::once("Pop", 1);
    pop.keys("star", Channel::Scale, {{kMergePull, 0}, {0.4f, 0.9f, Ease::OutBack}});
    // The star waits until kMergePull, rises by 0.35 s, hovers until 0.6 s and is back at 0 when
    // the clip ends. kMergePull has to stay below 0.35 to keep the keys in order. The spin is an
    // overlay because it goes on after this clip.
    pop.keys("", Channel::Y, {{kMergePull, 0}, {0.35f, 125, Ease::OutCubic}, {0.6f, 125}, {1, 0}});
    return {.clips = {pop}, .initial = "Pop", .overlays = {Motion::loop("Spin", 1).spin("star", -360)}};
}

void starTrail(Object& object) {
    // The trail waits until 0.45 s, just after the star has grown to its size at 0.4 s.
    const Sparks wake = Sparks(object).stream().after(0.45f);
    wake.layer("fx-glow",
               {.burst = 40, .life = 0.3f, .size = 0.6f, .endScale = 0.2f, .colors = {kYellow}, .fadeOut = 0.9f});
    wake.twinkles(22, 0.2f, {kWhite, kYellow}).size = {0.14f, 0.3f};
    object.addChild("star").add<SpriteRenderer>(object.engine().sprite("shot-star"));
    object.add<Animator>(object.engine().shared("flying star", flyingStarAnimations));
}

ParticleSettings& risingArrows(const Sparks& fx, int count, float speed, Colors colors) {
    return fx.layer("fx-chevron", {.burst = 1,
                                   .rate = static_cast<float>(count) / 0.4f,
                                   .duration = 0.4f,
                                   .life = 0.55f,
                                   .angle = 90,
                                   .speed = speed,
                                   .size = 0.55f,
                                   .startScale = 0.4f,
                                   .colors = std::move(colors)});
}

void quickRefill(const Sparks& fx, Color color) {
    fx.glow(2.2f, color, 0.6f);
    fx.ring(2, color);
    risingArrows(fx, 3, 2.8f, {color});
    fx.twinkles(8, 0.9f, {kWhite, color});
}

// QueueBonus1 passes tinted sparks and no colours, so the block sets the colour; QueueBonus2
// passes plain sparks and the rainbow.
void giftedBlock(const Sparks& fx, const Sparks& colored, const Colors& colors) {
    fx.rays(2.6f, kCream);
    colored.ring(2.1f, kWhite);
    colored.debris("fx-star", 12, 0.3f, colors);
    fx.twinkles(8, 0.9f);
}

/// Light that wells up from the whole queue row.
void surge(const Sparks& fx, Color color, const Colors& sparks) {
    fx.glow(2.4f, color, 0.8f).stretch = 3.6f;
    const Sparks row = fx.over({kFieldWidth, 0.4f});
    ParticleSettings& streaks = row.streaks(16, 4, sparks);
    streaks.angle = 90;
    streaks.size = {0.7f, 1.3f};
    streaks.life = {0.3f, 0.5f};
    // After the first 16 streaks, 50 a second for 0.5 s adds about 25 more, so the light keeps
    // welling up.
    streaks.rate = 50;
    streaks.duration = 0.5f;
    row.twinkles(26, 2.6f, sparks).angle = {70, 110};
}

void superColor(const Sparks& fx) {
    surge(fx, kWhite, rainbow());
    float delay = 0;
    // The delay grows by 0.05 s per ring, always counted from `fx`: the first ring starts at 0.05
    // s, the second at 0.1 s.
    for (const Color color : rainbow()) fx.after(delay += 0.05f).ring(8, color, 0.7f);
    ParticleSettings& confetti = fx.over({kFieldWidth, 0}).debris("fx-confetti", 40, 0.22f, rainbow());
    confetti.angle = {65, 115};
    confetti.speed = {6, 12};
    confetti.life = {1, 1.5f};
    confetti.tumble = 3;
}

void strongLine(const Sparks& fx) {
    fx.glow(2, kCream, 0.6f).stretch = 4;
    const Sparks row = fx.over({kFieldWidth, 0.3f});
    row.puffs(24, 0.6f, 0.8f, {kDust, kStone, kWhite}).life = {0.5f, 0.9f};
    row.debris("fx-shard", 22, 0.32f, {kStone, kBrass});
    row.twinkles(14, 0.9f);
}

void steam(const Sparks& fx, int count, float size) {
    ParticleSettings& puffs = fx.puffs(1, 0, size, {kWhite.withAlpha(0.9f)});
    // For 5 puffs this is about 8.3 a second over 0.6 s. The last one can live 1 s more and is
    // gone by 1.6 s, inside kEffectLength.
    puffs.rate = static_cast<float>(count) / 0.6f;
    puffs.duration = 0.6f;
    puffs.life = {0.7f, 1};
    puffs.angle = {78, 102};
    // Speed grows with size, so big steam keeps the shape of small steam: size 0.3 gives 1.05 to
    // 1.5, and 0.5 gives 1.75 to 2.5.
    puffs.speed = {size * 3.5f, size * 5};
    puffs.drag = 2.5f;
    puffs.startScale = 0.3f;
    puffs.endScale = 1.4f;
    puffs.fadeOut = 0.6f;
}

}  // namespace

void dressEffect(Object& object, Effect effect) {
    const Sparks fx(object);
    // There is no default, so a compiler that checks switches over enums can point out a new
    // effect without a case.
    switch (effect) {
        case Effect::MobDeath: return mobDeath(fx);
        case Effect::BossDeath: return bossDeath(fx);
        case Effect::BlockBreak: return blockBreak(fx);
        case Effect::BlockChips: fx.order(3).at({0, 0.25f}).debris("fx-shard", 5, 0.2f, {kCream, kStone}); return;
        case Effect::NewBlock: return birth(fx, fx, kYellow);
        case Effect::MergeRow3: return merge(fx, true, {{-1, 0}, {1, 0}, {0, 0}}, {{0, 0}});
        case Effect::MergeColumn3: return merge(fx, false, {{0, 1}, {0, -1}, {0, 0}}, {{0, 0}});
        case Effect::MergeSquare:
            // The shift makes the object stand at the centre of the square: the cells lie half a
            // cell from it on each side, and the result is the upper left one.
            return merge(fx.at({-0.5f, 0.5f}), true, {{1, -1}, {1, 0}, {0, -1}, {0, 0}}, {{0, 0}});
        case Effect::MergeRow4:
            // Seen from the object, the shift puts the cells at x = -2, 1, -1 and 0, one row down.
            // The two results are the middle cells, at -1 and 0.
            return merge(fx.at({-1, -1}), true, {{-1, 0}, {2, 0}, {0, 0}, {1, 0}}, {{0, 0}, {1, 0}});
        case Effect::LineFire: return lineFire(fx);
        case Effect::JumpOpen:
            fx.over({0.6f, 0.5f}).puffs(7, 0.4f, 0.36f, {kDust});
            fx.over({0.6f, 0.2f}).streaks(5, 0.9f).angle = {75, 105};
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
            fx.rays(7, kIce, 0.9f);
            fx.ring(9, kIce, 0.6f);
            return surge(fx, kBlue, {kWhite, kIce, kBlue});
        case Effect::BoosterKillAll:
            fx.ring(22, kYellow.withAlpha(0.6f), 0.7f);
            surge(fx, kOrange, {kYellow, kOrange, kCream});
            fx.over({kFieldWidth, 0.4f}).flames(18, 1.2f);
            return;
        case Effect::Steam: return steam(fx, 5, 0.3f);
        case Effect::BigSteam: return steam(fx, 8, 0.5f);
    }
}

}  // namespace qx
