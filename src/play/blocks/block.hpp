#pragma once

#include <string_view>
#include <vector>

#include "platform/graphics/sprite.hpp"
#include "platform/input/touch.hpp"
#include "platform/scene/object.hpp"
#include "platform/time/tween.hpp"
#include "play/ids.hpp"

namespace qx {

class Animator;
class Enemy;
class Level;
class SpriteRenderer;

/// A block in the queue or on the field: plain, strong, a tower, a booster or a ball. Its object has a sorting group.
class Block final : public Component {
public:
    static constexpr float kPlainLife = 10;

    /// Both must be constants: a `block_kind`, and a colour, booster or ball id.
    Block(std::string_view kind, std::string_view colorId) : type(kind), color(colorId) {}

    const std::string_view type;
    const std::string_view color;
    Handle<Level> currentLevel;

    // In the queue.

    /// Its slot, 1 to 4, and that slot's place.
    int pos = 0;
    Vec2 nowPosition{0};
    bool touchable = false;

    // On the field.

    /// Its occupant id in the grid.
    int id = 0;
    /// It has slid into its cell; until then nothing attacks it.
    bool finishedStartAnim = false;

    // As a tower.

    /// Seconds since it fired, and between two firings.
    float tik = 0;
    float fireRate = 0;
    float fireDamage = 0;
    /// In cells.
    int fireRadius = 0;
    /// The mob that it shot last, unless it has shot at something else since.
    Handle<Enemy> fireTarget;
    std::vector<Template> bullets;
    std::vector<Template> bulletsExplosion;

    // Its looks; each is optional.

    Handle<SpriteRenderer> damageSprite;
    /// Least damaged first.
    std::vector<Sprite> damageSprites;
    /// Shown for `damageEffMinTime` seconds after each hit.
    Handle<Object> damageEff;
    float damageEffMinTime = 0.4f;
    Template changeDamageEff = nullptr;
    /// Shown while it is dragged, while it wobbles, and once it is launched as a ball.
    Handle<Object> effectTrail;
    Handle<Object> effectShake;
    Handle<Object> blockLight;
    /// Whether wobbling rocks it.
    bool doActuallyShake = true;
    Handle<Animator> anim;

    void Setup(Level& _currentLevel);

    float life() const { return life_; }
    float maxLife() const { return maxLife_; }
    /// Shows the damage. Whoever takes the last of its life removes the block.
    void setLife(float life);
    /// Also fills its life.
    void setMaxLife(float maxLife);

    /// Starts or stops the wobble of a loose block.
    void DoShake(bool shake);
    bool isShaking() const { return shakeSide_ != 0; }
    void playAnimationAttack();
    /// Seen only; a block without an animator ignores it.
    void animate(std::string_view trigger);
    /// Moves it on the field. This move prevails over one still under way, and its arrival ends the start animation.
    Tween moveTo(Vec2 position, float duration);
    void setFinishedStartAnimTrue() { finishedStartAnim = true; }
    /// Destroys its object. A block on the field goes through FieldBlocks::removeBlock instead.
    void Remove();

    /// The finger on a queue block: picks it up, drags it and drops it. `coords` is in screen pixels.
    void OnInput(TouchPhase whatInput, Vec2 coords);
    /// Glides back to its queue slot: the drop was refused.
    void returnToStartPosition();
    /// Taken out of the finger: it goes back to its slot as though it had been let go of where it may not land.
    void putBack();

    void onCreate() override;
    void onFrame(float deltaTime) override;

private:
    void AnimateShaking();

    float maxLife_ = kPlainLife;
    float life_ = kPlainLife;
    int selectedDamageSp_ = -1;
    float damageEffTime_ = 0;

    /// The side of the next swing, +1 or -1; 0 while it is still.
    float shakeSide_ = 0;
    Tween shakingTween_;
    Tween move_;
    Tween glideHome_;

    /// From the finger to the block.
    Vec2 offSet_{0};
};

/// Which of `stages` pictures shows this share of a block's life: 0 just below full, the last near death.
int damageStage(float lifeShare, int stages);

}  // namespace qx
