/*
 * Builds the whole map screen under one root: the scrolled content with landscape, road ends,
 * level buttons and hints, and around it the side panels, clouds, shop and ladder buttons. The
 * layout says where things stand, counted up from the foot of the map, and each place is shifted
 * into the content's own units. The pieces that must be found again later are stored in the
 * LevelSelectScroll component. The helpers above each make one piece, and the builder at the end
 * calls them in an order that matters.
 */
#include "scene/map/map_window.hpp"

#include <string>

#include "core/progress/level_table.hpp"
#include "meta/map/level_select_scroll.hpp"
#include "platform/engine.hpp"
#include "platform/ui/scroll_view.hpp"
#include "scene/map/landscape.hpp"
#include "scene/map/map_buttons.hpp"
#include "scene/map/map_templates.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

constexpr Vec2 kPortalSize{330, 380};
// The road ends at the portal's threshold, so the middle of the picture lies higher.
constexpr Vec2 kPortalOverRoadEnd{0, 140};

/// A few words on a dark plate.
Object& caption(Object& parent, std::string_view textId, Vec2 at, float width) {
    Object& plate = kit::plate(parent, "plate-dark", at, {width, 84}).object();
    kit::text(plate, textId, kit::outlined(42, kit::kInk, kit::kCream), {0, 2}, {width - 50, 60});
    return plate;
}

// Dresses both kinds of portal. The drawing must have a part named swirl, as the result of the
// search is used at once.
void dressPortal(Object& portal, Color swirlColor, bool open) {
    Object& gate = kit::cutOut(portal, "portal");
    Object& swirl = *gate.descendant("swirl");
    swirl.color = swirlColor;
    if (open) {
        kit::revolve(swirl, 5);
        Image& heart = kit::picture(portal, "map-glow", {0, 4}, 300);
        heart.color = mix(swirlColor, kWhite, 0.45f).withAlpha(0.8f);
        heart.additive = true;
        kit::pulse(heart.object(), 0.25f, 2);
        kit::twinkles(portal, {}, {300, 300}, 5);
    } else {
        kit::picture(portal, "map-lock", {0, 6}, 120);
    }
}

// The action keeps a reference to `ui`, which must outlive the portal. The target map also picks
// the look: orange towards map 2, blue for the way back.
Object& addOpenPortal(Object& parent, Ui& ui, int toMapNo, Vec2 at) {
    const kit::Action travel{"ShowAdditionalMap:" + std::to_string(toMapNo),
                             [&ui, toMapNo] { ui.ShowAdditionalMap(toMapNo); }};
    Object& portal = kit::hotSpot(parent, travel, at, kPortalSize);
    dressPortal(portal, toMapNo == 2 ? rgb(0xFF8A30) : rgb(0x7CDCFF), true);
    caption(portal, toMapNo == 2 ? "map_portal" : "map_portal_back", {0, -176}, 340);
    return portal;
}

// A plain group and not a hot spot, so it has no travel action; a tooltip tells why it is shut.
Object& addShutPortal(Object& parent, Vec2 at) {
    Object& portal = kit::group(parent, "disabledPortal", at, kPortalSize);
    dressPortal(portal, rgb(0x5A4C88), false);
    kit::tooltip(portal, "map_portal_locked");
    return portal;
}

/// A hand that taps a button, and a line that far above it.
Object& addHint(Object& parent, std::string_view name, std::string_view textId, Vec2 button, float rise) {
    constexpr float kWidth = 460;
    // The furthest that a caption's middle may lie from the middle of the map: 520 - 230 = 290.
    // For a button at x = 400 the caption moves by 290 - 400 = -110 and spans 60 to 520, while the
    // hand stays on the button.
    constexpr float kReach = 520 - kWidth / 2;
    Object& hint = kit::group(parent, name, button);
    kit::tappingHand(hint, {52, -24});
    kit::bob(caption(hint, textId, {std::clamp(button.x, -kReach, kReach) - button.x, rise}, kWidth), 8);
    return hint;
}

