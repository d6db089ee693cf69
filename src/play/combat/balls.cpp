/*
 * Rolls a ball up a column and settles what it does to the things its collider touches. addNewBall
 * sets up the object, its trigger and its movement; from then on a contact goes to onContact,
 * which lets strike deal the contact damage and decide whether the ball goes on. A ball used up on
 * a mob sets off the extra effect of its colour, a blast for red or chained lightning for yellow,
 * before it is removed. A ball that nothing stops is removed when its movement ends.
 */
#include "play/combat/balls.hpp"

#include <algorithm>

#include "audio/sound_ids.hpp"
#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/input/physics.hpp"
#include "play/blocks/block.hpp"
#include "play/blocks/field_blocks.hpp"
#include "play/combat/hits.hpp"
#include "play/combat/shots.hpp"
#include "play/field/bg_tile.hpp"
#include "play/field/depth_order.hpp"
#include "play/field/field_geometry.hpp"
#include "play/level.hpp"
#include "play/level_plan.hpp"
#include "play/mobs/actor_animation.hpp"
#include "play/mobs/mobs.hpp"
#include "play/staging/tutorial.hpp"

namespace qx {
namespace {

constexpr float kContactDamage = 18;
constexpr float kBlastDamage = 18;
// One entry for each link, so the length of this list is also that of the chain. A lone mob that
// lasts through it takes 28 + 20 + 12 = 60.
constexpr float kChainDamage[]{28, 20, 12};
// In cells.
constexpr float kBlastRadius = 1.75f;
constexpr Vec2 kBallBox{0.7f, 0.7f};

void blast(Level& level, const Block& ball) {
    const Vec2 centre = ball.transform().position();
    // mobsWithin returns a list of its own, so mobs that die here can leave the level's list while
    // the loop runs.
    for (Enemy* mob : mobsWithin(level, centre, kBlastRadius)) hitBullet(level, {color_id::kRed, kBlastDamage}, mob);
    addExplosion(level, ball, centre);
    level.playSound(sound_id::kExplosion);
}

/// The oldest of equals; null when there is no mob.
Enemy* nearestMob(const Level& level, Vec2 point) {
    const auto& mobs = level.mobs().mobsArray;
    const auto nearest = std::min_element(mobs.begin(), mobs.end(), [point](const auto& a, const auto& b) {
        return distance(point, a->transform().position()) < distance(point, b->transform().position());
    });
    return nearest == mobs.end() ? nullptr : nearest->get();
}

/// A mob that survives a strike is the nearest to itself, and takes the next one too.
void chainLightning(Level& level, const Block& ball) {
    Vec2 from = ball.transform().position();
    float boltLife = 0.3f;
    for (const float damage : kChainDamage) {
        Enemy* target = nearestMob(level, from);
        if (!target) return;
        // Copied before the hit, which may remove the target; the next bolt starts from here.
        const Vec2 to = target->transform().position();
        addLightning(level, ball, from, to).destroy(boltLife);
        playExp(level, ball, to);
        level.playSound(sound_id::kTowerSuper);
        // With yellow and no bullet, hitBullet plays no hurt animation and only takes the life.
        hitBullet(level, {color_id::kYellow, damage}, target);
        from = to;
        boltLife += 0.05f;
    }
}

void DoBallExplosion(Level& level, const Block& ball) {
    if (ball.color == ball_id::kRed) blast(level, ball);
    if (ball.color == ball_id::kYellow) chainLightning(level, ball);
}

void bowlOver(Level& level, Enemy& mob) {
    constexpr float kFlightTime = 0.3f;
    Random& random = level.engine().random();
    const float height = random.real(0.25f, 0.5f);
    // The braces fix the order of the two draws, sideways first.
    const Vec2 push{random.real(-0.35f, 0.35f), random.real(0.8f, 1.1f)};
    tween::jump(mob.transform(), mob.transform().position() + push, height, kFlightTime);
    // Removal waits as long as the jump takes, so the flight is seen to its end.
    level.mobs().removeMob(&mob, kFlightTime);
}

/// True when the ball rolls on, which only a blue one does, through a mob that it kills.
bool strike(Level& level, const Block& ball, Enemy& mob) {
    mob.showWhiteLife = false;
    mob.setLife(mob.life() - kContactDamage);
    mob.PlayDamageAnim();
    if (mob.life() > 0) return false;

    if (mob.hpBar) mob.hpBar->setActive(false);
    // Ends any movement still running on the mob, which would otherwise pull against the jump in
    // bowlOver.
    tween::kill(mob.transform());
    if (ball.color == ball_id::kBlue) {
        bowlOver(level, mob);
        return true;
    }
    level.mobs().removeMob(&mob, 0);
    return false;
}

void onContact(Level& level, Block& ball, const Object& other, Vec2 position) {
    Enemy* mob = other.get<Enemy>();
    const BgTile* tile = other.get<BgTile>();
    // A mob that was bowled over stays for its flight with no life left, and must neither stop a
    // ball nor be struck again.
    const bool struck = mob && mob->life() > 0;
    const bool usedUp = struck ? !strike(level, ball, *mob) : tile && tile->opened;
    if (!usedUp) return;

    // A fast ball has rolled past the place within the frame.
    ball.transform().setPosition(position);
    // A ball used up by an opened tile skips this. It has to follow setPosition, since both
    // effects start from where the ball is.
    if (struck) DoBallExplosion(level, ball);
    ball.Remove();
    level.blocks().playRemoveAnimation(ball.type, ball.color, position);
}

}  // namespace

void addNewBall(Level& level, int column, std::string_view color) {
    const BlockTemplate* kind = findByColor(level.plan().avaliableBlocks, color);
    if (!kind) return;
    const FieldGeometry& geometry = level.geometry();
    Object& object = level.spawn(kind->recipe, geometry.returnPosition(geometry.fieldNoLenY, column));
    level.depth().bringToFront(object);

    Block& ball = *object.get<Block>();
    ball.Setup(level);
    if (ball.blockLight) ball.blockLight->setActive(true);
    ball.animate(actor_animation::kAttack);
    ball.setMaxLife(Block::kPlainLife);

    Collider& collider = object.add<Collider>(kBallBox);
    collider.priority = -1;  // It starts among the queue's balls, and must not take their touches.
    collider.setTrigger([&level, &ball](Collider& other, Vec2 at) { onContact(level, ball, other.object(), at); });

    const auto rows = static_cast<float>(geometry.fieldNoLenY);
    // The roll ends two rows beyond row 0, past the grid. Its time grows with the field: 8 rows
    // take 2.4 seconds.
    tween::move(object.transform, geometry.returnPosition(-2, column), 0.3f * rows)
        .ease(Ease::OutCirc)
        .onComplete([&ball] { ball.Remove(); });
    tween::punchScale(object.transform, Vec2(0.1f), 0.15f * rows, 3, 1);
    level.playSound(sound_id::kBowling);
    level.tutorial().onBallLaunched();
}

}  // namespace qx
