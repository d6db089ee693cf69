#pragma once

#include <memory>
#include <string_view>

#include "core/playable_level.hpp"

namespace qx {

class BlockQueue;
class BossFight;
class DepthOrder;
class Field;
class FieldBlocks;
class LevelInput;
class LevelScreens;
class Lines;
class MobSpawner;
class Mobs;
class StarProgress;
class Tiles;
class Tutorial;
struct FieldGeometry;
struct LevelPlan;
struct LevelScenery;
struct LevelTemplates;

/// A level's own time. It stands still while the level is frozen, paused or over.
struct LevelClock {
    static constexpr float fixedTurnTime = 2;

    float tik = 0;
    /// Turns drive the jump tiles, the move-up and the spawn pace. Spawns are counted apart, by the spawner.
    int turn = 0;
    /// When the next turn comes.
    float turnTime = 0;

    void delayTurn(float turns) { turnTime += turns * fixedTurnTime; }
};

/// One play of a level. It owns the order of things: the set-up, the frame's steps, the end and the continue. The work
/// is done by its collaborators, which reach each other through it.
class Level final : public PlayableLevel {
public:
    /// The templates and the screens must outlive the level.
    Level(const LevelTemplates& templates, const LevelScenery& scenery, LevelScreens& screens);
    ~Level() override;

    LevelClock clock;
    /// A tutorial panel or the shop holds play. The pause window stops time instead.
    bool gamePaused = false;
    bool gameEnded = false;

    /// Builds the field and starts the intro. Called once; without a record, a built-in field is played.
    void SetupLevel(const LevelSetupObject* levelSetup) override;
    /// A win that is still to be reported is reported now.
    void leave() override;

    /// Stops play and locks the queue, for a tutorial panel or the shop.
    void hold();
    void release();
    void untouchBlocksInQueue();
    void dotouchBlocksInQueue();
    void addNextBlockInQueue(int position, float delayTime, bool canDoBonuses);

    /// Ends the level as lost and reports that. The lose window follows after `windowDelay` seconds.
    void lose(float windowDelay);
    /// Takes a lost level back into play.
    void ContinuePlay();
    void debug_Win();

    /// 0 to 3, or -1 once the level is lost.
    int starsEarned() const;
    bool isBowling() const;

    const LevelTemplates& templates() const { return templates_; }
    const LevelScenery& scenery() const;
    LevelScreens& screens() const { return screens_; }
    const LevelPlan& plan() const;
    const FieldGeometry& geometry() const;

    Field& field() const;
    Tiles& tiles() const;
    Lines& lines() const;
    DepthOrder& depth() const;
    FieldBlocks& blocks() const;
    BlockQueue& queue() const;
    LevelInput& input() const;
    StarProgress& stars() const;
    Tutorial& tutorial() const;
    Mobs& mobs() const;
    MobSpawner& spawner() const;
    BossFight& boss() const;

    /// The block or mob with that occupant id, or null.
    Object* returnObjById(int id) const;
    /// A copy of a template as a child of the level, scaled to the field's cells.
    Object& spawn(Template recipe, Vec2 position) const;
    void playSound(std::string_view id) const;

    void onFrame(float deltaTime) override;

private:
    struct Parts;

    void CreateAll();
    void startCounting();
    void resetStars();

    void play(float deltaTime);
    void stepSpawns();
    void stepTurn();

    void end(std::string_view outcome);
    void win();
    void reportWin();
    void showWinWindow();

    const LevelTemplates& templates_;
    LevelScreens& screens_;
    std::unique_ptr<Parts> parts_;
    float sortTik_ = 0;
    /// From the set-up until it is left.
    bool running_ = false;
    bool owesWinReport_ = false;
};

}  // namespace qx
