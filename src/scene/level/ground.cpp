/*
 * Builds the ground of a world: its tiles, its jump tiles, the marker of the stop row and the
 * sprite sets. A jump tile is a plain tile from buildTile with a lid, a trap, an animator and a
 * collider added. The colour of a tile is not a plain tint: GroundRenderer reads red as brightness
 * and the loss of green as burning, and picks the shade from that. The build functions and
 * renderers hold references into the LevelWorld, which must outlive them.
 */
#include "scene/level/ground.hpp"

#include <string>

#include "platform/animation/animator.hpp"
#include "platform/engine.hpp"
#include "platform/input/physics.hpp"
#include "platform/view/paint.hpp"
#include "platform/view/sprite_renderer.hpp"
#include "play/field/bg_tile.hpp"
#include "play/level_templates.hpp"
#include "scene/level/worlds.hpp"
#include "scene/looks/motion.hpp"

namespace qx {
namespace {

// Orders within a tile's sorting group; the ground is at 0.
constexpr int kTrapOrder = 1;
constexpr int kBossMarkOrder = 2;
constexpr int kHighlightOrder = 3;
constexpr int kDangerOrder = 4;

constexpr std::string_view kQueueTile = "tile-queue";

/// The brightnesses that the shades stand for.
constexpr float kAboveMarker = 0.75f;
constexpr float kClosed = 0.45f;

// The three bands meet without a jump: 0.75 gives exactly aboveMarker and 0.45 exactly closed. A
// brightness of 0.6 lies halfway between them and gives an even mix, and 0.9 goes 0.6 of the way
// from aboveMarker to white.
Color shadeOf(float brightness, const TileShades& shades) {
    if (brightness > kAboveMarker)
        return mix(shades.aboveMarker, kWhite, (brightness - kAboveMarker) / (1 - kAboveMarker));
    if (brightness > kClosed)
        return mix(shades.closed, shades.aboveMarker, (brightness - kClosed) / (kAboveMarker - kClosed));
    // Below kClosed the shade darkens in proportion, down to black at 0. The alpha is set to 1 so
    // that a dark tile stays opaque.
    return (shades.closed * (brightness / kClosed)).withAlpha(1);
}

/// Shows the grey that a tile is given as one of the world's own shades.
class GroundRenderer final : public SpriteRenderer {
public:
    GroundRenderer(const TileShades& shades, Sprite queueTile) : shades_(shades), queueTile_(queueTile) {}

