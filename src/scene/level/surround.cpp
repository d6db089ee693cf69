/*
 * Paints the surroundings of the field and sets the weather over them. layOutSurround turns the
 * field's geometry into a Site in design units, then hangs a bed, a Land graphic and a particle
 * system under one scaled object. Land has the pictures planned once, when it is created, and then
 * repaints them in that order at each draw, between the shadows near the field and the dusk at the
 * screen's edges. The same Site feeds the plan, the shading and the weather, so they agree on
 * where the field, tray and view lie.
 */
#include "scene/level/surround.hpp"

#include "platform/animation/particle_system.hpp"
#include "platform/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/view/paint.hpp"
#include "play/field/field_geometry.hpp"
#include "scene/level/surround_plan.hpp"
#include "scene/level/tray.hpp"
#include "scene/level/worlds.hpp"

// Lengths are in design units, from the middle of the field's top edge.
namespace qx {
namespace {

constexpr float kCell = kDesignUnitsPerWorldUnit;
/// Over every tile, under all that stands on them.
constexpr Sorting kLand{SortingLayer::Blocks, -3};
// One step above the land, so petals, flakes and embers pass in front of the trees.
constexpr Sorting kWeather{SortingLayer::Blocks, -2};
/// The opening zoom starts a tenth further away, and the hardest shake stays within the same margin.
constexpr float kWidestView = 1.18f;

/// The land on all four sides of the field, and what stands on it.
class Land final : public Graphic {
public:
    // The site is copied because the caller's is a local that ends with layOutSurround. The world
    // is kept by reference and must outlive this graphic.
    Land(const Site& site, const LevelWorld& world) : site_(site), world_(world) {}

    // Planning draws random numbers, so it is done once here. Done in draw, it would scatter the
    // trees anew each time.
    void onCreate() override {
        white_ = engine().sprite("white");
        fade_ = engine().sprite("fade");
        stamps_ = planSurround(engine(), site_, world_);
    }

    // Land sorts over the tiles, so the two banks leave a column open from the bottom of the view
    // to its top, wider than the field by kBankInset on either side. Stamps are painted in stored
    // order, the later over the earlier.
    void draw(const DrawContext& context) override {
        const Rect& view = site_.view;
        const Rect& field = site_.field;
        const float top = field.max.y + kCell;
        for (const Rect& bank : {Rect{view.min, {field.min.x - kBankInset, view.max.y}},
                                 Rect{{field.max.x + kBankInset, view.min.y}, view.max}})
            drawSprite(context, white_, Affine::from(bank.centre(), 0, bank.size() / white_->size),
                       {.color = world_.land});

        // The walls and the woods shade the tiles next to them.
        shade(context, {0, top}, kDown, field.size().x + 2 * kBankInset, 1.7f * kCell, 0.5f);
        // The strip spans the field and the entry row above it, so its middle lies half a cell
        // above the field's own.
        shade(context, {field.min.x, field.centre().y + kCell / 2}, kRight, field.size().y + kCell, 44, 0.22f);

        const float clock = sceneryClock(engine());
        for (const Stamp& stamp : stamps_) drawStamp(context, stamp, clock);

        // Dusk gathers towards the edges, which draws the eye to the field.
        const float margin = view.max.x - field.max.x - 30;
        // The dusk ends 30 units short of the field's sides. On a view that reaches no further
        // than that, the margin is zero or less and shade paints nothing.
        shade(context, {view.min.x, view.centre().y}, kRight, view.size().y, margin, 0.45f);
        shade(context, {view.max.x, view.centre().y}, kLeft, view.size().y, margin, 0.45f);
        shade(context, {0, view.max.y}, kDown, view.size().x, view.max.y - field.max.y, 0.5f);
        shade(context, {0, view.min.y}, kUp, view.size().x, site_.tray.min.y - view.min.y, 0.5f);
    }

private:
    static constexpr float kBankInset = 10;
    static constexpr Vec2 kUp{0, 1};
    static constexpr Vec2 kDown{0, -1};
    static constexpr Vec2 kLeft{-1, 0};
    static constexpr Vec2 kRight{1, 0};

    /// A shadow that is deepest along an edge with its middle at `from`, and fades out over `reach`.
    void shade(const DrawContext& context, Vec2 from, Vec2 towards, float width, float reach, float depth) const {
        // A negative reach would turn the shadow over and lay it on the wrong side of the edge.
        // The picture's top is put on that edge: for kDown, its axes stay upright and its middle
        // moves half of `reach` below `from`.
        if (reach <= 0) return;
        const Affine place{Vec2(-towards.y, towards.x) * width / fade_->size.x, -towards * reach / fade_->size.y,
                           from + towards * reach / 2.f};
        drawSprite(context, fade_, place, {.color = world_.dusk.withAlpha(depth)});
    }

