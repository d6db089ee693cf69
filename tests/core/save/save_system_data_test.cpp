/*
 * Checks the save record itself: how SaveSystemData turns a Progress into bytes and restores it,
 * without the game or a file. Each test starts from the record of midGame(), damages or alters it,
 * and loads it into a Progress through the fixture. Loading has two stages: fromBytes reads the
 * structure, then RestoreSave reads the scrambled texts and brings their values into range.
 * Structural damage and unreadable entries refuse the whole save, while odd values in readable
 * entries are mended.
 */
#include "core/save/save_system_data.hpp"

#include <gmock/gmock.h>

#include "core/progress/progress.hpp"
#include "leveldata/levels_setup.hpp"
#include "platform/formats/nrbf.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

// The same call scrambles and unscrambles, so the tests use this both to make stored texts and to
// read them.
std::string scrambled(const std::string& text) {
    return SaveSystemData::EncryptDecrypt(text);
}

/// Differs from a new game in everything that a save restores.
Progress midGame() {
    Progress progress;
    // The values follow the field order of LevelStat: id, levelSetupId, completed, stars, locked,
    // openAfter, type, bonus, freeSpins, spinsNumber, slotPositions. A new field in the middle
    // would shift them.
    progress.levelsArraySave[8] = {"basic_green_test", "g7", true, 2, false, 3, "bowling", "t2_0.3hp", 2, 6, {4, 0, 7}};
    progress.itemsSave[3] = {"superTower", 4, 10};
    progress.life = 2;
    progress.lifeTimer = 345;
    progress.savedTime = 3912345678.25;
    progress.savedTimeUtc = 3912349278.5;
    progress.gold = 1234;
    progress.exp = 870;
    progress.expPicture = 3;
    progress.addReward = 250;
    progress.showNewLevel = true;  // Not saved, but it follows from the gold owed.
    progress.savedReward = 4;
    progress.savedRewardTime = 3912300000.5;
    progress.soundOptions = "music";
    progress.boosterBought = "true";
    return progress;
}

class SaveRecord : public testing::Test {
protected:
    // False when either stage refuses the save. The target is the shared `loaded`, which keeps its
    // values between calls, so a test that loads twice must reset it if the first result could
    // hide a fault in the second.
    bool load(std::string_view bytes) {
        const std::optional<SaveSystemData> read = SaveSystemData::fromBytes(bytes);
        return read && read->RestoreSave(loaded, catalogue);
    }

    const LevelsSetup catalogue;
    SaveSystemData data{midGame()};
    Progress loaded;
};

TEST_F(SaveRecord, ComesBackUnchangedInAnyMemberOrder) {
    ASSERT_TRUE(load(data.toBytes()));
    EXPECT_TRUE(loaded == midGame());

    nrbf::Object foreign = nrbf::read(data.toBytes()).value();
    // Members are found by name: neither the reversed order nor an unknown extra member may
    // matter.
    std::reverse(foreign.members.begin(), foreign.members.end());
    foreign.members.push_back({"fromALaterVersion", nrbf::Text("x")});
    loaded = {};
    ASSERT_TRUE(load(nrbf::write(foreign)));
    EXPECT_TRUE(loaded == midGame());
}

TEST_F(SaveRecord, KeepsTheFormatThatExistingSavesHave) {
    const nrbf::Object root = nrbf::read(data.toBytes()).value();
    std::string names;
    for (const nrbf::Member& member : root.members) names += member.name + ' ';
    EXPECT_EQ(root.className, "SaveSystemData");
    // Names and order are fixed here because files already written use them. The loop adds a space
    // after each name, hence the one at the end.
    EXPECT_EQ(names,
              "levelsArraySave itemsSave savedTime savedReward savedRewardTime life lifeTimer gold soundOptions "
              "canShowAds boosterBought exp expPicture addReward savedTimeUtc ");
    EXPECT_EQ(*root.text("gold"), "$'&!");
    EXPECT_EQ(scrambled(*root.text("savedTime")), "3912345678.25");
    EXPECT_EQ(scrambled(data.itemsSave[3]), R"({"id":"superTower","num":4,"tutorialShowedTimes":10})");
    EXPECT_EQ(scrambled(data.levelsArraySave[3]),
              R"({"id":"basic_green_test","levelSetupId":"boss1","completed":false,"stars":0,"locked":true,)"
              R"("openAfter":4,"type":"boss","bonus":"no_bonus","freeSpins":1,"spinsNumber":0,"slotPositions":[]})");
    // Each character gives one character, also outside ASCII, so the text is transformed by
    // character and not by UTF-8 byte.
    EXPECT_EQ(scrambled("é中"), "ü丸");
}

