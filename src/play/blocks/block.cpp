/*
 * Runs a block's damage pictures, wobble, moves and dragging. OnInput lifts the block, carries it
 * and hands it to dropQueueBlock; returnToStartPosition glides it back to its slot. Setup has to
 * come before any dragging, which needs currentLevel. setLife picks the picture and starts a
 * countdown that onFrame runs down. The motions are tweens held in members, so that a later call
 * can stop them.
 */
#include "play/blocks/block.hpp"

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/view/camera.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/blocks/dropping.hpp"
#include "play/field/tiles.hpp"
#include "play/level.hpp"
#include "play/mobs/actor_animation.hpp"

namespace qx {
namespace {

/// Above every block that waits in the queue.
constexpr int kDraggedOrder = 200;
/// A refused block glides back to its slot, long enough to be seen and short enough not to keep the player waiting.
constexpr float kGlideHomeTime = 0.25f;

void show(const Handle<Object>& part, bool shown) {
    if (part) part->setActive(shown);
}

}  // namespace

int damageStage(float lifeShare, int stages) {
    // With 4 stages, a share of 0.6 fails k = 3 (0.75) and passes k = 2 (0.5), which gives picture
    // 4 - 1 - 2 = 1.
    for (int k = stages - 1; k >= 0; --k)
        if (lifeShare >= 1 / static_cast<float>(stages) * static_cast<float>(k)) return stages - 1 - k;
    return 0;
}

void Block::onCreate() {
    anim = object().get<Animator>();
}

void Block::onFrame(float deltaTime) {
    // A further hit sets the time anew in setLife, so the effect stays up through a quick series
    // of hits.
    if (damageEffTime_ > 0)
        damageEffTime_ -= deltaTime;
    else if (damageEff && damageEff->activeSelf())
        damageEff->setActive(false);
}

void Block::Setup(Level& _currentLevel) {
    currentLevel = _currentLevel;
}

void Block::setMaxLife(float maxLife) {
    maxLife_ = maxLife;
    setLife(maxLife);
}

void Block::setLife(float life) {
    life_ = life;
    // A block without damage pictures stops here and shows no hit effect either.
    if (damageSprites.empty() || !damageSprite) return;
    damageSprite->object().setActive(life_ < maxLife_);
    if (life_ >= maxLife_) {
        // No stage has the number -1, so the first hit after full life counts as a change and
        // spawns changeDamageEff even at stage 0.
        selectedDamageSp_ = -1;
        return;
    }

    const int stage = damageStage(life_ / maxLife_, static_cast<int>(damageSprites.size()));
    damageSprite->sprite = damageSprites[static_cast<std::size_t>(stage)];
    if (stage != selectedDamageSp_ && changeDamageEff) object().instantiate(changeDamageEff, transform().position());
    selectedDamageSp_ = stage;
    show(damageEff, true);
    damageEffTime_ = damageEffMinTime;
}

void Block::DoShake(bool shake) {
    // A second start would otherwise begin another chain of swings, and shakingTween_ could stop
    // only the newer one.
    if (shake == isShaking()) return;
    show(effectShake, shake);
    if (shake) {
        shakeSide_ = engine().effectsRandom().value() > 0.5f ? 1 : -1;
        if (doActuallyShake) AnimateShaking();
        return;
    }
    shakeSide_ = 0;
    if (!doActuallyShake) return;
    shakingTween_.kill();
    transform().localRotation = 0;
}

void Block::AnimateShaking() {
    const float shakePow = type == block_kind::kNormal ? 1 : 0.3f;
    const float duration = engine().effectsRandom().real(0.1f, 0.2f);
    // Each swing starts the next one when it ends, to the other side and with a new duration,
    // until DoShake kills the tween.
    shakingTween_ =
        tween::rotate(transform(), shakeSide_ * shakePow, duration).onComplete([this] { AnimateShaking(); });
    shakeSide_ = -shakeSide_;
}

void Block::playAnimationAttack() {
    if (!anim) return;
    anim->play(actor_animation::kStay);
    anim->setTrigger(actor_animation::kAttack);
}

void Block::animate(std::string_view trigger) {
    if (anim) anim->setTrigger(trigger);
}

Tween Block::moveTo(Vec2 position, float duration) {
    // An earlier move that lasted longer would otherwise drag the block back out of its cell.
    move_ = tween::move(transform(), position, duration).onComplete([this, earlier = move_] {
        // The earlier tween is captured by copy, because move_ already holds the new one by the
        // time this runs.
        earlier.kill();
        setFinishedStartAnimTrue();
    });
    return move_;
}

void Block::Remove() {
    touchable = false;
    // Tweens may be bound to the object or to its transform, so both are cleared before the block
    // goes: the callbacks of its moves and swings use this.
    tween::kill(object());
    tween::kill(transform());
    object().destroy();
}

void Block::OnInput(TouchPhase whatInput, Vec2 coords) {
    const Vec2 mousepos = engine().camera().screenToWorld(coords);
    switch (whatInput) {
        case TouchPhase::Began:
            // Caught on its way home, it stays in the finger.
            glideHome_.kill();
            show(effectTrail, true);
            animate(actor_animation::kLift);
            // Keeps the grip: a block at x = 2 caught at 2.3 has an offset of -0.3, so a finger at
            // 5 puts it at 4.7.
            offSet_ = transform().position() - mousepos;
            object().sortingGroup()->sorting.order = kDraggedOrder;
            break;
        case TouchPhase::Moved:
            transform().setPosition(mousepos + offSet_);
            highlighLines(*currentLevel, *this);
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            show(effectTrail, false);
            // The drop is given the finger's place, not the block's own position.
            dropQueueBlock(*currentLevel, *this, mousepos);
            break;
        case TouchPhase::Stationary: break;
    }
}

void Block::putBack() {
    show(effectTrail, false);
    // Dragging may have left lines lit, and no drop follows here.
    currentLevel->tiles().removeAllHightLights();
    returnToStartPosition();
}

void Block::returnToStartPosition() {
    animate(actor_animation::kStay);
    // Above the queue until it is back in its slot.
    glideHome_ = tween::move(transform(), nowPosition, kGlideHomeTime).ease(Ease::OutCubic).onComplete([this] {
        object().sortingGroup()->sorting.order = 0;
    });
}

}  // namespace qx
