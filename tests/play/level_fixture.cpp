/*
 * Builds a headless game whose scene has the real level templates but a fake in place of the
 * screens, and starts levels in it by two routes: through the manager from a saved entry, or
 * straight from a record. Both routes first remove the current level and reset the fake, so what
 * is read afterwards belongs to the new level. The quiet start builds on the second route and
 * pushes the spawn tick and the turn far ahead, after which blocks and mobs are put in by hand.
 */
#include "play/level_fixture.hpp"

#include <algorithm>
#include <utility>

#include "drive/level_hand.hpp"
#include "play/level_templates.hpp"
#include "scene/level/level_templates.hpp"
#include "scene/root_object.hpp"

namespace qx {
namespace {

// Serves both as a moment that the level's clock will not reach and as the seconds between two
// actions of a mob.
constexpr float kNever = 1e9f;

}  // namespace

void FakeScreens::ShowTutorialIngame(int no) {
    panels.push_back(no);
    // Zero and negative numbers are noted too, but leave the level running.
    if (no > 0) runningLevel().hold();
}

void FakeScreens::HideTutorialIngame() {
    runningLevel().release();
}

LevelFixture::LevelFixture(HeadlessOptions initial) : Headless(std::move(initial)) {
    engine().loadScene("Level", [this](Engine& game) {
        addRootObject(game, levelTemplates(game, [this]() -> LevelScreens& { return screens; }));
    });
    step();
    for (InAppItems& item : progress().itemsSave) item.num = 0;
}

LevelSetupObject LevelFixture::plainRecord() {
    return {.levelSetupId = "plain",
            .lines = std::vector<lineOptions>(5, {true, 3}),
            ._enemies = {{{.id = std::string(mob_id::basic(1))}}},
            ._blocks = {{"red", "blue", "all"}},
            .enemiesCount = 24};
}

void LevelFixture::removeLevel() {
    progress().RemoveCurrentLevel();
    if (PlayableLevel* own = progress().currentLevel.get()) own->object().destroy();
    step();
    // Reset in place, because the scene's templates reach this same object by reference. It comes
    // after the step, so that calls made during the removal are wiped as well.
    screens = {};
}

Level& LevelFixture::startEntry(std::string_view levelSetupId, std::string_view bonus) {
    removeLevel();
    auto& table = progress().levelsArraySave;
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [&](const LevelStat& each) { return each.levelSetupId == levelSetupId; });
    if (entry == table.end()) throw DriveError("no level " + std::string(levelSetupId));
    entry->bonus = bonus;
    // The manager takes an index into the saved table, hence the distance from its beginning.
    GameManager::inst->pickLevel(static_cast<int>(entry - table.begin()));
    GameManager::inst->StartLevel();
    return level();
}

Level& LevelFixture::start(const LevelSetupObject& record, std::string_view bonus) {
    removeLevel();
    Level& made = *engine().world().instantiate(progress().levelsArray.front().recipe, Vec2(0)).get<Level>();
    progress().currentLevel = made;
    made.bonus = bonus;
    made.SetupLevel(&record);
    return made;
}

Level& LevelFixture::startQuiet(const LevelSetupObject& record, std::string_view bonus) {
    Level& made = start(record, bonus);
    // Set before the wait, so that nothing spawns and no turn comes while the intro plays.
    made.spawner().nextSpawnTime = made.clock.turnTime = kNever;
    // The wait after this one grows with the record: 1.4 s without jump tiles, 1.7 s with one.
    waitUntil([&] { return made.queue().blockIn(BlockQueue::kLastSlot) != nullptr; });
    // Until the booster has come, and the jump tiles have sunk again.
    wait(1.1 + 0.3 * static_cast<double>(record.jumpBlocks.size() + 1));
    sounds.clear();
    logLines.clear();
    return made;
}

Level& LevelFixture::level() const {
    return runningLevel();
}

Block& LevelFixture::put(int row, int column, std::string_view request) {
    // The column goes first here, while `put` and `at` take the row first.
    level().blocks().addNewBlock(column, row, request, level().depth().next(), false);
    Block* block = level().blocks().at(row, column);
    if (!block) throw DriveError("the block merged at once");
    return *block;
}

Enemy& LevelFixture::putMob(int row, int column, float life, int number) {
    const auto& kinds = level().templates().combat.enemiesToSpawn;
    // A copy, so that the life set below holds for this mob and not for the templates.
    enemiesSpawn kind = *std::find_if(kinds.begin(), kinds.end(),
                                      [&](const enemiesSpawn& each) { return each.id == mob_id::basic(number); });
    kind.maxHp = life;
    return level().mobs().add(kind, row, column, level().geometry().returnPosition(row, column));
}

Enemy& LevelFixture::putStillMob(int row, int column, float life) {
    Enemy& mob = putMob(row, column, life);
    mob.moveRate = mob.attackRate = kNever;
    return mob;
}

}  // namespace qx
