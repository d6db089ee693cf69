/*
 * Turns a Progress into a record of scrambled texts and back, and that record into the bytes of an
 * NRBF stream and back. Saving runs from the constructor to toBytes; loading runs from fromBytes
 * to RestoreSave, which hands the result to makePlayable. Both directions share the member tables
 * and the field lambdas, so a name changed there changes writing and reading together and no
 * longer matches existing saves. fromBytes checks the shape of the record only; a damaged entry
 * inside it first shows in RestoreSave.
 */
#include "core/save/save_system_data.hpp"

#include <algorithm>
#include <array>

#include "core/progress/progress.hpp"
#include "core/save/playable.hpp"
#include "platform/formats/json.hpp"
#include "platform/formats/nrbf.hpp"
#include "platform/formats/number_text.hpp"

namespace qx {
namespace {

constexpr std::string_view kClassName = "SaveSystemData";
// Written into the stream beside the class name, but fromBytes compares the class name alone.
constexpr std::string_view kLibraryName = "Quillex, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// XORed into every character. Being below 64 it changes only the last byte of a character's UTF-8 form, so a text
/// keeps its size and no character becomes a surrogate. Existing saves depend on its value.
constexpr char kScramblerKey = 0x15;

struct ArrayMember {
    std::string_view name;
    std::vector<std::string> SaveSystemData::*field;
};

// A missing required member makes fromBytes reject the whole record. A missing optional one stays
// empty, and restore then keeps the value that the progress already has.
struct TextMember {
    std::string_view name;
    std::optional<std::string> SaveSystemData::*field;
    bool required = false;
};

// In the order of the file.
constexpr std::array<ArrayMember, 2> kArrays{{
    {"levelsArraySave", &SaveSystemData::levelsArraySave},
    {"itemsSave", &SaveSystemData::itemsSave},
}};
constexpr std::array<TextMember, 13> kTexts{{
    {"savedTime", &SaveSystemData::savedTime, true},
    {"savedReward", &SaveSystemData::savedReward},
    {"savedRewardTime", &SaveSystemData::savedRewardTime},
    {"life", &SaveSystemData::life, true},
    {"lifeTimer", &SaveSystemData::lifeTimer, true},
    {"gold", &SaveSystemData::gold, true},
    {"soundOptions", &SaveSystemData::soundOptions, true},
    {"canShowAds", &SaveSystemData::canShowAds},
    {"boosterBought", &SaveSystemData::boosterBought},
    {"exp", &SaveSystemData::exp},
    {"expPicture", &SaveSystemData::expPicture},
    {"addReward", &SaveSystemData::addReward},
    {"savedTimeUtc", &SaveSystemData::savedTimeUtc},
}};

// The keys of the two kinds of entry, each listed once for the writer and the reader.
constexpr auto kLevelFields = [](auto& json, auto& entry) {
    // With a JsonWriter each call adds the value under its key; with a JsonReader the same call
    // fills the entry. The id is written too, but RestoreSave replaces it with the one from the
    // current table.
    json.field("id", entry.id);
    json.field("levelSetupId", entry.levelSetupId);
    json.field("completed", entry.completed);
    json.field("stars", entry.stars);
    json.field("locked", entry.locked);
    json.field("openAfter", entry.openAfter);
    json.field("type", entry.type);
    json.field("bonus", entry.bonus);
    json.field("freeSpins", entry.freeSpins);
    json.field("spinsNumber", entry.spinsNumber);
    json.field("slotPositions", entry.slotPositions);
};
constexpr auto kItemFields = [](auto& json, auto& entry) {
    json.field("id", entry.id);
    json.field("num", entry.num);
    json.field("tutorialShowedTimes", entry.tutorialShowedTimes);
};

template <class Entry>
std::vector<std::string> encodeEntries(const std::vector<Entry>& entries, auto fields) {
    std::vector<std::string> texts;
    texts.reserve(entries.size());
    for (const Entry& entry : entries) {
        JsonWriter json;
        fields(json, entry);
        texts.push_back(SaveSystemData::EncryptDecrypt(std::move(json).finish()));
    }
    return texts;
}

template <class Entry>
std::optional<std::vector<Entry>> decodeEntries(const std::vector<std::string>& texts, auto fields) {
    std::vector<Entry> entries;
    for (const std::string& text : texts) {
        JsonReader json(SaveSystemData::EncryptDecrypt(text));
        // The entry is created first and filled in place, and ok() is asked once after its last
        // field. One bad entry discards the whole list, while an empty list of texts succeeds and
        // gives an empty vector.
        fields(json, entries.emplace_back());
        if (!json.ok()) return std::nullopt;
    }
    return entries;
}

// A text that the record lacks leaves its value as it is.
void restore(const std::optional<std::string>& text, std::string& value) {
    if (text) value = SaveSystemData::EncryptDecrypt(*text);
}
void restore(const std::optional<std::string>& text, int& value) {
    // The text must be unscrambled before it is parsed: a value of 40 is stored as "!%", since '4'
    // (0x34) XOR 0x15 is 0x21 and '0' (0x30) becomes 0x25.
    if (text) value = parseInt(SaveSystemData::EncryptDecrypt(*text));
}
void restore(const std::optional<std::string>& text, double& value) {
    if (text) value = parseDouble(SaveSystemData::EncryptDecrypt(*text));
}

}  // namespace

// Fills the optional members as well, so a record made from a running game has every text that
// fromBytes looks for. Each text is scrambled on its own, and numbers become decimal text first.
SaveSystemData::SaveSystemData(const Progress& progress)
    : levelsArraySave(encodeEntries(progress.levelsArraySave, kLevelFields)),
      itemsSave(encodeEntries(progress.itemsSave, kItemFields)),
      savedTime(EncryptDecrypt(doubleText(progress.savedTime))),
      savedReward(EncryptDecrypt(std::to_string(progress.savedReward))),
      savedRewardTime(EncryptDecrypt(doubleText(progress.savedRewardTime))),
      life(EncryptDecrypt(std::to_string(progress.life))),
      lifeTimer(EncryptDecrypt(std::to_string(progress.lifeTimer))),
      gold(EncryptDecrypt(std::to_string(progress.gold))),
      soundOptions(EncryptDecrypt(progress.soundOptions)),
      canShowAds(EncryptDecrypt(progress.canShowAds)),
      boosterBought(EncryptDecrypt(progress.boosterBought)),
      exp(EncryptDecrypt(std::to_string(progress.exp))),
      expPicture(EncryptDecrypt(std::to_string(progress.expPicture))),
      addReward(EncryptDecrypt(std::to_string(progress.addReward))),
      savedTimeUtc(EncryptDecrypt(doubleText(progress.savedTimeUtc))) {}

std::optional<SaveSystemData> SaveSystemData::fromBytes(std::string_view bytes) {
    const std::optional<nrbf::Object> root = nrbf::read(bytes);
    if (!root || root->className != kClassName) return std::nullopt;

    SaveSystemData data;
    for (const ArrayMember& member : kArrays) {
        const nrbf::TextArray* elements = root->array(member.name);
        if (!elements) return std::nullopt;
        for (const nrbf::Text& element : *elements) {
            // A null element would leave a gap in a list where position decides which level an
            // entry belongs to, so it fails the whole record.
            if (!element) return std::nullopt;
            (data.*member.field).push_back(*element);
        }
    }
    for (const TextMember& member : kTexts) {
        const std::string* text = root->text(member.name);
        if (!text && member.required) return std::nullopt;
        if (text) data.*member.field = *text;
    }
    return data;
}

std::string SaveSystemData::toBytes() const {
    nrbf::Object root{std::string(kClassName), std::string(kLibraryName), {}};
    for (const ArrayMember& member : kArrays) {
        const std::vector<std::string>& texts = this->*member.field;
        root.members.push_back({std::string(member.name), nrbf::TextArray(texts.begin(), texts.end())});
    }
    for (const TextMember& member : kTexts) root.members.push_back({std::string(member.name), this->*member.field});
    return nrbf::write(root);
}

bool SaveSystemData::RestoreSave(Progress& progress, const LevelsSetup& catalogue) const {
    // Both lists are decoded before progress is touched; moving an assignment above the check
    // would leave it half restored on failure.
    auto levels = decodeEntries<LevelStat>(levelsArraySave, kLevelFields);
    auto items = decodeEntries<InAppItems>(itemsSave, kItemFields);
    if (!levels || !items) return false;

    std::vector<LevelStat>& table = progress.levelsArraySave;
    // Entries are matched by position, up to the shorter of the two lists. With 3 saved entries
    // and a table of 5, the first 3 are replaced and the last 2 keep what they held; with 7 saved
    // entries, the last 2 are ignored.
    for (std::size_t i = 0; i < std::min(levels->size(), table.size()); ++i) {
        (*levels)[i].id = table[i].id;  // Which world a level lies in is for this version of the game to say.
        table[i] = std::move((*levels)[i]);
    }
    // Unlike the levels, the inventory is replaced as a whole, so a booster that the record lacks
    // is gone afterwards.
    progress.itemsSave = std::move(*items);

    // Has to run before the copy into savedTimeUtc, which would otherwise take the time of the
    // running game instead of the record's.
    restore(savedTime, progress.savedTime);
    // An earlier version kept the local time alone, which is out by no more than the zone.
    progress.savedTimeUtc = progress.savedTime;
    restore(savedTimeUtc, progress.savedTimeUtc);
    restore(life, progress.life);
    restore(lifeTimer, progress.lifeTimer);
    restore(gold, progress.gold);
    restore(soundOptions, progress.soundOptions);
    restore(boosterBought, progress.boosterBought);
    restore(exp, progress.exp);
    restore(expPicture, progress.expPicture);
    restore(addReward, progress.addReward);
    restore(savedReward, progress.savedReward);
    restore(savedRewardTime, progress.savedRewardTime);

    // Comes after the last restore, because a value restored later would escape its limits.
    makePlayable(progress, catalogue);
    // The flag is not saved, and without it the ladder would withhold the gold owed from an earlier run.
    if (progress.addReward > 0) progress.showNewLevel = true;
    return true;
}

std::string SaveSystemData::EncryptDecrypt(std::string szPlainText) {
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Looking one byte ahead finds the last byte of each character. At the final byte the index
    // equals size(), where std::string yields a null character, so that byte is changed too. For
    // the bytes C3 A9, C3 stays because A9 continues it, and A9 becomes BC, still a continuation
    // byte. Character boundaries therefore survive, and a second pass changes the same bytes back.
    for (std::size_t i = 0; i < szPlainText.size(); ++i)
        if (!continuesCharacter(szPlainText[i + 1])) szPlainText[i] ^= kScramblerKey;
    return szPlainText;
}

}  // namespace qx
