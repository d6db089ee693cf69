/*
 * Checks how Lang turns an XML text asset into lookups by id, and how it falls back when the
 * language, an id or the whole asset is no good, judging by the returned texts and the lines
 * logged on a Headless device.
 */
#include "core/lang.hpp"

#include <gmock/gmock.h>

#include "headless/headless.hpp"

namespace qx {
namespace {

using testing::ElementsAre;

constexpr const char* kTexts = R"(<?xml version="1.0"?><!-- before -->
<any>
  <English>
    <string name="a">first</string><other name="b">ignored</other><string name="A"/>
    <string>nameless</string><string name="a">second</string>
    <string name="rich">1 &lt; <b>2</b><![CDATA[ & 3]]>&#x4E2D;</string>
  </English>
  <German><string name="a">erste</string></German>
  <German><string name="a">zweite</string></German>
</any>)";

TEST(Lang, ReadsTheFirstTextOfEachIdAndFallsBackToEnglish) {
    Headless device;
    EXPECT_EQ(Lang("German", kTexts, device).GetString("a"), "erste");

    const Lang lang("Dutch", kTexts, device);
    EXPECT_EQ(lang.language, "English");
    EXPECT_EQ(lang.GetString("a"), "first");
    EXPECT_EQ(lang.GetString("A"), "");
    EXPECT_EQ(lang.GetString("rich"), "1 < 2 & 3中");
    EXPECT_EQ(lang.GetString("b"), "b");
    // All three lines come from the Dutch object: the German lookup shares the device and logged
    // nothing, although German appears twice in the asset.
    EXPECT_THAT(device.logLines, ElementsAre("The specified language does not exist: Dutch, loading English..",
                                             "Detected conflicting entries a, entry 4 weren't added.",
                                             "The specified string does not exist: b"));
}

TEST(Lang, ABrokenAssetLogsOneLineAndShowsIdsAsWritten) {
    // The last asset is kTexts cut at 120 characters, inside the closing tag of the ignored
    // element. The first text of "a" is complete by then, so getting the id back shows that
    // nothing of a broken asset is kept.
    const std::optional<std::string> assets[] = {std::nullopt, "", "<texts/>", "<texts><English></texts>",
                                                 std::string(kTexts).substr(0, 120)};
    for (const auto& asset : assets) {
        Headless device;
        const Lang lang("German", asset, device);
        EXPECT_EQ(device.logLines.size(), 1u);
        EXPECT_EQ(lang.GetString("a"), "a");
    }
}

}  // namespace
}  // namespace qx
