/*
 * Builds the fighting side of a world from the tables in balance. combatTemplates goes through the
 * mob table and lets mobKind make a template for each row, whose build function copies the row
 * into an Enemy with the world's factors applied; the boss, its bar and the effects are added
 * around that. armBlock works apart from this: it is called while a block is being built and finds
 * its values by the block's colour. World numbers index kWorlds through at(), which throws for a
 * number outside 0 to 2.
 */
#include "scene/level/combat_templates.hpp"

#include <string>

#include "platform/engine.hpp"
#include "platform/view/graphic.hpp"
#include "play/blocks/block.hpp"
#include "play/boss/boss.hpp"
#include "play/effects/self_destruct.hpp"
#include "play/mobs/enemy.hpp"
#include "scene/balance.hpp"
#include "scene/level/effect_templates.hpp"
#include "scene/level/health_bars.hpp"
#include "scene/looks/boss_looks.hpp"
#include "scene/looks/mob_looks.hpp"
#include "scene/looks/shot_looks.hpp"

namespace qx {
namespace {

/// Half a cell, at the boss's scale.
constexpr float kBoneGap = 0.4f;

constexpr std::pair<std::string_view, Effect> kBoosterEffects[]{
    {booster_id::kLine, Effect::BoosterLine},
    {booster_id::kStrongLine, Effect::BoosterStrongLine},
    {booster_id::kSuperColor, Effect::BoosterSuperColor},
    {booster_id::kSuperTower, Effect::BoosterSuperTower},
    {booster_id::kKillAll, Effect::BoosterKillAll},
};

void buildMob(Object& object, int number, const balance::Mob& values, const balance::World& world) {
    object.add<SortingGroup>(SortingLayer::Top);
    dressMob(object, number);

    Enemy& mob = object.add<Enemy>();
    // The factor scales the base time only, not the random part. In world 2 a radish steps every
    // 1.30 * 0.80 = 1.04 s plus up to 0.40 s, so a factor below 1 makes mobs quicker. Its damage
    // becomes 1.5 * 1.50 = 2.25.
    mob.moveRate = values.moveRate * world.mobMoveRate;
    mob.moveRateRandom = values.moveRateRandom;
    mob.moveTime = values.moveTime;
    mob.moveTimeRandom = values.moveTimeRandom;
    mob.attackRate = values.attackRate;
    mob.attackRateRandom = values.attackRateRandom;
    mob.attack = values.attack * world.mobAttack;
    mob.canMoveHalf = values.canMoveHalf;
    mob.moveLinearEase = values.moveLinearEase;
    mob.attackType = values.bomb ? attack_type::kBomb : attack_type::kBasic;
    mob.hpBar = addMobHpBar(object, mobHeight(number));
    // Nothing in the remains depends on the world, so the mob's number is enough for the name.
    mob.remains = object.engine().makeTemplate("remains " + std::to_string(number), [number](Object& remains) {
        remains.add<SortingGroup>(SortingLayer::Effects, -1);
        dressDefeatedMob(remains, number);
        remains.add<SelfDestruct>().selfdestruct_in = kDefeatLength;
    });
}

enemiesSpawn mobKind(Engine& engine, int number, int worldNo) {
    const balance::World& world = balance::kWorlds.at(static_cast<std::size_t>(worldNo));
    // Mobs count from 1 and rows from 0. Number 0 would wrap round to a huge index, and at() would
    // throw.
    const balance::Mob& values = balance::kMobs.at(static_cast<std::size_t>(number - 1));
    enemiesSpawn kind;
    kind.id = mob_id::basic(number);
    kind.maxHp = values.maxHp;
    // The references may outlive this call because they point into the constant tables; a
    // reference to a local copy would dangle.
    kind.enemy = engine.makeTemplate(kind.id + " of world " + std::to_string(worldNo),
                                     [number, &values, &world](Object& mob) { buildMob(mob, number, values, world); });
    return kind;
}

/// It starts straight, heading down, with its head at the origin.
void buildBoss(Object& object) {
    Boss& boss = object.add<Boss>();
    // The bones are siblings, not a chain: each hangs directly from the boss, 0.4 further up than
    // the one before, so the tail starts at 4.8. Bones and positions grow together and must keep
    // the same length and order. The falling sorting order draws each bone over the one behind it.
    for (int i = 0; i < balance::kBossBones; ++i) {
        Object& bone = object.addChild("bone");
        bone.add<SortingGroup>(SortingLayer::Blocks, -i);
        bone.transform.localPosition = {0, kBoneGap * static_cast<float>(i)};
        bone.transform.localRotation = 90;
        boss.bonesPositions.bones.emplace_back(bone);
        boss.bonesPositions.positions.push_back(Heading::Down);

        // The parts are drawn facing down, and a bone at rest faces left.
        Object& part = bone.addChild("part");
        // The two rotations cancel out at the start, and from then on the part turns with its
        // bone.
        part.transform.localRotation = -90;
        if (i == 0) {
            dressBossHead(part);
            boss.head = part;
        } else if (i == balance::kBossBones - 1) {
            dressBossTail(part);
            boss.tail = part;
        } else {
            // Bones 1 to 11 become segments 0 to 10, since the head takes bone 0.
            dressBossSegment(part, i - 1);
            boss.bodyParts.emplace_back(part);
        }
    }
}

}  // namespace

CombatTemplates combatTemplates(Engine& engine, int world) {
    CombatTemplates templates;
    for (int number = 1; number <= static_cast<int>(balance::kMobs.size()); ++number)
        templates.enemiesToSpawn.push_back(mobKind(engine, number, world));
    templates.pace = balance::kWorlds.at(static_cast<std::size_t>(world)).pace;
    templates.avaliableEnemiesDieEffects = {effectTemplate(engine, Effect::MobDeath)};
    templates.bossInst = engine.makeTemplate(mob_id::kBoss, buildBoss);
    templates.bossHpBar = bossHpBarTemplate(engine);
    templates.avaliableBossDieEffects = {effectTemplate(engine, Effect::BossDeath)};
    // The id goes in twice: as the key of the entry, and as the tag that effectTemplate puts on
    // the effect and into its name.
    for (const auto& [id, effect] : kBoosterEffects)
        templates.specialBlocksEffects.push_back({id, effectTemplate(engine, effect, id)});
    return templates;
}

void armBlock(Block& block, int world) {
    const std::string_view color = block.color;
    const bool isTower = block.type == block_kind::kTower;
    // The colour test applies to balls only: every tower gets through, whatever its colour.
    if (!isTower && color != ball_id::kRed && color != ball_id::kYellow) return;

    // The super tower is not in the table: it gets its values when it is placed.
    for (const balance::Tower& values : balance::kTowers) {
        // Without a matching row the block keeps the values that it has, but it still gets its
        // bullets and explosion below.
        if (values.color != color) continue;
        block.fireRate = values.fireRate;
        // A blue tower deals 3.6 * 1.04 = 3.744 in world 0 and 3.6 * 0.52 = 1.872 in world 2.
        block.fireDamage = values.fireDamage * balance::kWorlds.at(static_cast<std::size_t>(world)).towerDamage;
        block.fireRadius = values.fireRadius;
    }
    Engine& engine = block.engine();
    const std::string name(color);
    // This colour gets a hit effect but no bullets. The block's type is not asked here.
    if (color != ball_id::kRed)
        block.bullets = {engine.makeTemplate("shot " + name, [color](Object& shot) { dressShot(shot, color); })};
    block.bulletsExplosion = {engine.makeTemplate("hit " + name, [color](Object& hit) { dressShotHit(hit, color); })};
}

}  // namespace qx