TEST_F(SaveRecord, AnEarlierVersionsSaveLeavesWhatItLacks) {
    // One entry for 205 levels: the others stay as a new game has them. The level id "other" is
    // replaced, while the record g9 and the stars are kept.
    data.levelsArraySave = {scrambled(R"({"id":"other","levelSetupId":"g9","stars":2})")};
    data.itemsSave.resize(3);
    data.exp = data.savedReward = data.addReward = data.savedTimeUtc = std::nullopt;
    // A decimal comma must be read like a point.
    data.savedTime = scrambled("3912345678,25");
    data.gold = scrambled("plenty");
    data.canShowAds = scrambled("false");
    loaded.exp = 55;
    loaded.gold = 10;
    ASSERT_TRUE(load(data.toBytes()));

    EXPECT_TRUE(loaded.levelsArraySave[0] == (LevelStat{.id = "basic_green_test", .levelSetupId = "g9", .stars = 2}));
    EXPECT_TRUE(loaded.levelsArraySave[8] == Progress().levelsArraySave[8]);
    // A missing member leaves what was there, so exp stays 55. A member that is present but no
    // number gives 0, so gold does not stay 10.
    EXPECT_EQ(std::tie(loaded.exp, loaded.gold, loaded.savedTime, loaded.canShowAds, loaded.showNewLevel),
              std::tuple(55, 0, 3912345678.25, "true", false));
    // Its save time was the local one; it is out by the zone at most.
    EXPECT_EQ(loaded.savedTimeUtc, 3912345678.25);

    // The list keeps the three saved items. killAll is not among them, so it counts as 0 until
    // grant adds it.
    EXPECT_EQ(loaded.itemsSave.size(), 3u);
    EXPECT_EQ(loaded.owned("killAll"), 0);
    loaded.grant("killAll", 2);
    EXPECT_EQ(loaded.owned("killAll"), 2);
}

TEST_F(SaveRecord, SurplusLevelsAreIgnored) {
    // 95 copies of level 8 follow the 205 real entries and must change nothing.
    data.levelsArraySave.resize(300, data.levelsArraySave[8]);
    ASSERT_TRUE(load(data.toBytes()));
    EXPECT_TRUE(loaded == midGame());
}

TEST_F(SaveRecord, EveryTruncationCountsAsNoSave) {
    const std::string bytes = data.toBytes();
    // Every proper prefix is tried, the empty one included; the last lacks a single byte.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        ASSERT_FALSE(SaveSystemData::fromBytes(std::string_view(bytes).substr(0, length))) << length;
}

TEST_F(SaveRecord, AnUnreadableRecordChangesNothing) {
    const nrbf::Object whole = nrbf::read(data.toBytes()).value();
    // These seven members are required. Those that the earlier save above goes without, such as
    // exp and savedTimeUtc, are optional.
    for (const char* name :
         {"levelsArraySave", "itemsSave", "savedTime", "life", "lifeTimer", "gold", "soundOptions"}) {
        nrbf::Object root = whole;
        std::erase_if(root.members, [&](const nrbf::Member& member) { return member.name == name; });
        EXPECT_FALSE(load(nrbf::write(root))) << name;
    }
    for (const nrbf::Text& element : {nrbf::Text(), nrbf::Text("junk"), nrbf::Text(scrambled(R"({"id":5})"))}) {
        // Members 0 and 1 are levelsArraySave and itemsSave, by the order that the format test
        // fixes.
        for (const int array : {0, 1}) {
            nrbf::Object root = whole;
            // The bad element comes last, after entries that read well, so a restore that wrote as
            // it went would already have changed `loaded`.
            std::get<nrbf::TextArray>(root.members[array].value).back() = element;
            EXPECT_FALSE(load(nrbf::write(root)));
        }
    }
    EXPECT_FALSE(load(nrbf::write({"OtherClass", whole.libraryName, whole.members})));
    // Compared once after all the refused loads: none of them may have left a trace.
    EXPECT_TRUE(loaded == Progress());
}

