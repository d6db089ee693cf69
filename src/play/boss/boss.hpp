#pragma once

#include <string_view>
#include <vector>

#include "platform/base/ease.hpp"
#include "platform/scene/object.hpp"
#include "play/boss/boss_path.hpp"

namespace qx {

/// What Boss::ChangeAnimation takes besides the animations that all its segments share.
namespace boss_mode {
inline constexpr std::string_view kWalkAndAttack = "WalkAndAttack";
inline constexpr std::string_view kStayAndAttack = "StayAndAttack";
}  // namespace boss_mode

/// The boss's life and its body: a chain of bones, two to a cell, in which each takes the place of the one before.
/// Bones face left at rest. BossFight decides where it goes.
class Boss : public Component {
public:
    /// The sorting order that marks a sprite as a leg; right legs are flipped.
    static constexpr int kLegOrder = -9;

    struct LegsScales {
        std::vector<Handle<Object>> rightLegs;
        std::vector<Handle<Object>> leftLegs;
        Vec2 scale{0};  ///< Of a leg that is not folded away.
    };

    struct BonesAndPositions {
        std::vector<Handle<Object>> bones;  ///< Head first.
        std::vector<LegsScales> bonesLegs;  ///< Entry i belongs to bone i + 1.
        std::vector<Heading> positions;     ///< One for each bone.
    };

    BonesAndPositions bonesPositions;
    Handle<Object> head;
    std::vector<Handle<Object>> bodyParts;
    Handle<Object> tail;

    float moveRate = 1.2f;  ///< Seconds for half a cell, and between attacks.
    float attack = 5;
    Ease bonesEase = Ease::OutCubic;  ///< Of the head's turns.
    Ease moveEase = Ease::Linear;

    int currentStep = 0;           ///< The element of the path that the head stands on.
    float tik = 0;                 ///< Seconds since its last move or attack.
    int bossLength = 0;            ///< The cells that the body covers; 0 until its first frame.
    bool moveHalf = true;          ///< Its next move is the first half of a step.
    bool movedOnMoveHalf = false;  ///< It has gone that half already, up against a block.

    float life = 10;
    // Not read by play: it never stops to wait.
    float waitTime = 0;
    float maxWaitTime = 6;
    float maxLife() const { return maxLife_; }
    /// Also refills the life.
    void setMaxLife(float value) { maxLife_ = life = value; }

    /// The head turns and goes to a world position; the rest of the body follows.
    void ChangeRotations(Heading where, Vec2 newCoords);
    void ChangeAnimation(std::string_view toWhat);
    /// Flashes the parts that stand in one cell: 0 is the head's.
    void PlayDamageAnim(int bossSegment);
    /// The shock that makes a mob flinch. The boss shrugs it off.
    void ChangeAnimationDeath(int /*bossSegment*/) {}

    void onFirstFrame() override;

private:
    void foldLegs(const LegsScales& legs, Heading ahead, Heading own) const;

    float moveTime_ = 1.2f;
    float maxLife_ = 10;
};

}  // namespace qx
