// How a level comes into being.

#include "core/root_access.hpp"
#include "platform/engine.hpp"
#include "play/level_parts.hpp"
#include "play/level_screens.hpp"
#include "play/level_templates.hpp"
#include "play/staging/framing.hpp"
#include "play/staging/intro.hpp"

namespace qx {
namespace {

/// The record's mob kinds, each joined to its template. Without a record, every template there is.
std::vector<enemiesSpawn> mobSchedule(const LevelSetupObject* record, const std::vector<enemiesSpawn>& templates) {
    if (!record) return templates;
    std::vector<enemiesSpawn> schedule;
    if (!record->_enemies) return schedule;
    // The schedule keeps the record's order, and an entry whose id matches no template is left
    // out.
    for (const EnemyToSpawn& entry : *record->_enemies)
        for (const enemiesSpawn& kind : templates)
            if (kind.id == entry.id) schedule.emplace_back(kind, entry);
    return schedule;
}

}  // namespace

// The plan comes first because the tutorial phase, the counters and the field read it.
// resetStars() hands the fresh counters to the HUD, so it must follow startCounting().
void Level::SetupLevel(const LevelSetupObject* levelSetup) {
    parts_->plan = planLevel(levelSetup, templates_, bonus, engine().random());
    tutorial().tutorialPhase = Tutorial::firstPhase(plan().levelSetupId);
    spawner().enemiesToSpawnOnLevel = mobSchedule(levelSetup, templates_.combat.enemiesToSpawn);
    if (levelSetup && levelSetup->type == level_type::kBoss) {
        boss().isBoss = true;
        // A boss record needs at least one entry, or value() or at(0) throws. The entry's
        // startingFromTurn sets how many turns the spawner counts down before the boss arrives.
        boss().bossETS = levelSetup->_enemies.value().at(0);
    }
    startCounting();
    CreateAll();
    resetStars();
    running_ = true;
}

void Level::CreateAll() {
    // The order matters: the geometry is framed from the field, and the scenery is fitted to the
    // geometry.
    parts_->field = Field(plan().lines, plan().fieldNoLenY);
    parts_->geometry = frameField(engine().camera(), field(), scenery().bgColor);
    tiles().create(game().currentLevelNo);
    lines().create();
    fitScenery(object(), scenery(), geometry());
    playIntro(*this);
    if (boss().isBoss) boss().PrepareBoss();
}

void Level::startCounting() {
    clock = {};
    spawner().globalTurn = 0;
    // The first is a moment on the level clock, the second the interval added to it after a spawn.
    // They start equal because the clock has just been reset.
    spawner().nextSpawnTime = spawner().fixedNextSpawnTime = templates_.combat.pace.enemiesSpawnTime;
    spawner().enemiesCount = mobs().enemiesTotal = plan().enemiesTotal;
    mobs().enemiesKilled = 0;
}

void Level::resetStars() {
    stars().stars = 0;
    stars().collectedStars = 0;
    screens_.SetupIngameInterface(plan().levelType, mobs().enemiesKilled, mobs().enemiesTotal, 0, 0,
                                  plan().starsCollectTask);
}

}  // namespace qx
