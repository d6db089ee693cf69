/*
 * Puts mobs on the field and takes them off, keeping the grid, `mobsArray` and the kill counter in
 * step. `add` writes one id into both the mob and its cell, which is how `at` gets from a cell to
 * a mob through `find`. Removal clears the grid and the array first; `addMobDieEffect` then counts
 * the kill, at once or after a delay.
 */
#include "play/mobs/mobs.hpp"

#include "audio/sound_ids.hpp"
#include "platform/engine.hpp"
#include "platform/view/graphic.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/level_screens.hpp"
#include "play/level_templates.hpp"
#include "play/mobs/actor_animation.hpp"
#include "play/mobs/mob_spawner.hpp"

namespace qx {
namespace {

/// By how much mobs of one kind differ in size, either way.
constexpr float kSizeSpread = 0.05f;
/// A mob that lingers dies this long before it vanishes, so that the puff covers it.
constexpr float kPuffLead = 0.1f;

}  // namespace

// A mob that lingers after `removeMob` has left the array already, so it is not found though it is
// still on screen.
Enemy* Mobs::find(int id) const {
    for (const Handle<Enemy>& mob : mobsArray)
        if (mob->id == id) return mob.get();
    return nullptr;
}

Enemy* Mobs::at(int row, int column) const {
    const gameFieldItem& cell = level_.field().at(row, column);
    return cell.holdsMob() ? find(cell.statID) : nullptr;
}

Enemy& Mobs::add(const enemiesSpawn& kind, int row, int column, Vec2 position) {
    Random& random = level_.engine().random();
    Object& object = level_.spawn(kind.enemy, position);
    // The factor lies around 1, between 0.95 and 1.05, and multiplies the scale that the template
    // came with.
    object.transform.localScale *= 1 + random.real(-kSizeSpread, kSizeSpread);
    object.sortingGroup()->sorting.layer = SortingLayer::Blocks;

    Enemy& mob = *object.get<Enemy>();
    // Set before `put`, which writes the same id into the cell.
    mob.id = level_.field().idCounter();
    mob.moveRate += random.real(0, mob.moveRateRandom);
    mob.moveTime += random.real(0, mob.moveTimeRandom);
    mob.attackRate += random.real(0, mob.attackRateRandom);
    mob.setMaxLife(kind.maxHp);

    level_.field().put(row, column, CellStat::Mob, mob.id);
    mobsArray.emplace_back(mob);
    level_.depth().SortBlocks();
    return mob;
}

void Mobs::removeMob(Enemy* mob, float delay) {
    if (!mob) return;
    level_.field().vacate(mob->id);
    std::erase(mobsArray, Handle<Enemy>(mob));
    if (delay > 0) {
        // With a delay of 0.5 the puff and the count come at 0.4, and the object goes at 0.5.
        tween::delayedCall(*mob, delay - kPuffLead, [this, mob] { addMobDieEffect(*mob); });
        mob->object().destroy(delay);
    } else {
        addMobDieEffect(*mob);
        mob->object().destroy();
    }
}

void Mobs::sweepAway(Enemy* mob) {
    if (!mob || mob->isDead) return;
    // No delay here: the kill must be counted before the decrement below takes it back, say from 7
    // to 8 and to 7 again. On a boss level it stays counted.
    removeMob(mob, 0);
    if (level_.plan().levelType == level_type::kBoss) return;
    level_.spawner().takeBack();
    level_.screens().UpdateEnemiesUi(--enemiesKilled, enemiesTotal);
}

void Mobs::addMobDieEffect(Enemy& mob) {
    tween::kill(mob.object());
    tween::kill(mob.transform());
    if (!mob.isDead) {
        mob.isDead = true;
        level_.screens().UpdateEnemiesUi(++enemiesKilled, enemiesTotal);
        if (mob.remains) {
            level_.spawn(mob.remains, mob.transform().position());
            // The object may stay for another `kPuffLead`, so it turns clear and only the remains
            // show.
            mob.object().color = kClear;
        }
    }
    const auto& effects = level_.templates().combat.avaliableEnemiesDieEffects;
    if (const Template effect = pickDieEffect(effects, level_.engine().effectsRandom()))
        level_.spawn(effect, mob.transform().position());
    level_.playSound(sound_id::kEnemy);
}

void Mobs::ChangeEnemyAnimation(Enemy& mob, std::string_view animation) {
    if (animation == actor_animation::kAttack) level_.depth().bringToFront(mob.object());
    mob.ChangeAnimation(animation);
}

void Mobs::stayAll() {
    for (const Handle<Enemy>& mob : mobsArray) mob->ChangeAnimationStay();
}

}  // namespace qx
