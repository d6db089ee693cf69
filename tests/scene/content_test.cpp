/*
 * Looks for content that is missing or does not fit together: texts, glyphs, templates and whole
 * screens. The first test reads the text file itself, while the others build objects in a running
 * game and pass it to expectNothingMissing. That helper walks the whole scene and then reads the
 * log, where failed lookups leave their lines.
 */
#include <set>

#include <gmock/gmock.h>

#include "core/game_manager.hpp"
#include "drive/driver.hpp"
#include "gallery/exhibits.hpp"
#include "platform/formats/xml.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/label.hpp"
#include "screens/widgets/show_popup.hpp"
#include "screens/widgets/ui_text_setup.hpp"

namespace qx {
namespace {

using testing::AnyOf;
using testing::Each;
using testing::Not;
using testing::StartsWith;

/// An unknown sprite throws as it is asked for; everything else that can be missing is looked for here.
void expectNothingMissing(const Driver& driver) {
    const Object& root = driver.engine().scene().root();
    root.forEach<Label>([](Label& label) { EXPECT_TRUE(label.layout().complete()) << label.text(); }, Search::All);

    const auto lookUp = [](const auto& user) {
        // The text itself is not used. The lookup is made for the line it logs when an id is
        // unknown, which the check of the log below then finds.
        if (!user.textId.empty() && !user.textId.starts_with("debug_")) GameManager::inst->GetText(user.textId);
    };
    root.forEach<UiTextSetup>(lookUp, Search::All);
    root.forEach<ShowPopup>(lookUp, Search::All);
    EXPECT_THAT(driver.logLines, Each(Not(AnyOf(StartsWith("Missing"), StartsWith("The specified")))));
}

TEST(Content, EveryLanguageHasEveryTextOnceAndEveryGlyph) {
    const std::optional<XmlElement> texts = parseXml(bakedAssets().file("alltexts.xml").value());
    ASSERT_TRUE(texts);
    ASSERT_GE(texts->children.size(), 4u);

    std::set<std::string> english;
    for (const XmlElement& language : texts->children) {
        std::set<std::string> ids;
        for (const XmlElement& entry : language.children) {
            const std::string& id = *entry.attribute("name");
            TextLayout layout;
            layout.set(entry.innerText, *bakedAssets().font("basic"), {}, {});
            // The insertion fails for an id that the same language already has, so one condition
            // covers repeats, empty texts and missing glyphs.
            EXPECT_TRUE(ids.insert(id).second && !entry.innerText.empty() && layout.complete())
                << language.name << " " << id;
        }
        // The first language sets the list of ids, and each later one must match it exactly, with
        // none missing and none added.
        if (english.empty()) english = ids;
        EXPECT_THAT(ids, testing::ContainerEq(english)) << language.name;
    }
    // Bonus ids double as text ids, so a new bonus needs a text as well. The one that stands for
    // no bonus is exempt.
    for (const std::string_view bonus : bonus_id::kEvery)
        EXPECT_TRUE(bonus == bonus_id::kNone || english.contains(std::string(bonus))) << bonus;
}

TEST(Content, EveryTemplateCanBeMade) {
    Driver driver;
    driver.step();
    Engine& engine = driver.engine();
    // Hidden, since many need a level around them to run. By index: making one may name others.
    Object& shelf = engine.world().addChild();
    shelf.setActive(false);
    for (std::size_t i = 0; i < engine.templates().size(); ++i) shelf.instantiate(engine.templates()[i]);
    expectNothingMissing(driver);
}

class Exhibits : public testing::TestWithParam<Exhibit> {};

TEST_P(Exhibits, ShowWithNothingMissing) {
    Driver driver;
    driver.wait(2);
    GetParam().reach(driver);
    // Gives the screen time to build itself and log what it lacks before it is searched.
    driver.wait(0.7);
    expectNothingMissing(driver);
}

INSTANTIATE_TEST_SUITE_P(Content, Exhibits, testing::ValuesIn(allExhibits()));

}  // namespace

// The test library finds this by the namespace of Exhibit, so it has to stand outside the unnamed
// one. It makes a failure show the exhibit's name instead of its raw bytes.
void PrintTo(const Exhibit& exhibit, std::ostream* out) {
    *out << exhibit.name;
}

}  // namespace qx
