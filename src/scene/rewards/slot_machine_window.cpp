/*
 * Builds the slot machine's window: a preview of the level on top, then the cabinet with its
 * reels, prize porthole and spin button, and the play, back and help buttons around them. The
 * SlotMachine component sits on the page and is created before the parts, since each helper stores
 * what it makes in the machine's fields. Most positions are relative to the cabinet or the page,
 * so a part has to be made under the parent its numbers were measured from.
 */
#include "core/root_access.hpp"
#include "leveldata/ids.hpp"
#include "meta/slot_machine/slot_machine.hpp"
#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "play/effects/self_destruct.hpp"
#include "scene/balance.hpp"
#include "scene/looks/bonus_pictures.hpp"
#include "scene/looks/mob_looks.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/settings.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/show_popup.hpp"
#include "screens/widgets/ui_text_setup.hpp"

namespace qx {
namespace {

using namespace kit;

// Places on the cabinet's drawing, from its middle.
constexpr Vec2 kPorthole{0, 358};
constexpr Vec2 kSign{0, 157};
constexpr Vec2 kMiddleReel{0, -105};
constexpr Vec2 kReelSize{236, 342};
// Reels are 236 wide, so this leaves 24 between two of them.
constexpr float kReelPitch = 260;
constexpr Vec2 kSpinButton{0, -416};
// Used on the page and not on the cabinet, whose middle lies 182 lower than the page's.
constexpr Vec2 kPlayButton{0, -810};

constexpr Color kClover = rgb(0xA6F05E);

// Speeds spread from half the given one up to the full one: 700 gives 350 to 700.
ParticleSettings sparkBurst(Engine& engine, int count, float speed, std::vector<Color> colors) {
    return {.sprites = {engine.sprite("twinkle")},
            .burst = count,
            .duration = 0.1f,
            .life = {0.5f, 0.9f},
            .speed = {speed / 2, speed},
            .drag = 3.5f,
            .size = {50, 110},
            .endScale = 0.3f,
            .spin = {-200, 200},
            .colors = std::move(colors)};
}

// A one-off shower of luck symbols and sparks that removes itself. `area` is captured by value, so
// the builder does not depend on this call's arguments.
Template luckTemplate(Engine& engine, std::string_view name, Vec2 area) {
    return engine.makeTemplate(name, [area](Object& luck) {
        // Must outlast the particles: the longest-lived are gone after 0.1 + 1.1 = 1.2 seconds.
        luck.add<SelfDestruct>().selfdestruct_in = 1.5f;
        luck.add<ParticleSystem>(ParticleSettings{.sprites = {luck.engine().sprite("symbol-luck")},
                                                  .burst = 9,
                                                  .duration = 0.1f,
                                                  .life = {0.7f, 1.1f},
                                                  .area = area,
                                                  .angle = {30, 150},
                                                  .speed = {350, 750},
                                                  .gravity = {0, -1200},
                                                  .size = {44, 74},
                                                  .spin = {-260, 260}});
        luck.add<ParticleSystem>(sparkBurst(luck.engine(), 10, 700, {kClover, kWhite}));
    });
}

// Makes one reel from a strip with one character per symbol. The strip must not be empty, since
// its length is used as a divisor and a second cell is read. The reel, its rush effect and its
// lock are each appended once per call, so one index finds all three.
void addReel(Object& cabinet, SlotMachine& machine, Vec2 at, std::string_view strip) {
    Engine& engine = cabinet.engine();
    Object& drum = group(cabinet, "reel", at, kReelSize);
    // Cuts off the cells of the long strip that lie outside the reel's window.
    drum.clipsChildren = true;
    auto& reel = drum.add<Spin>();
    reel.loseImage = engine.sprite("symbol-lose");
    reel.winImage = engine.sprite("symbol-win");
    reel.luckImage = engine.sprite("symbol-luck");
    reel.loseImageBlured = engine.sprite("symbol-lose-blurred");
    reel.winImageBlured = engine.sprite("symbol-win-blurred");
    reel.luckImageBlured = engine.sprite("symbol-luck-blurred");

    Object& scaled = group(drum, "scaled");
    scaled.transform.localScale = Vec2(0.66f);
    reel.whatToSpin = group(scaled, "strip");
    const auto addCell = [&](int index, Sprite sprite) -> Image& {
        Image& cell = picture(*reel.whatToSpin, "symbol-lose", {0, index * Spin::kSymbolStep}, 290);
        cell.sprite = sprite;
        return cell;
    };
    const int restPositions = static_cast<int>(strip.size());
    // Runs one past the end, so that the last cell repeats the first and the strip can wrap
    // without a jump. A strip of 4 gives cells 0 to 4, and a winning symbol at its start is listed
    // as both 0 and 4.
    for (int i = 0; i <= restPositions; ++i) {
        reel.images.emplace_back(addCell(i, nullptr));
        if (strip[i % restPositions] == balance::kWinSymbol) reel.winConditions.push_back(i);
        if (strip[i % restPositions] == balance::kLuckSymbol) reel.luckConditions.push_back(i);
    }
    // The drum shows a little of a symbol's neighbours, so each end of the strip needs one more.
    reel.SetSpinPosition(0);
    // The sprites are copied from the cells, which were created empty, so this has to follow
    // SetSpinPosition. With a strip of 4, cell -1 copies cell 3 and cell 5 copies cell 1, just as
    // the wrapped strip would continue.
    addCell(-1, reel.images[restPositions - 1]->sprite);
    addCell(restPositions + 1, reel.images[1]->sprite);
    machine.slotMachines.emplace_back(reel);

    // One shade at the top and one at the bottom, the lower one flipped by its negative scale.
    // They are wider than the drum, which clips the excess.
    for (const float side : {-1.f, 1.f}) {
        Image& shade = plate(drum, "fade", {0, side * (kReelSize.y / 2 - 44)}, {kReelSize.x + 120, 90});
        shade.color = rgb(0x5A2E1E, 0.8f);
        shade.transform().localScale.y = side;
    }

    // Streaks that fall the way of angle 270. In 0.25 seconds they cover 225 to 375, about the
    // height of the reel.
    Object& rush = group(drum, "rush");
    rush.add<ParticleSystem>(ParticleSettings{.sprites = {engine.sprite("twinkle")},
                                              .rate = 40,
                                              .loop = true,
                                              .life = 0.25f,
                                              .area = kReelSize,
                                              .angle = 270,
                                              .speed = {900, 1500},
                                              .size = {20, 34},
                                              .stretch = 6,
                                              .faceVelocity = true,
                                              .colors = {kGold, kWhite}});
    machine.slotMachinesEffects.emplace_back(rush);

    // Hangs on the cabinet and not on the drum, because the padlock reaches below the reel's edge
    // and would be clipped there.
    Object& lock = group(cabinet, "lock", at);
    plate(lock, "white", {}, kReelSize).color = kGold.withAlpha(0.22f);
    appear(picture(lock, "icon-lock", {0, 22 - kReelSize.y / 2}, 104).object(), 0);
    machine.slotMachines_locks.emplace_back(lock);
}

void addPrize(Object& cabinet, SlotMachine& machine) {
    Engine& engine = cabinet.engine();
    machine.glowPart = glow(cabinet, kPorthole, 520).object();
    machine.endPart = sunburst(cabinet, kPorthole, 470);
    machine.prizeSprites = bonusPictures(engine);
    // Comes last, so its index equals the number of bonus pictures.
    machine.prizeSprites.push_back(engine.sprite("bonus-none"));
    machine.prizeImage = picture(cabinet, "bonus-unknown", kPorthole, 256);
    twinkles(cabinet, kPorthole, {380, 300});
    machine.blowPart = group(cabinet, "blow", kPorthole);
    machine.blowPart->add<ParticleSystem>(sparkBurst(engine, 26, 1500, {kGold, kWhite, kSunlight}));

    tooltip(machine.prizeImage->object());
    // The popup is fetched from the prize picture, so tooltip has to be called on it first.
    ShowPopup& popup = *machine.prizeImage->object().get<ShowPopup>();
    Label& sign = label(cabinet, {}, onPaper(40), kSign, {710, 76});
    // Sets the popup and the sign together. An empty id leaves the popup without a text, while the
    // sign falls back to the line for turning reels. Both are held by reference and have to live
    // as long as this function is used.
    machine.describePrize = [&popup, &sign](std::string_view textId) {
        popup.textId = textId;
        showText(sign, textId.empty() ? "spin_turning" : textId);
    };
}

void addSpinButton(Object& cabinet, SlotMachine& machine) {
    constexpr Vec2 kSize{560, 146};
    Object& spin = hotSpot(cabinet, {"DoSpin", [&machine] { machine.DoSpin(); }}, kSpinButton, kSize);
    machine.spinButton = spin.get<Button>();

    // Makes one of four faces that lie on the same spot of a single hot spot, so a press runs
    // DoSpin whichever face is showing.
    const auto face = [&](std::string_view sprite, Hue hue) -> Object& {
        Object& made = plate(spin, sprite, {}, kSize).object();
        // The machine writes to the first label, so the caption comes last.
        label(made, {}, outlined(62, deepShade(hue)), {150, 10}, {190, 90});
        text(made, "spin_button", outlined(64, deepShade(hue)), {-112, 10}, {232, 96});
        return made;
    };
    machine.spinButton_free = face("button-blue", Hue::Blue);
    Label& free = *machine.spinButton_free->find<Label>();
    free.color = kGold;
    // Widened from 190 to 230 and moved left, so the label spans 11 to 241 and the caption keeps
    // its place.
    free.transform().size.x = 230;
    free.transform().localPosition.x = 126;
    machine.spinButton_cost = face("button-orange", Hue::Orange);
    picture(*machine.spinButton_cost, "coin", {58, 10}, 80);
    // Moved 18 to the right to make room for the coin.
    machine.spinButton_cost->find<Label>()->transform().localPosition.x = 168;
    machine.spinButton_ad = face("button-purple", Hue::Purple);
    machine.spinButton_ad_grey = face("button-grey", Hue::Grey);
    for (const Handle<Object>& advert : {machine.spinButton_ad, machine.spinButton_ad_grey})
        picture(*advert, "icon-advert", {136, 10}, 110);
}

// Returns six groups on the same spot, the first with one picture and the last with six, so a
// count of n is the group at index n - 1.
std::vector<Handle<Object>> addPreviewRow(Object& card, std::string_view titleId, float y, std::string_view sprite,
                                          float size) {
    constexpr int kLongestRow = 6;
    constexpr float kPitch = 102;
    text(card, titleId, onPaper(40, Align::Left), {-312, y}, {210, 50});
    std::vector<Handle<Object>> groups;
    for (int count = 1; count <= kLongestRow; ++count) {
        Object& row = *groups.emplace_back(group(card, "row", {-146, y}));
        // The sixth picture lies at -146 + 510 = 364, still inside the card, whose edge is at 460.
        for (int i = 0; i < count; ++i) picture(row, sprite, {static_cast<float>(i) * kPitch, 0}, size);
    }
    return groups;
}

void addPreview(Object& page, SlotMachine& machine) {
    Engine& engine = page.engine();
    Object& card = plate(page, "card", {0, 520}, {920, 320}).object();
    LevelPreview& preview = machine.preview;
    // Two levels spell their grey "gray", which has no picture of its own; this is the one it then keeps.
    preview.blocks = addPreviewRow(card, "spin_blocks", 28, "block-grey", 84);
    preview.enemies = addPreviewRow(card, "spin_monsters", -70, "mob-01-radish", 96);
    // The pictures follow the order of kDrawn, so an index into one fits the other.
    for (const std::string_view color : color_id::kDrawn)
        preview.blocksImages.push_back(engine.sprite("block-" + std::string(color)));
    preview.enemiesImages = mobPictures(engine);

    Object& title = ribbon(page, Ribbon::Blue, "level", {0, 672}, 720);
    title.find<UiTextSetup>()->addLevelNumber = true;
}

}  // namespace

void buildSpinWindow(Object& root, Ui& ui) {
    // The shade belongs to the root, so it stays out of the page's pop-in.
    dim(root, 0.86f);
    Object& page = popIn(group(root, "machine", {0, -10}));
    auto& machine = page.add<SlotMachine>(ui);
    ui.spinWindowSlotMachine = page;
    addPreview(page, machine);

    Object& cabinet = picture(page, "cabinet", {0, -182}).object();
    // Subtracting 1 puts the second reel in the middle: the first three stand at -260, 0 and 260.
    for (int k = 0; k < kReelCount; ++k)
        addReel(cabinet, machine, kMiddleReel + Vec2(kReelPitch, 0) * static_cast<float>(k - 1),
                balance::kReelStrips[k]);
    addPrize(cabinet, machine);
    addSpinButton(cabinet, machine);
    // The same shower over two areas: a small square, and a wide strip that suits the button.
    machine.luckSpin_pt = luckTemplate(root.engine(), "luckSpin", {80, 80});
    machine.luckBtn_pt = luckTemplate(root.engine(), "luckBtn", {420, 40});

    machine.playButton =
        button(page, {"ClickSpinContinue", [&ui] { ui.ClickSpinContinue(); }}, {.textId = "play", .at = kPlayButton})
            .get<Button>();
    machine.backButton = roundButton(page, goBack(), Hue::Red, "glyph-close", {446, 690}, kTouchSize).get<Button>();
    machine.helpButton = roundButton(page, {"ShowSpinHelp:true", [&ui] { ui.ShowSpinHelp(true); }}, Hue::Blue,
                                     "glyph-help", {-446, 690}, kTouchSize)
                             .get<Button>();
    // Each hand shares its button's parent, so that the offset is measured from the same middle.
    machine.tutorialSpin = tappingHand(cabinet, kSpinButton + Vec2(240, 0));
    machine.tutorialPlay = tappingHand(page, kPlayButton + Vec2(220, 36));

    if (settings::kDebugButtons) {
        const auto test = [&machine] {
            // A press while the reels turn is ignored, so test spins do not start in the middle of
            // a spin.
            if (!machine.turning()) machine.DoTestSpins();
        };
        roundButton(page, {"DoTestSpins", test}, Hue::Grey, "glyph-replay", kPlayButton - Vec2(430, 0));
    }
}

}  // namespace qx
