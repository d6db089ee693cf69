/*
 * Builds level records from a compact text notation. A `LevelList` appends a record, fresh or
 * copied from an earlier one, and hands back a `LevelBuilder` whose chained calls fill it in.
 * Words are cut off at spaces and turned into colours, blocks, tiles and numbers; one that does
 * not parse throws std::invalid_argument. Order matters in the chain: `lines` sets the column
 * count that `field` checks, `exchange` works on the blocks that `field` placed, and `bossLife`
 * needs an enemy entry to change.
 */
#include "leveldata/level_builder.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

namespace qx::series {
namespace {

/// The letters of `color_id::kPlain`, in its order.
constexpr std::string_view kPlainLetters = "brgype";
// Must keep the order of kPlainLetters, since `readColor` uses a letter's position as an index
// into `kPlain`: 'Y' is at 3, yellow.
constexpr std::string_view kStrongLetters = "BRGYPE";
constexpr auto kNotFound = std::string_view::npos;

[[noreturn]] void reject(std::string_view text) {
    throw std::invalid_argument("level notation: cannot make sense of \"" + std::string(text) + '"');
}

/// Cuts the next word off the front of `text`; empty when none is left.
std::string_view takeWord(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    return word;
}

int readNumber(std::string_view digits) {
    int number = 0;
    const char* end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, number);
    // The whole word has to be a number: "3x" leaves a character over and an empty word has no
    // digits, so both are rejected.
    if (result.ec != std::errc() || result.ptr != end) reject(digits);
    return number;
}

std::string readColor(std::string_view letter, std::string_view letters) {
    const std::size_t index = letter.size() == 1 ? letters.find(letter) : kNotFound;
    if (index == kNotFound) reject(letter);
    return std::string(kPlain[index]);
}

std::string readBlock(std::string_view word) {
    using namespace block_request;
    if (word == "#") return std::string(kBlack);
    if (word == "*") return std::string(kAll);
    if (word == "S") return std::string(kStrong);
    if (word == "T") return std::string(kTower);
    // A bare "T" was handled above, so one colour letter must follow: "Tr" gives "tower1_red",
    // while "TR" is rejected.
    if (word.starts_with('T')) return std::string(kTowerPrefix) + readColor(word.substr(1), kPlainLetters);
    if (kStrongLetters.find(word) != kNotFound) return std::string(kStrongPrefix) + readColor(word, kStrongLetters);
    return readColor(word, kPlainLetters);
}

// For example, "^2/3" is a tile that starts raised, with 2 as startPeriodicFromTurn and 3 as
// periodicOpen. The caller has already found the slash.
jumpBlocksOptions readTile(int x, int y, std::string_view word) {
    const bool raised = word.starts_with('^');
    if (raised) word.remove_prefix(1);
    const std::size_t slash = word.find('/');
    return {.x = x,
            .y = y,
            .startPositionOpened = raised,
            .startPeriodicFromTurn = readNumber(word.substr(0, slash)),
            .periodicOpen = readNumber(word.substr(slash + 1))};
}

/// Keeps items sorted by their number, and those of one number in the order they came.
template <class Item>
class Numbered {
public:
    void add(int number, Item item) {
        // The upper bound lies after equal numbers, which keeps their order of arrival: 2, 1, 2
        // are stored as 1, 2, 2 with the first 2 still ahead.
        const auto place = std::upper_bound(numbers_.begin(), numbers_.end(), number);
        // Items go in first, because inserting into `numbers_` invalidates `place`, which gives
        // the index here.
        items_.insert(items_.begin() + (place - numbers_.begin()), std::move(item));
        numbers_.insert(place, number);
    }

    std::vector<Item> take() && { return std::move(items_); }

private:
    std::vector<int> numbers_;
    std::vector<Item> items_;
};

}  // namespace

LevelBuilder& LevelBuilder::count(int mobCount) {
    record_.enemiesCount = mobCount;
    return *this;
}

LevelBuilder& LevelBuilder::rows(int rowCount) {
    record_.fieldNoLenY = rowCount;
    return *this;
}

// "o c3" makes two columns: the first open with no stop row, the second closed with stopAt 3.
// Another call replaces them all.
LevelBuilder& LevelBuilder::lines(std::string_view words) {
    record_.lines.clear();
    for (auto word = takeWord(words); !word.empty(); word = takeWord(words)) {
        if (word[0] != 'o' && word[0] != 'c') reject(word);
        const int stopRow = word.size() > 1 ? readNumber(word.substr(1)) : lineOptions::kNoStopRow;
        record_.lines.push_back({.opened = word[0] == 'o', .stopAt = stopRow});
    }
    return *this;
}

