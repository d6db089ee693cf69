#pragma once

#include <optional>
#include <string_view>

#include "platform/base/geometry.hpp"

namespace qx {

class Level;
struct InAppItems;

/// The script of the six teaching levels. It is one number, the phase, which events in play move forward.
class Tutorial {
public:
    static constexpr int kNone = -1;

    explicit Tutorial(Level& level) : level_(level) {}

    int tutorialPhase = kNone;

    /// The phase in which a level starts.
    static int firstPhase(std::string_view levelSetupId);

    // What the phase asks of play.

    bool freezesPlay() const;
    bool stopsRefills() const;
    /// Whether a slot may be touched now. Between a step that locks the queue and the panel that it announces, none
    /// may: a resume or any other unlock in that time leaves the queue as the script has it.
    bool allowsSlot(int position) const;
    /// Which of the level's colours a slot must get, counted from 0.
    std::optional<int> forcedColor(int position) const;
    bool forcesWild() const;
    /// No spawn tick comes while the first lesson teaches, but for one: the hurried mob that the player watches and
    /// then squashes, which comes once the praise of the strong block that it will meet has been read. The others
    /// wait for the tower that the lesson then builds.
    bool holdsSpawns() const;
    /// No turn is counted while the first lesson teaches, so that the field stays as its panels show it: no move-up
    /// lifts the strong block out of the mob's reach, and none brings a mob sooner.
    bool holdsTurns() const;
    /// The field stays as a lesson's panel pictures it until the player has tried what it asks and the push has come
    /// to rest: no move-up lifts the row that the panel points at to the stop row, where nothing can push it, or
    /// breaks the row that the push has just made.
    bool holdsMoveUp() const;
    /// While the player only watches, mobs walk faster and strong blocks do not break.
    bool hurriesMobs() const;
    bool hardensStrongBlocks() const { return hurriesMobs(); }
    /// No mob breaks the row that the push lesson points at before the player has dropped a block, so that the push
    /// it asks for stays possible however long they take to read it: a mob that reaches the row wears itself out on
    /// it. Those of the other lines still come down, so that an idle player loses all the same.
    bool sparesBlocks() const;

    // What moves it on.

    /// The player has put a block on the field.
    void onDrop();
    void onArrival(int position);
    void onMobReadyToAttack();
    void onBallLaunched();

    /// A booster will arrive in `delay` seconds. Outside the teaching levels it is explained, the first few times.
    void hintAtBooster(InAppItems& booster, float delay);

private:
    void showPanel(int panel, float delay);
    void lockQueueFor(int panel, float delay);
    Vec2 slotOnScreen(int position) const;

    Level& level_;
    bool praiseShown_ = false;
    bool queueLocked_ = false;
    /// The turn in which the push lesson's drop came.
    int pushTurn_ = 0;
};

}  // namespace qx
