/*
 * Schedules a level's whole opening in one pass: nothing here waits, and the steps are delayed
 * calls and tweens set up front. The signs come first and return the seconds that they take, which
 * become the start time for the lines, the start blocks and the jump tiles. The same sum puts off
 * the first mob and the first queue blocks, so a change to one duration moves what follows it.
 */
#include "play/staging/intro.hpp"

#include <algorithm>
#include <utility>

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/ui/label.hpp"
#include "play/blocks/ingame_shop_btn.hpp"
#include "play/field/bg_tile.hpp"
#include "play/level_parts.hpp"
#include "play/mobs/actor_animation.hpp"
#include "play/staging/bonus_ingame.hpp"

namespace qx {
namespace {

constexpr std::string_view kLevelText = "level";
constexpr std::string_view kBossLevelText = "bonusLevel";

/// What each part adds to the intro, in seconds.
constexpr float kParadeStep = 0.3f;
constexpr float kTitleTime = 1.5f;
constexpr float kBannerTime = 2.3f;
constexpr float kStartBlockStep = 0.2f;
constexpr float kJumpTileStep = 0.3f;
/// From the opening of the lines to the first thing that appears on them, and to the first queue blocks.
constexpr float kFieldLead = 0.75f;
constexpr float kQueueLead = 1.5f;

constexpr float kParadeWidth = 5;
constexpr float kParadeWidestSpacing = 2;

void after(Level& level, float delay, std::function<void()> action) {
    tween::delayedCall(level, delay, std::move(action));
}

std::string titleOf(const Level& level) {
    if (level.boss().isBoss) return game().GetText(kBossLevelText);
    const int number = progress().returnLevelOrderNumber(game().currentLevelNo);
    return game().GetText(kLevelText) + " " + std::to_string(number);
}

std::vector<Template> mobKinds(const Level& level) {
    std::vector<Template> kinds;
    // Keeps the order of first appearance: a schedule of A, B, A gives A, B.
    for (const enemiesSpawn& entry : level.spawner().enemiesToSpawnOnLevel)
        if (std::find(kinds.begin(), kinds.end(), entry.enemy) == kinds.end()) kinds.push_back(entry.enemy);
    return kinds;
}

// The swell and the attack animation start together; the mob goes back to standing two
// `attackRate`s later.
void lunge(Level& level, Enemy& mob, float delay) {
    tween::punchScale(mob.transform(), Vec2(0.65f), 0.5f, 0).delay(delay);
    tween::delayedCall(mob, delay,
                       [&level, &mob] { level.mobs().ChangeEnemyAnimation(mob, actor_animation::kAttack); });
    tween::delayedCall(mob, delay + 2 * mob.attackRate,
                       [&level, &mob] { level.mobs().ChangeEnemyAnimation(mob, actor_animation::kStay); });
}

/// Lines up one mob of each kind on the panel. Returns the time that they take to show off.
float parade(Level& level, Object& panel) {
    const std::vector<Template> kinds = mobKinds(level);
    const auto count = static_cast<float>(kinds.size());
    // Two kinds stand 2 apart; four would need 8, so they share the width at 1.25. An empty
    // schedule takes the second branch and never divides by zero.
    const float spacing = count * kParadeWidestSpacing > kParadeWidth ? kParadeWidth / count : kParadeWidestSpacing;
    // Picks the place within each group of three that lunges: a draw of 1 means the mobs at 1 and
    // 4, counted from 0.
    const auto lunger = static_cast<std::size_t>(level.engine().random().integer(0, 2));

    float addedTime = 0;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Made directly on the panel and not through `Mobs::add`, so it has no cell, is not in
        // `mobsArray` and does not count as a kill.
        Object& object = panel.instantiate(kinds[i]);
        const bool behind = i % 2 == 1;
        const float y = behind ? level.engine().effectsRandom().real(1.8f, 2.2f) : 2;
        // Centres the row: four mobs at spacing 1.25 stand at -1.875, -0.625, 0.625 and 1.875.
        object.transform.localPosition = {spacing * (static_cast<float>(i) + (1 - count) / 2), y};
        object.transform.localScale = Vec2(level.geometry().savedScale * 1.1f);
        object.sortingGroup()->sorting.order = behind ? 0 : 1;
        Enemy& mob = *object.get<Enemy>();
        if (mob.hpBar) mob.hpBar->setActive(false);

        const auto* animator = object.get<Animator>();
        if (i % 3 == lunger)
            lunge(level, mob, addedTime + 0.5f);
        else if (animator && animator->hasState(actor_animation::kStart))
            level.mobs().ChangeEnemyAnimation(mob, actor_animation::kStart);
        else
            continue;
        // Reached only by mobs that lunge or play a start animation. The others add no time, so
        // they leave no gap between the lunges.
        addedTime += kParadeStep;
    }
    return addedTime;
}

/// A sign swoops in over the field, stays, and leaves.
void presentSign(Object& sign, const FieldGeometry& geometry, float delay, float stay,
                 const std::function<void()>& onGone) {
    const float scale = geometry.savedScale;
    const float halfWidth = geometry.fieldBlockSize * static_cast<float>(geometry.fieldNoLenX) / 2;
    sign.transform.setPosition(sign.transform.position() + geometry.origin() + Vec2(halfWidth, 0));
    sign.transform.localScale = Vec2(scale * 1.4f);
    // The sign is gone at delay + 1.2 + stay + 0.25. The callback outlives this function, so it
    // copies `onGone`; the sign is held by reference and must last until then.
    tween::scale(sign.transform, scale, 1.2f).delay(delay).ease(Ease::OutBack).onComplete([=, &sign] {
        tween::scale(sign.transform, scale * 1.2f, 0.25f).delay(stay).ease(Ease::InBack).onComplete(onGone);
    });
}

/// Returns the time that the banner adds to the intro: none without a bonus, when it is never seen.
float presentBanner(Level& level, BonusIngame& banner, float at) {
    banner.object().setActive(false);
    tween::delayedCall(banner, at, [&level, &banner] { banner.SetupBonus(level.bonus); });
    presentSign(banner.object(), level.geometry(), at, 1, [&level, &banner] { banner.EndAnimation(level.screens()); });
    // The calls above are scheduled either way; without a bonus `SetupBonus` leaves the sign
    // inactive.
    if (level.bonus == bonus_id::kNone) return 0;
    after(level, at, [&level] { level.playSound(sound_id::kBonusIngame); });
    return kBannerTime;
}

/// The title, the parade and the bonus banner. Returns the time until the field may start to fill.
float presentSigns(Level& level) {
    const LevelScenery& scenery = level.scenery();
    // Without the panel the banner is skipped too, and the lines start at once.
    if (!scenery.pregame) return 0;

    Object& panel = *scenery.pregame;
    Label& title = *panel.find<Label>();
    title.setFont(progress().fontAsset);
    title.setText(titleOf(level));
    after(level, 1, [&level] { level.playSound(sound_id::kStartGame); });

    float addedTime = parade(level, panel) + kTitleTime;
    if (scenery.pregameBonus) addedTime += presentBanner(level, *scenery.pregameBonus, addedTime + 1.3f);
    // The panel is gone 1.55 s before `addedTime`, which leaves room for the banner. If the parade
    // takes 1.2, the banner starts at 4, `addedTime` is 5 and the panel is gone at 3.45.
    presentSign(panel, level.geometry(), 0, addedTime - 3, [&panel] { panel.setActive(false); });
    return addedTime;
}

void openLines(Level& level, float start) {
    Random& random = level.engine().random();
    for (int column = 0; column < level.field().fieldNoLenX(); ++column) {
        const lineOptions& line = level.field().line(column);
        // The latest line starts after 0.7 s, just before `kFieldLead` lets the first start block
        // appear.
        const float delay = start + (line.opened ? random.real(0, 0.5f) : random.real(0.3f, 0.7f));
        level.lines().activateLineWithDelay(column, line.stopAt, line.opened, delay);
    }
}

void placeStartBlocks(Level& level, float start) {
    float at = start;
    for (const startBlocksOptions& block : level.plan().startWithBlocks) {
        level.depth().next();
        // Holds the plan's entry by reference, so `startWithBlocks` must not change until the last
        // call has run.
        after(level, at, [&level, &block] {
            level.blocks().addNewBlock(block.x, block.y, block.block, level.depth().nextDeapth, false);
            if (block.doAnimation) level.blocks().addNewBlockAnimation(block.x, block.y);
        });
        // Halfway to the next block, so that each is sorted in before another comes.
        after(level, at + 0.1f, [&level] { level.depth().SortBlocks(); });
        at += kStartBlockStep;
    }
}

/// Every jump tile rises once, to show where it is.
void showJumpTiles(Level& level, float start) {
    const auto& tiles = level.tiles().jumpBlockArr;
    // The tiles rise one by one but sink together, 0.8 s after the last rise. With three tiles and
    // a start of 2 they rise at 2.3, 2.6 and 2.9 and sink at 3.7.
    const float sinkAt = start + kJumpTileStep * static_cast<float>(tiles.size()) + 0.8f;
    float riseAt = start;
    for (const Handle<BgTile>& tile : tiles) {
        tile->SaveSorting(level.geometry().fieldBlockSize);
        riseAt += kJumpTileStep;
        tween::delayedCall(*tile, riseAt, [tile] { tile->DoOpen(); });
        // A tile that starts the level open stays up.
        if (!tile->jumpOptions->startPositionOpened) tween::delayedCall(*tile, sinkAt, [tile] { tile->DoClose(); });
        level.spawner().nextSpawnTime += kJumpTileStep;
    }
}

}  // namespace

void playIntro(Level& level) {
    const float addedTime = presentSigns(level);
    const float blocksTime = kStartBlockStep * static_cast<float>(level.plan().startWithBlocks.size());
    openLines(level, addedTime);
    placeStartBlocks(level, addedTime + kFieldLead);
    showJumpTiles(level, addedTime + kFieldLead + blocksTime);

    // The last block comes one step short of `blocksTime`: five blocks give 1 - 0.2 = 0.8. With no
    // blocks the difference is negative, hence the floor at 0.
    const float ready = addedTime + std::max(blocksTime - kStartBlockStep, 0.f);
    // Added, not assigned, so that the delay from the jump tiles and the time set before stay in.
    level.spawner().nextSpawnTime += ready;
    level.scenery().boosterBox->ShowLock(true);
    level.queue().fill(ready + kQueueLead, false);
}

}  // namespace qx