    Site site_;
    const LevelWorld& world_;
    Sprite white_ = nullptr;
    Sprite fade_ = nullptr;
    std::vector<Stamp> stamps_;
};

// The shared settings have no sprites, rate or speed, so a new weather needs its own case. Rate
// times mean life gives the number in the air: about 2 x 5 = 10 petals, 60 flakes or 50 embers.
ParticleSettings weatherOver(Engine& engine, Vec2 area, Weather weather) {
    ParticleSettings air{.loop = true,
                         .life = {4, 6},
                         .area = area,
                         .rotation = {0, 360},
                         .spin = {-70, 70},
                         .fadeIn = 0.2f,
                         .fadeOut = 0.3f};
    switch (weather) {
        case Weather::Petals:
            air.sprites = {engine.sprite("petal"), engine.sprite("petal"), engine.sprite("fx-leaf")};
            air.rate = 2;
            air.angle = {295, 330};
            air.speed = {50, 90};
            air.size = {18, 26};
            air.tumble = 0.5f;
            break;
        case Weather::Snow:
            air.sprites = {engine.sprite("snowflake"), engine.sprite("fx-dot")};
            air.rate = 12;
            air.angle = {250, 280};
            air.speed = {45, 100};
            air.size = {9, 20};
            air.colors = {kWhite.withAlpha(0.9f)};
            break;
        case Weather::Embers:
            air.sprites = {engine.sprite("fx-dot"), engine.sprite("fx-glow")};
            air.rate = 10;
            air.angle = {65, 105};
            air.speed = {40, 100};
            air.size = {7, 15};
            air.endScale = 0.4f;
            air.colors = {rgb(0xFFC56B), rgb(0xFF8F26)};
            air.additive = true;
            break;
    }
    return air;
}

// World lengths are scaled by kCell / fieldBlockSize, so one block becomes one kCell. The tray's
// rectangle is kCabinet, scaled and hung from the field's lower edge. The view is measured from
// `origin` and widened by kWidestView about its own middle, so the land still fills the screen
// when the camera pulls back or shakes.
Site siteOf(const FieldGeometry& geometry, Vec2 origin) {
    const float unitsPerWorld = kCell / geometry.fieldBlockSize;
    const Vec2 size = Vec2(geometry.fieldNoLenX, geometry.fieldNoLenY) * kCell;
    const Vec2 halfView{geometry.camHalfWidth, geometry.camHalfHeight};
    const Vec2 viewCentre = geometry.topLeftPosition + Vec2(halfView.x, -halfView.y);
    const Vec2 slots(0, -size.y);
    const float trayUnit = kCell * geometry.trayScale();
    return {.field = {{-size.x / 2, -size.y}, {size.x / 2, 0}},
            .tray = {slots + kCabinet.min * trayUnit, slots + kCabinet.max * trayUnit},
            .view = Rect::around((viewCentre - origin) * unitsPerWorld, 2 * kWidestView * halfView * unitsPerWorld)};
}

}  // namespace

void layOutSurround(Object& level, const FieldGeometry& geometry, const LevelWorld& world) {
    // Row -0.5 is the upper edge of row 0, and the column is the middle one: for 6 columns, 2.5,
    // between the third and the fourth.
    const Vec2 origin = geometry.returnPosition(-0.5f, static_cast<float>(geometry.fieldNoLenX - 1) / 2);
    const Site site = siteOf(geometry, origin);

    Object& surround = level.addChild("surround");
    surround.transform.setPosition(origin);
    // kCell units of a child now measure one savedScale, which lets the children use the design
    // units of the Site as they are.
    surround.transform.localScale = Vec2(geometry.savedScale / kCell);
    // It shows in the joints between tiles while they move.
    Object& underTiles = surround.addChild("bed");
    underTiles.transform.localPosition = site.field.centre();
    underTiles.transform.size = site.field.size();
    Image& bed = underTiles.add<Image>();
    bed.sorting = {SortingLayer::Background};
    bed.color = world.grout;
    surround.add<Land>(site, world).sorting = kLand;

    Object& air = surround.addChild("weather");
    // The view's middle is not the surround's origin, so the weather is moved there to cover the
    // whole view.
    air.transform.localPosition = site.view.centre();
    air.add<ParticleSystem>(weatherOver(level.engine(), site.view.size(), world.weather)).sorting = kWeather;
}

}  // namespace qx