// Returns the pinned corner and not the button in it, so whoever moves or hides the result takes
// all of it along.
Object& addShopButton(Object& parent) {
    Object& corner = kit::pinned(parent, "shopBtn", {1, 0}, {-128, 140});
    Object& button = kit::hotSpot(corner, kit::openOverlay(screen_id::kShop), {}, {210, 240});
    kit::picture(button, "shop-medal", {0, 22});
    kit::picture(button, "icon-shop", {0, 30}, 138);
    kit::plate(button, "button-orange", {0, -72}, {204, 92}).borderScale = 0.6f;
    kit::text(button, "shop", kit::outlined(46, kit::deepShade(kit::Hue::Orange)), {0, -65}, {168, 60});
    return corner;
}

/// Birds that pass over the map's left edge and give it depth.
void addBirds(Object& panel, float height) {
    constexpr float kEvery = 3100;
    // A map 10000 high gets birds at 3100, 6200 and 9300, and one of 3100 or less gets none. The
    // sine serves as a fixed scatter that keeps x between 60 and 100.
    for (float y = kEvery; y < height; y += kEvery)
        kit::bob(kit::picture(panel, "birds", {80 + 20 * std::sin(y), y}).object(), 22, 2.6f);
}

// Needs `scrollRect` to be set. On map 1 both portals stand on the same spot and are handed to the
// component as a pair; on map 2 neither field is set here.
void addRoadEnds(LevelSelectScroll& map, Ui& ui, int mapNo, Vec2 start, Vec2 end) {
    Object& content = map.scrollRect->content();
    if (mapNo == 1) {
        map.enabledPortal = addOpenPortal(content, ui, 2, end + kPortalOverRoadEnd);
        map.disabledPortal = addShutPortal(content, end + kPortalOverRoadEnd);
    } else {
        addOpenPortal(content, ui, 1, start + Vec2(0, -40));
        kit::picture(content, "dragon-keep", end + Vec2(0, 170), 450);
    }
}

}  // namespace

void buildMapWindow(Object& root, Ui& ui, int mapNo) {
    const std::vector<LevelStat> levels = newLevelTable();
    MapLayout layout = layOutMap(mapNo, levels);
    // Content units run down from 0 at the top. With a height of 20000, a button 500 above the
    // foot lies at -19500.
    const Vec2 foot(0, -layout.height);

    auto& map = root.add<LevelSelectScroll>(ui);
    map.scrollRect = kit::layer(root, "scrollView").add<ScrollView>(layout.height);
    Object& content = map.scrollRect->content();
    // The group is made before all else in the content to hold its place beneath the rest, though
    // it is filled only near the end.
    Object& land = kit::group(content, "landscape", foot);
    addRoadEnds(map, ui, mapNo, foot + layout.start, foot + layout.end);
    for (const ButtonPlace& place : layout.buttons)
        addLevelButton(content, ui, place.idNo, levels[place.idNo], foot + place.at);
    map.bossBack = addBossMarker(content, false);
    map.bossFront = addBossMarker(content, true);
    if (mapNo == 1) {
        map.tutorial = addHint(content, "tutorial", "map_hint_start", foot + layout.buttons.front().at, -236);
        // Indexing the buttons by level number works because map 1 begins at level 0. The rise is
        // positive here and negative for the first hint, whose caption hangs below its button.
        map.tutorialBoss = addHint(content, "tutorialBoss", "map_hint_boss", foot + layout.buttons[kFirstBoss].at, 270);
    }

    map.panelLeft = kit::pinned(root, "panelLeft", {0, 0});
    addBirds(*map.panelLeft, layout.height);
    map.panelRight = kit::pinned(root, "panelRight", {1, 0});
    map.cloudLayer.clouds = cloudTemplates(root.engine());
    // The layout is moved away, so all that reads it, such as the birds' height, must come before
    // this.
    land.add<Landscape>(std::move(layout));

    map.shopBtn = addShopButton(kit::safeArea(root));
    addLadderButton(kit::topBar(root));
}

}  // namespace qx
