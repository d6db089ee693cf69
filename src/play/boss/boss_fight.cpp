/*
 * Runs a boss level from the drawing of the path to the boss's end. PrepareBoss makes the path,
 * countDown shows the remaining ticks on a bar, arrive puts the boss on the path's first cell, and
 * moveBoss walks it until it dies or reaches the end, which loses the level. Both ends and a
 * restart go through dismiss, which frees the cells and resets the handles. The cells marked as
 * Boss in the field are the record of where the body stands, and both the death mobs and the
 * clearing rely on them.
 */
#include "play/boss/boss_fight.hpp"

#include <algorithm>
#include <string>

#include "audio/sound_ids.hpp"
#include "platform/engine.hpp"
#include "platform/view/camera.hpp"
#include "platform/view/graphic.hpp"
#include "play/boss/boss_walk.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/actor_animation.hpp"
#include "play/mobs/mob_spawner.hpp"
#include "play/mobs/mobs.hpp"

namespace qx {
namespace {

/// A longer countdown runs unseen and unheard until it gets here.
constexpr int kCountdownShownFrom = 20;
constexpr float kBossScale = 1.25f;
/// On a tall screen its body is in view from the start, so it fades in.
constexpr float kFadeInTime = 0.4f;
constexpr float kLoseWindowDelay = 1.5f;

// From 6 up the sound stays the same; below that two take turns, so 5 plays kClock1 and 4 plays
// kClock0.
std::string_view tickSound(int left) {
    if (left >= 6) return sound_id::kClock2;
    return left % 2 == 1 ? sound_id::kClock1 : sound_id::kClock0;
}

}  // namespace

// The step is not checked and must lie within the path. In a path cell y is the row and x the
// column, hence the swapped order; step 0 has row -1, just above the field.
Vec2 BossFight::pathPosition(int step) const {
    const gameFieldItem& cell = bossPathArray[static_cast<std::size_t>(step)];
    return level_.geometry().returnPosition(cell.y, cell.x);
}

void BossFight::PrepareBoss() {
    Engine& engine = level_.engine();
    engine.log("PrepareBoss path");
    const Field& field = level_.field();
    bossPathArray = makeBossPath(field.fieldNoLenX(), field.fieldNoLenY(), bossETS.bossPathLength, engine.random());
    layPathMarks(level_.tiles(), bossPathArray, engine.effectsRandom());
    // Laying the marks makes them clear and picks their sprites, so it has to come before the
    // first flash, which only fades what is there.
    ShowBossPath();
    engine.log("bossPathArray.Length=" + std::to_string(bossPathArray.size()));
}

void BossFight::ShowBossPath() {
    flashPath(level_.tiles(), bossPathArray, showBossPathOptions_);
    showBossPathOptions_ = showBossPathOptions_ == PathFlash::Arrows ? PathFlash::Marks : PathFlash::Arrows;
}

void BossFight::countDown(int left) {
    if (!bossHpBarInst) {
        // A countdown from 25 passes here without a bar until 20, the first number shown.
        if (left > kCountdownShownFrom) return;
        addHpBar();
    }
    std::string text = std::to_string(left);
    // Two digits always, also when the bar comes up late in the countdown, as after a continue.
    if (left <= 9) text.insert(text.begin(), '0');
    bossHpBarInst->UpdateText(text);
    level_.playSound(tickSound(left));
}

void BossFight::addHpBar() {
    const FieldGeometry& geometry = level_.geometry();
    const Vec2 position(0, geometry.camHalfHeight - 1.35f * geometry.fieldBlockSize);
    bossHpBarInst = level_.object().instantiate(level_.templates().combat.bossHpBar, position).get<HpBarControll>();
    bossHpBarInst->Init();
}

void BossFight::arrive() {
    Object& body = level_.spawn(level_.templates().combat.bossInst, pathPosition(0));
    body.transform.localScale *= kBossScale;
    body.color = kClear;
    tween::fade(body, 1, kFadeInTime);
    boss_ = body.get<Boss>();
    boss_->setMaxLife(bossETS.maxHp);

    level_.depth().SortBlocks();
    const auto& bones = boss_->bonesPositions.bones;
    // The blocks are sorted first, then the bones take their depth numbers from tail to head, so
    // the head gets the last one.
    for (auto bone = bones.rbegin(); bone != bones.rend(); ++bone)
        (*bone)->sortingGroup()->sorting = {SortingLayer::Blocks, level_.depth().next()};

    // The countdown may have ended without ever showing a bar, and GoPlay needs one.
    if (!bossHpBarInst) addHpBar();
    bossHpBarInst->GoPlay();
    level_.playSound(sound_id::kWind);
}

// Needs a boss on the field, so it may run only between arrive and dismiss. A false from advance
// means that the path is used up.
void BossFight::moveBoss(float deltaTime) {
    // A mob may have lost the level earlier in this frame.
    if (!BossWalk(level_, *boss_).advance(deltaTime) && !level_.gameEnded) reachEnd();
}

void BossFight::reachEnd() {
    level_.lose(kLoseWindowDelay);
    tween::shakePosition(level_.engine().camera(), {.duration = 1.5f, .strength = 0.7f}).delay(0.5f);
    // Cells and bar go at once, but the body stays for half a second, until the camera starts to
    // shake.
    dismiss(0.5f);
}

void BossFight::OnBossDied() {
    for (const Handle<BgTile>& tile : level_.tiles().jumpBlockArr)
        if (tile->opened) tile->DoClose();
    resetArrows(level_.tiles());
    level_.spawner().enemiesCount = 0;
    // The mobs are placed by looking for Boss cells, so this must come before dismiss clears them.
    addDeathMobs();
    isBoss = false;
    dismiss(0);
}

void BossFight::addDeathMobs() {
    const CombatTemplates& templates = level_.templates().combat;
    const auto kind = std::find_if(templates.enemiesToSpawn.begin(), templates.enemiesToSpawn.end(),
                                   [this](const enemiesSpawn& each) { return each.id == bossETS.bossDeathMobs; });
    // With no enemy of that id, the boss goes without leaving mobs or explosions.
    if (kind == templates.enemiesToSpawn.end()) return;

    const FieldGeometry& geometry = level_.geometry();
    // Picked once, so every cell of the body bursts in the same way. Without an effect the mobs
    // still appear, but silently.
    const Template effect = pickDieEffect(templates.avaliableBossDieEffects, level_.engine().effectsRandom());
    for (const gameFieldItem& cell : level_.field().gameField()) {
        if (cell.stat != CellStat::Boss) continue;
        const Vec2 position = geometry.returnPosition(cell.y, cell.x);
        Enemy& mob = level_.mobs().add(*kind, cell.y, cell.x, position);
        tween::punchScale(mob.transform(), Vec2(0.2f * geometry.savedScale), 0.3f, 1, 1);
        mob.ChangeAnimation(actor_animation::kWalk);
        if (!effect) continue;
        level_.spawn(effect, position);
        level_.playSound(sound_id::kExplosion);
    }
}

void BossFight::restart() {
    isBoss = true;
    dismiss(0);
    level_.spawner().enemiesCount = 1;
    // One short of the arrival turn: a boss due on turn 8 sets this to 7.
    level_.spawner().globalTurn = bossETS.startingFromTurn - 1;
}

// Works with the bar, the boss or both missing. The handles are reset at once even when the body
// lingers, so onField already returns null while it is still seen.
void BossFight::dismiss(float delay) {
    Field& field = level_.field();
    for (const gameFieldItem& cell : field.gameField())
        if (cell.stat == CellStat::Boss) field.clear(cell.y, cell.x);

    if (bossHpBarInst) bossHpBarInst->object().destroy();
    if (boss_ && delay > 0)
        boss_->object().destroy(delay);
    else if (boss_)
        boss_->object().destroy();
    bossHpBarInst = nullptr;
    boss_ = nullptr;
}

}  // namespace qx
