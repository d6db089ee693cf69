#include "play/level_fixture.hpp"

#include <algorithm>
#include <utility>

#include "drive/level_hand.hpp"
#include "play/level_templates.hpp"
#include "scene/level/level_templates.hpp"
#include "scene/root_object.hpp"

namespace qx {
namespace {

constexpr float kNever = 1e9f;

}  // namespace

void FakeScreens::ShowTutorialIngame(int no) {
    panels.push_back(no);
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
    screens = {};
}

Level& LevelFixture::startEntry(std::string_view levelSetupId, std::string_view bonus) {
    removeLevel();
    auto& table = progress().levelsArraySave;
    const auto entry = std::find_if(table.begin(), table.end(),
                                    [&](const LevelStat& each) { return each.levelSetupId == levelSetupId; });
    if (entry == table.end()) throw DriveError("no level " + std::string(levelSetupId));
    entry->bonus = bonus;
    GameManager::inst->currentLevelNo = static_cast<int>(entry - table.begin());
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
    made.spawner().nextSpawnTime = made.clock.turnTime = kNever;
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
    level().blocks().addNewBlock(column, row, request, level().depth().next(), false);
    Block* block = level().blocks().at(row, column);
    if (!block) throw DriveError("the block merged at once");
    return *block;
}

Enemy& LevelFixture::putMob(int row, int column, float life, int number) {
    const auto& kinds = level().templates().combat.enemiesToSpawn;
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

std::string LevelFixture::gridFault() {
    const Level& played = level();
    const auto& cells = played.field().gameField();
    const auto cellsOf = [&](CellStat stat, int id) {
        return std::count_if(cells.begin(), cells.end(),
                             [=](const gameFieldItem& cell) { return cell.stat == stat && cell.statID == id; });
    };

    for (const Handle<Block>& block : played.blocks().blocksArray) {
        if (!block) return "a destroyed block is still listed";
        if (cellsOf(CellStat::Block, block->id) != 1)
            return "block " + std::to_string(block->id) + " is not in one cell";
    }
    const std::vector<int> crushedBefore = std::exchange(crushed_, {});
    for (const Handle<Enemy>& mob : played.mobs().mobsArray) {
        if (!mob) return "a destroyed mob is still listed";
        const auto count = cellsOf(CellStat::Mob, mob->id);
        if (count == 0) crushed_.push_back(mob->id);
        // The mob pass takes a crushed mob away, and that waits while play is held.
        const bool overdue = count == 0 && !played.gamePaused && !played.gameEnded &&
                             std::count(crushedBefore.begin(), crushedBefore.end(), mob->id) > 0;
        if (count > 1 || overdue) return "mob " + std::to_string(mob->id) + " is not in one cell";
    }
    for (const gameFieldItem& cell : cells) {
        const bool sound = cell.holdsBlock() ? played.blocks().find(cell.statID) != nullptr
                           : cell.holdsMob() ? played.mobs().find(cell.statID) != nullptr
                                             : cell.statID == gameFieldItem::kNoId;
        if (!sound) return "row " + std::to_string(cell.y) + ", column " + std::to_string(cell.x) + " names nobody";
    }
    return {};
}

int LevelFixture::timesLogged(std::string_view line) const {
    return static_cast<int>(std::count(logLines.begin(), logLines.end(), line));
}

int LevelFixture::timesPlayed(std::string_view sound) const {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
}

}  // namespace qx