TEST_F(SaveRecord, AbsurdCountersComeBackIntoRange) {
    for (const char* number : {"-2147483648", "2147483647"}) {
        data.life = data.lifeTimer = data.gold = data.exp = data.expPicture = data.addReward = scrambled(number);
        data.savedReward = scrambled(number);
        // About 2e299 either way, which a double still holds but no clock would show.
        data.savedTime = data.savedRewardTime = data.savedTimeUtc = scrambled(number + std::string("e290"));
        ASSERT_TRUE(load(data.toBytes()));
        for (const int value : {loaded.life, loaded.gold, loaded.exp, loaded.expPicture, loaded.addReward})
            EXPECT_TRUE(value >= 0 && value < 100'000'000) << value;
        // Each limit catches one of the two numbers: the timer ends at 0 or 900, the reward at 0
        // or 5.
        EXPECT_THAT(loaded.lifeTimer, testing::AnyOf(0, 900));
        EXPECT_THAT(loaded.savedReward, testing::AnyOf(0, 5));
        for (const double time : {loaded.savedTime, loaded.savedRewardTime, loaded.savedTimeUtc})
            EXPECT_TRUE(time >= 0 && time < 1e12);
    }
}

TEST_F(SaveRecord, AbsurdEntriesBecomePlayable) {
    data.levelsArraySave[0] = scrambled(R"({"levelSetupId":"nowhere","stars":-4,"locked":true,"openAfter":999,)"
                                        R"("type":"chess","bonus":"t9_magic","freeSpins":-1,"spinsNumber":-1e99})");
    data.levelsArraySave[1] = scrambled(R"({"stars":77,"bonus":"t1_color"})");
    data.levelsArraySave[2] = scrambled(R"({"bonus":"t1_color","slotPositions":[-5,2,1,9,9]})");
    data.itemsSave = {scrambled(R"({"id":"wand","num":3})"), scrambled(R"({"id":"line","num":-3})"),
                      scrambled(R"({"id":"line","num":8})")};
    data.soundOptions = scrambled("loud");
    ASSERT_TRUE(load(data.toBytes()));

    const std::vector<LevelStat>& table = loaded.levelsArraySave;
    // An unknown record becomes tutorial1, and the other values nobody could play with fall back
    // to the defaults. freeSpins is named because -1 becomes 0, which is not its default.
    EXPECT_TRUE(table[0] == (LevelStat{.id = "basic_green_test", .levelSetupId = "tutorial1", .freeSpins = 0}));
    EXPECT_EQ(table[1].stars, 3);
    // This bonus needs three positions: missing ones become 0, negative ones are raised to 0, and
    // anything after the third is dropped.
    EXPECT_THAT(table[1].slotPositions, ElementsAre(0, 0, 0));
    EXPECT_THAT(table[2].slotPositions, ElementsAre(0, 2, 1));
    // The unknown item goes, the first "line" is kept with its -3 raised to 0, and the second
    // "line" with 8 is ignored.
    EXPECT_THAT(loaded.itemsSave, ElementsAre(InAppItems{"line", 0, 0}));
    EXPECT_EQ(loaded.soundOptions, "none");
}

TEST_F(SaveRecord, TheOnlyOpenLevelIsNeverABeatenBoss) {
    data.levelsArraySave[0] = scrambled(R"({"levelSetupId":"boss7","type":"boss","completed":true})");
    // The load succeeds: the entry is mended and the save is not refused.
    ASSERT_TRUE(load(data.toBytes()));
    EXPECT_FALSE(loaded.levelsArraySave[0].isBoss());
}

}  // namespace
}  // namespace qx
