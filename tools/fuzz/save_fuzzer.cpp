// The save reader must survive any bytes, and whatever it accepts must be playable.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/progress/experience.hpp"
#include "core/progress/level_table.hpp"
#include "core/progress/lives_refill.hpp"
#include "core/progress/progress.hpp"
#include "core/save/save_system_data.hpp"
#include "leveldata/levels_setup.hpp"

namespace qx {
namespace {

const LevelsSetup kCatalogue;
// The baseline that each input starts from a copy of. Being const, it carries nothing from one
// input to the next.
const Progress kNewGame;

// Aborts so that the fuzzer records the input as a crash; unlike assert, it also works in builds
// with NDEBUG.
void expect(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "not playable: %s\n", what);
    std::abort();
}

bool isOneOf(const auto& ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void checkEntry(const LevelStat& entry) {
    expect(kCatalogue.GetLevelSetupObjectById(entry.levelSetupId), "set-up id");
    expect(entry.type == level_type::kNormal || entry.type == level_type::kBowling || entry.isBoss(), "type");
    expect(isOneOf(bonus_id::kEvery, entry.bonus), "bonus");
    // Without a bonus, any number of reel positions is accepted, even none.
    expect(entry.bonus == bonus_id::kNone || entry.slotPositions.size() == kReelCount, "reel count");
    // The product is there to overflow: 7158278 * 300 still fits a 32-bit int, 7158279 * 300 does
    // not.
    for (const int position : entry.slotPositions) expect(position >= 0 && position * 300 >= 0, "reel position");
    expect(entry.stars >= 0 && entry.stars <= kMostStars, "stars");
    expect(entry.freeSpins >= 0 && entry.spinsNumber >= 0 && entry.freeSpins + 20 * entry.spinsNumber >= 0, "spins");
}

/// Does the sums that play would do; the sanitizer reports any that overflows.
void play(Progress& progress, std::size_t savedLevels) {
    // The table must have its full length however many levels the save listed, and the first level
    // must be open.
    expect(progress.levelsArraySave.size() == kLevelCount && !progress.levelsArraySave[0].locked, "level table");
    // The save may list fewer or more levels than the table has, so the loop stops at the smaller
    // count. cmp_less compares the int with the size_t without a sign conversion.
    for (int index = 0; index < kLevelCount && std::cmp_less(index, savedLevels); ++index) {
        // The entry is checked before recordWin is given the table to change.
        checkEntry(progress.levelsArraySave[index]);
        recordWin(progress.levelsArraySave, index, kMostStars);
    }
    for (const std::string_view id : booster_id::kEvery) progress.grant(id, 2);
    expect(progress.itemsSave.size() == booster_id::kEvery.size(), "inventory");
    // After a grant of 2, a smaller count shows that the saved one was negative: -1 would end as
    // 1.
    for (const InAppItems& item : progress.itemsSave) expect(item.num >= 2, "booster count");

    // 4e9 is beyond the largest 32-bit signed int, so a careless conversion of it would show up
    // here.
    refillLives(progress, 4e9);
    // The sum asks for room for one more life, which a count at the int's maximum would not have.
    expect(progress.life >= 0 && progress.life + 1 > 0, "lives");
    expect(progress.lifeTimer >= 0 && progress.lifeTimer <= progress.maxLifeTimer, "life timer");
    // Two amounts that are each valid can still overflow together, so their sum is tested too.
    expect(progress.gold >= 0 && progress.addReward >= 0 && progress.gold + progress.addReward >= 0, "gold");
    expect(progress.exp >= 0 && experienceLevelStart(experienceLevel(progress.exp) + 1) > 0, "experience");
    expect(progress.expPicture >= 0, "picture");
    expect(progress.savedReward >= 0 && progress.savedReward <= kRewardDays, "reward day");
}

void load(const SaveSystemData& data) {
    Progress progress = kNewGame;
    // A refused save must leave the progress exactly as it was, with no field already overwritten.
    if (!data.RestoreSave(progress, kCatalogue)) return expect(progress == kNewGame, "applied in part");
    play(progress, data.levelsArraySave.size());
}

/// Four plain lines: a level, a booster, a time and a counter. It reaches the values without getting past the
/// scrambler.
SaveSystemData fromLines(std::string_view text) {
    // Cuts the next line off `text`. The min covers a last line without a newline: for "ab" it
    // removes 2 characters, not 3. Once the text is used up, further calls work on an empty line.
    const auto next = [&text] {
        const std::string_view line = text.substr(0, text.find('\n'));
        text.remove_prefix(std::min(line.size() + 1, text.size()));
        return SaveSystemData::EncryptDecrypt(std::string(line));
    };
    SaveSystemData data;
    data.levelsArraySave = {next()};
    data.itemsSave = {next()};
    // One line fills all three times, and the next fills all seven counters, so a short input can
    // reach every one of these fields.
    data.savedTime = data.savedRewardTime = data.savedTimeUtc = next();
    data.life = data.lifeTimer = data.gold = data.exp = data.expPicture = data.addReward = data.savedReward = next();
    return data;
}

}  // namespace
}  // namespace qx

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    // The bytes are first read as a real save file. Only what that reader refuses, and only if it
    // opens with a brace, is tried as plain lines.
    if (const auto data = qx::SaveSystemData::fromBytes(input))
        qx::load(*data);
    else if (input.starts_with('{'))
        qx::load(qx::fromLines(input));
    // Failures abort, so reaching this point means that the input passed.
    return 0;
}