    void draw(const DrawContext& context) override {
        // A cool shade would turn the red queue row grey.
        const Color shade = shadeOf(color.r, sprite == queueTile_ ? kWarmShades : shades_);
        // A burning line has lost its green and blue.
        const float burn = 1 - color.g / color.r;
        // A grey tile has equal red and green, so burn is 0 and the shade stays as it is. With red
        // 0.8 and green 0.2, burn is 0.75: the shade goes three quarters of the way to the fire
        // colour, and the flash gets a strength of about 0.41.
        drawSprite(context, sprite, Affine::from(Vec2(0), 0, Vec2(1 / kDesignUnitsPerWorldUnit)),
                   {.color = mix(shade, Color{color.r, 0.3f, 0.2f}, burn), .flash = rgb(0xF5301E, burn * 0.55f)});
    }

private:
    const TileShades& shades_;
    Sprite queueTile_;
};

Sprite tileSprite(Engine& engine, std::string_view set, char variant) {
    return engine.sprite("tile-" + std::string(set) + "-" + variant);
}

// The ground gets its renderer here but no sprite. The boss, danger and highlight layers also
// start without one, and the highlight is switched off as well.
BgTile& buildTile(Object& object, const LevelWorld& world) {
    object.add<SortingGroup>(SortingLayer::BgTiles);
    BgTile& tile = object.add<BgTile>();
    tile.sr = object.addChild("ground").add<GroundRenderer>(world.shades, object.engine().sprite(kQueueTile));
    tile.boss = object.addChild("boss").add<SpriteRenderer>(nullptr, kBossMarkOrder);
    tile.danger = object.addChild("danger").add<SpriteRenderer>(nullptr, kDangerOrder);
    tile.highLight = object.addChild("highLight").add<SpriteRenderer>(nullptr, kHighlightOrder);
    tile.highLight->object().setActive(false);
    return tile;
}

AnimationSet trapAnimations() {
    using enum Channel;
    using looks::Motion;
    // The flat parts vanish under the risen trap: it is drawn among the mobs, and they must not cover their feet.
    Motion up = Motion::once(jump_state::kUp, 0.4f);
    up.hold("ground", Opacity, 0).hold("lid", Opacity, 0).hold("trap", Opacity, 1);
    // The trap shoots up past its place to 12, dips to -2 and rests at 0 after 0.3 s. The spikes
    // stretch and settle a little later, at the end of the clip.
    up.keys("trap", Y, {{0, -14}, {0.07f, 12, Ease::OutQuad}, {0.2f, -2}, {0.3f, 0}});
    up.keys("spikes", ScaleY, {{0, 0.5f}, {0.07f, 1.25f, Ease::OutQuad}, {0.22f, 0.94f}, {0.4f, 1}});

    Motion down = Motion::once(jump_state::kDown, 0.3f);
    down.keys("trap", Y, {{0, 0}, {0.1f, 5}, {0.3f, -12, Ease::InQuad}});
    // The trap fades from 0.2 to 0.3 s, while the ground and the lid start to return at 0.15 s, so
    // the two overlap and the tile never looks empty. The clip ends as buildJumpTile sets the tile
    // up: trap invisible, flat parts shown.
    down.keys("spikes", ScaleY, {{0, 1}, {0.1f, 1.06f}, {0.3f, 0.55f}}).keys("trap", Opacity, {{0.2f, 1}, {0.3f, 0}});
    down.keys("ground", Opacity, {{0.15f, 0}, {0.3f, 1}}).keys("lid", Opacity, {{0.15f, 0}, {0.25f, 1}});
    return {.clips = {up, down}};
}

void buildJumpTile(Object& object, const LevelWorld& world) {
    Engine& engine = object.engine();
    // A jump tile takes variant b of the world's first set, even where the plain tiles use another
    // set.
    buildTile(object, world).sr->sprite = tileSprite(engine, world.tileSets.front(), 'b');
    object.addChild("lid").add<SpriteRenderer>(engine.sprite(world.drawing("trap-down")), kTrapOrder);
    Object& trap = object.addChild("trap");
    trap.add<SortingGroup>(SortingLayer::Effects, kTrapOrder);
    // The trap is hidden by opacity because that is the channel that the clips drive.
    trap.transform.pose.opacity = 0;
    addCutOut(trap, engine.sprite(world.drawing("trap-up")));
    // All jump tiles share one animation set under this key, whatever their world, so
    // trapAnimations must not depend on the world. The clips find the parts by name: a child
    // renamed here must be renamed there too.
    object.add<Animator>(engine.shared("jump tile", trapAnimations));
    object.add<Collider>(Vec2(0.7f));
}

/// Its origin is the top edge of the stop row.
void buildStopMarker(Object& marker) {
    Object& picture = marker.addChild("picture");
    // The offset sits on a child, so whoever places the marker can set its origin to the edge of
    // the row.
    picture.transform.localPosition.y = -0.42f;
    picture.add<SpriteRenderer>().sorting = {SortingLayer::Blocks, -1};
}

TilesVariants tileSet(Engine& engine, const LevelWorld& world, std::string_view name) {
    TilesVariants set{.bgRedTiles = {engine.sprite(kQueueTile)},
                      .stopLines = {engine.sprite(world.drawing("stop-marker"))},
                      .arrow = engine.sprite("tile-danger"),
                      .highlight = engine.sprite("tile-highlight"),
                      .bossTiles = {engine.sprite("tile-boss-a"), engine.sprite("tile-boss-b")}};
    // The two plain tiles come up three times as often as the two with an ornament.
    for (const char variant : std::string_view("aaabbbcd")) set.bgTiles.push_back(tileSprite(engine, name, variant));
    return set;
}

}  // namespace

void addGroundTemplates(LevelTemplates& templates, Engine& engine, const LevelWorld& world) {
    const std::string name(world.name);
    templates.bgTile = engine.makeTemplate(name + " tile", [&world](Object& tile) { buildTile(tile, world); });
    templates.bgJumpTiles = {
        engine.makeTemplate(name + " jump tile", [&world](Object& tile) { buildJumpTile(tile, world); })};
    templates.stopLine = engine.makeTemplate("stop marker", buildStopMarker);
    for (const std::string_view set : world.tileSets) templates.tilesVariants.push_back(tileSet(engine, world, set));
}

}  // namespace qx
