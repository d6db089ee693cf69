/*
 * Times the towers and, when one is due, picks what it shoots at. moveBlocks makes a fresh Firing
 * for the occasion, which gathers the mobs in range and then the boss's segments, and lets the
 * tower's ShotKind decide how many of them are fired at. The shots it starts do their damage
 * later, on their own timers. Mobs and boss are handled one after the other, so a tower can fire
 * at both in the same turn.
 */
#include "play/combat/towers.hpp"

#include <utility>

#include "platform/engine.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/boss/boss_fight.hpp"
#include "play/combat/hits.hpp"
#include "play/combat/shot_kinds.hpp"
#include "play/combat/shots.hpp"
#include "play/level.hpp"
#include "play/mobs/enemy.hpp"

namespace qx {
namespace {

constexpr float kVolleyGap = 0.3f;

/// A segment of the boss that a tower can reach.
struct PossibleSegmentsToFire {
    Vec2 _bossElementPosition;
    int _i;  ///< 0 is the head.
    float _dist;
};

/// One firing of one tower: at mobs, then at the boss.
class Firing {
public:
    Firing(Level& level, Block& tower)
        : level_(level),
          tower_(tower),
          kind_(shotKindOf(tower.color)),
          position_(tower.transform().position()),
          range_(static_cast<float>(tower.fireRadius)) {}

    void shootMobs() {
        const std::vector<Enemy*> inRange = mobsWithin(level_, position_, range_);
        const std::size_t count = mobsShot(kind_.mobs, inRange.size());
        for (std::size_t i = 0; i < count; ++i)
            fireBullet(level_, tower_, *inRange[i], distanceTo(*inRange[i]), nextShowsBullet());
        // With a count of 0 there is no last mob to index.
        if (kind_.mobs == MobChoice::Volley && count > 0) finishVolley(*inRange[count - 1], count);
    }

    void shootBoss() {
        const BossFight& fight = level_.boss();
        const Boss* boss = fight.onField();
        if (!boss) return;
        // Filled from the head backwards, the order by which segmentsShot tells Foremost from
        // Rearmost.
        std::vector<PossibleSegmentsToFire> inRange;
        // Segments that have not yet come onto the path are left out: at currentStep 1 a boss of
        // length 3 offers only 0 and 1.
        for (int segment = 0; segment < boss->bossLength && segment <= boss->currentStep; ++segment) {
            const Vec2 centre = fight.pathPosition(boss->currentStep - segment);
            if (withinCells(level_, position_, centre, range_))
                inRange.push_back({centre, segment, distance(position_, centre)});
        }

        const IndexRange chosen = segmentsShot(kind_.segments, inRange.size(), level_.engine().random());
        for (std::size_t i = chosen.begin; i < chosen.end; ++i) {
            const PossibleSegmentsToFire& segment = inRange[i];
            fireBulletInBoss(level_, tower_, segment._bossElementPosition, segment._i, segment._dist,
                             nextShowsBullet());
        }
    }

private:
    /// The rounds that are left follow one by one, for as long as tower and mob last.
    void finishVolley(Enemy& shootMob, std::size_t roundsFired) const {
        // One mob shot at once leaves rounds 1 and 2, at 0.3 and 0.6 seconds; after two mobs only
        // round 2 follows, at 0.6.
        for (std::size_t round = roundsFired; round < kVolleyRounds; ++round) {
            tween::delayedCall(
                tower_, static_cast<float>(round) * kVolleyGap,
                [&level = level_, &tower = tower_, mob = Handle<Enemy>(shootMob), shootMobDist = distanceTo(shootMob)] {
                    if (mob) fireBullet(level, tower, *mob, shootMobDist, true);
                });
        }
    }

    // For a kind that shares its bullet the first call gives true and later ones false, across
    // mobs and boss alike. For the others the flag stays false and each shot shows its own.
    bool nextShowsBullet() { return !std::exchange(weHadEffect_, kind_.sharesBullet()); }
    float distanceTo(const Enemy& mob) const { return distance(position_, mob.transform().position()); }

    Level& level_;
    Block& tower_;
    const ShotKind& kind_;
    const Vec2 position_;
    const float range_;
    bool weHadEffect_ = false;
};

}  // namespace

void moveBlocks(Level& level, float deltaTime) {
    // No shot hits within this call, so the lists stay as they are.
    for (const Handle<Block>& block : level.blocks().blocksArray) {
        if (block->type != block_kind::kTower) continue;
        block->tik += deltaTime;
        if (block->tik < block->fireRate) continue;
        // Reset even when nothing is in range, so a mob that comes just afterwards may wait a full
        // fireRate. Time over the mark is dropped: 1.03 against a rate of 1 starts again from 0,
        // not 0.03.
        block->tik = 0;
        Firing firing(level, *block);
        firing.shootMobs();
        firing.shootBoss();
    }
}

}  // namespace qx