// Adds one entry for each column and, unlike `lines`, keeps those of earlier calls.
LevelBuilder& LevelBuilder::opens(int afterSpawn, std::initializer_list<int> columns, int stopRow) {
    for (const int column : columns)
        record_.openLinesOnTurn.push_back({.turn = afterSpawn, .line = column, .lineStopAt = stopRow});
    return *this;
}

LevelBuilder& LevelBuilder::offers(std::initializer_list<std::string_view> colors) {
    record_._blocks.emplace(colors.begin(), colors.end());
    return *this;
}

LevelBuilder& LevelBuilder::field(int topRow, std::initializer_list<std::string_view> picture) {
    Numbered<startBlocksOptions> blocks;
    Numbered<jumpBlocksOptions> tiles;
    int y = topRow;
    for (const std::string_view row : picture) {
        std::string_view rest = row;
        int x = 0;
        // `++x` runs after `continue` too, so a "." still takes up its column.
        for (auto word = takeWord(rest); !word.empty(); word = takeWord(rest), ++x) {
            if (word == ".") continue;
            const std::size_t colon = word.find(':');
            // "r:2" is a red block numbered 2; without a colon the number is 0 and the whole word
            // is the content. The number only decides the place in the list and is not stored in
            // the entry.
            const int number = colon == kNotFound ? 0 : readNumber(word.substr(colon + 1));
            const std::string_view content = word.substr(0, colon);
            if (content.find('/') != kNotFound)
                tiles.add(number, readTile(x, y, content));
            else
                blocks.add(number, {.x = x, .y = y, .block = readBlock(content)});
        }
        // Each row needs exactly one word per column, so `lines` has to come before `field`.
        if (x != static_cast<int>(record_.lines.size())) reject(row);
        ++y;
    }
    record_.startWithBlocks = std::move(blocks).take();
    record_.jumpBlocks = std::move(tiles).take();
    return *this;
}

LevelBuilder& LevelBuilder::mobs(std::initializer_list<Wave> waves) {
    // Replaces an earlier enemy list, including one copied by `repeat`. A wave number outside 1 to
    // 15 makes `basic` throw std::out_of_range.
    auto& entries = record_._enemies.emplace();
    entries.reserve(waves.size());
    for (const Wave& wave : waves)
        entries.push_back({.id = std::string(mob_id::basic(wave.number)),
                           .startingFromTurn = wave.firstSpawn,
                           .toTurn = wave.lastSpawn,
                           .maxHp = wave.maxHp,
                           .customRespTime = static_cast<float>(wave.seconds)});
    return *this;
}

LevelBuilder& LevelBuilder::boss(const BossEntry& entry) {
    record_._enemies.emplace().push_back({.id = std::string(mob_id::kBoss),
                                          .startingFromTurn = entry.countdown,
                                          .maxHp = entry.life,
                                          .bossPathLength = entry.pathLength,
                                          .bossDeathMobs = std::string(mob_id::basic(entry.deathMob))});
    return *this;
}

LevelBuilder& LevelBuilder::bossLife(float life) {
    // Throws if there is no enemy list or it is empty; otherwise only the first entry changes.
    record_._enemies.value().at(0).maxHp = life;
    return *this;
}

LevelBuilder& LevelBuilder::exchange(std::initializer_list<Exchange> exchanges) {
    for (startBlocksOptions& start : record_.startWithBlocks) {
        // Each block is looked up once, by the id it has now, so red to blue and blue to red in
        // one call swap the two. The first matching pair wins.
        const auto match =
            std::find_if(exchanges.begin(), exchanges.end(), [&](const Exchange& e) { return e.from == start.block; });
        if (match != exchanges.end()) start.block = match->to;
    }
    return *this;
}

LevelBuilder LevelList::normal(std::string_view id) {
    return add(id, level_type::kNormal);
}

LevelBuilder LevelList::bowling(std::string_view id) {
    return add(id, level_type::kBowling);
}

LevelBuilder LevelList::boss(std::string_view id) {
    return add(id, level_type::kBoss).count(1);
}

// The model must already be in the list. Everything but the id is taken over, the type included,
// and later calls on the builder adjust the rest.
LevelBuilder LevelList::repeat(std::string_view id, std::string_view modelId) {
    const auto model = std::find_if(records_.begin(), records_.end(),
                                    [&](const LevelSetupObject& record) { return record.levelSetupId == modelId; });
    if (model == records_.end()) reject(modelId);
    LevelSetupObject copy = *model;
    copy.levelSetupId = id;
    return LevelBuilder(records_.emplace_back(std::move(copy)));
}

LevelBuilder LevelList::add(std::string_view id, std::string_view type) {
    LevelSetupObject& record = records_.emplace_back();
    record.levelSetupId = id;
    record.type = type;
    return LevelBuilder(record);
}

}  // namespace qx::series
