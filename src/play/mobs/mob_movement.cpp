#include "play/mobs/mob_movement.hpp"

#include "audio/sound_ids.hpp"
#include "platform/engine.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/field/field_geometry.hpp"
#include "play/field/lines.hpp"
#include "play/level.hpp"
#include "play/mobs/actor_animation.hpp"
#include "play/mobs/mob_rules.hpp"
#include "play/mobs/mobs.hpp"
#include "play/staging/tutorial.hpp"

namespace qx {
namespace {

/// The life that each of its own attacks costs a mob.
constexpr float kAttackWear = 0.5f;
// A draw from 0 to 1 must exceed these.
constexpr float kHalfStepAbove = 0.75f;
constexpr float kBowlingSwerveAbove = 0.9f;

/// The share of its life that a pre-level bonus leaves an unhurt mob as it steps off the top row.
struct LifeCut {
    std::string_view bonus;
    float share;
};
constexpr LifeCut kLifeCuts[]{{bonus_id::kT2Hp03, 0.3f}, {bonus_id::kT2Hp06, 0.6f}};

/// Mobs leave the list only when the pass over it has ended.
struct Casualties {
    std::vector<Enemy*> atOnce;
    /// Those of a column that a red line sweeps.
    std::vector<Enemy*> swept;
    std::vector<Enemy*> bombs;
};

/// One frame of one mob.
class MobTurn {
public:
    MobTurn(Level& level, Enemy& mob, const gameFieldItem& cell, float deltaTime, Casualties& casualties)
        : level_(level), mob_(mob), row_(cell.y), column_(cell.x), deltaTime_(deltaTime), casualties_(casualties) {}

    void take() {
        if (mob_.moveHalf) {
            halfStep();
            return;
        }
        switch (nextMobStep(level_.field(), row_, column_)) {
            case MobStep::Breach: breach(); break;
            case MobStep::StepDown: stepDown(); break;
            case MobStep::Attack: attack(); break;
            case MobStep::Sidestep: waitOrSidestep(); break;
            case MobStep::Wait: break;
        }
    }

private:
    /// The half step that a step down left pending.
    void halfStep() {
        if (hasWaited(mob_.moveRate)) shuffle();
    }

    /// Shuffles to the lower edge of its own cell.
    void shuffle() {
        mob_.tik = 0;
        mob_.moveHalf = false;
        mob_.walkTo(pointBelowCentre(0.5f), drawMoveTime() / 2);
    }

    void breach() {
        level_.lines().breach(column_);
        for (const gameFieldItem& cell : level_.field().gameField())
            if (cell.x == column_ && cell.holdsMob()) casualties_.swept.push_back(level_.mobs().find(cell.statID));
    }

    void stepDown() {
        if (!hasWaited(mob_.moveRate)) return;
        if (level_.isBowling() && !mob_.isBomb() && random().value() > kBowlingSwerveAbove && sidestep()) return;

        mob_.tik = 0;
        if (mob_.canMoveHalf && random().value() > kHalfStepAbove) mob_.moveHalf = true;
        if (row_ + 1 == level_.field().line(column_).stopAt)
            hopOverStopMarker();
        else
            stepTo(row_ + 1, column_);
        if (row_ == 0) cutLifeByBonus();
    }

    void hopOverStopMarker() {
        const FieldGeometry& geometry = level_.geometry();
        const float time = drawMoveTime();
        level_.field().move(row_, column_, row_ + 1, column_);
        mob_.ChangeAnimation(actor_animation::kWalk, time);
        tween::punchScale(mob_.transform(), Vec2(0.1f * geometry.savedScale), 0.35f, 1, 1);
        mob_.moveTo(pointBelowCentre(0.45f), time / 3).ease(Ease::InBack);
        tween::move(mob_.transform(), pointBelowCentre(1), 2 * time / 3).ease(mob_.moveEase()).delay(time / 3);
    }

    void cutLifeByBonus() {
        for (const LifeCut& cut : kLifeCuts) {
            if (level_.bonus != cut.bonus || mob_.life() != mob_.maxLife()) continue;
            mob_.setLife(cut.share * mob_.maxLife());
            mob_.PlayDamageAnim();
        }
    }

    void attack() {
        if (!hasWaited(mob_.attackRate) || (mob_.nowMoving && mob_.tik < mob_.moveRate)) return;
        level_.tutorial().onMobReadyToAttack();
        Block& block = *level_.blocks().at(row_ + 1, column_);
        if (!block.finishedStartAnim) return;

        mob_.tik = 0;
        mob_.showWhiteLife = false;
        mob_.setLife(mob_.life() - kAttackWear);
        if (mob_.isBomb()) {
            mob_.setLife(0);
            mob_.ChangeAnimation(actor_animation::kAttack);
            casualties_.bombs.push_back(&mob_);
            level_.playSound(sound_id::kExplosion);
        } else if (mob_.life() <= 0) {
            casualties_.atOnce.push_back(&mob_);
        } else {
            mob_.strike();
        }

        if (level_.tutorial().sparesBlocks()) return;
        block.setLife(block.life() - mob_.attack);
        if (block.life() > 0) return;
        level_.blocks().breakBlock(block);
        if (mob_.life() > 0) stepTo(row_ + 1, column_);
    }

    /// After each wait the sides come first. With both shut, a mob that may shuffles in place and waits again; one
    /// that may not tries them again every frame.
    void waitOrSidestep() {
        if (mob_.tik < mob_.moveRate && !hasWaited(mob_.moveRate)) return;
        if (!sidestep() && mob_.canMoveHalf) shuffle();
    }

    /// False when both sides are shut.
    bool sidestep() {
        const std::vector<int> sides = sideColumns(level_.field(), row_, column_);
        if (sides.empty()) return false;
        mob_.moveHalf = false;
        mob_.tik = mob_.moveRate / 3;
        stepTo(row_, random().pick(sides));
        return true;
    }

    /// Adds this frame to the mob's timer.
    bool hasWaited(float seconds) {
        mob_.tik += deltaTime_;
        return mob_.tik >= seconds;
    }

    void stepTo(int row, int column) {
        level_.field().move(row_, column_, row, column);
        mob_.walkTo(level_.geometry().returnPosition(row, column), drawMoveTime());
    }

    Vec2 pointBelowCentre(float rows) const {
        return level_.geometry().returnPosition(static_cast<float>(row_) + rows, static_cast<float>(column_));
    }
    float drawMoveTime() const { return mob_.moveTime + random().real(0, mob_.moveTimeRandom); }
    Random& random() const { return level_.engine().random(); }

    Level& level_;
    Enemy& mob_;
    const int row_;  ///< Of the cell that it began the frame in.
    const int column_;
    const float deltaTime_;
    Casualties& casualties_;
};

}  // namespace

void moveMobs(Level& level, float deltaTime) {
    Mobs& mobs = level.mobs();
    Casualties casualties;
    for (const Handle<Enemy>& mob : mobs.mobsArray) {
        if (const auto cell = level.field().returnFieldById(mob->id)) {
            MobTurn(level, *mob, *cell, deltaTime, casualties).take();
        } else {
            // The move-up has crushed it.
            level.engine().log("mob no field");
            casualties.atOnce.push_back(mob.get());
        }
    }
    for (Enemy* mob : casualties.atOnce) mobs.removeMob(mob, 0);
    for (Enemy* mob : casualties.swept) mobs.sweepAway(mob);
    for (Enemy* bomb : casualties.bombs) mobs.removeMob(bomb, bomb->moveTime);
}

}  // namespace qx
