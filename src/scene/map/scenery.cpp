/*
 * Fills a map with scenery: it turns a finished layout into four sorted layers of stamps, from
 * patches under the road to smoke in the air. One Gardener works on each stretch, and all of them
 * write to the same scenery and claim room in the same copy of the free space. They work in two
 * rounds, first the big things of every region, then trees, props and ground cover in what is
 * left. Chance comes from a fixed seed for each region, so the same layout and pictures give the
 * same scenery.
 */
#include "scene/map/scenery.hpp"

#include <optional>
#include <string>

#include "platform/base/random.hpp"
#include "platform/graphics/assets.hpp"
#include "scene/map/map_layout.hpp"

namespace qx {
namespace {

// The region's first level is added to this, so the region from level 6 uses seed 11. A random
// draw added or dropped anywhere changes what is planted after it in that region.
constexpr std::uint64_t kSeed = 5;
/// Things that stand are drawn with their foot this far under the middle, as a share of the drawing's height.
constexpr float kFoot = 0.4f;
constexpr float kNarrowScreenReach = 540;
constexpr float kLandmarkScale = 1.08f;

/// What brings a landmark to life, at a point of its drawing measured from the middle.
struct Accent {
    // Matched against the name of the picture; props such as the brazier count too. A drawing may
    // have several rows, as the camp has for its fire and its smoke.
    std::string_view landmark;
    StampMotion motion;
    Vec2 at;
    float size = 1;
};

constexpr Accent kAccents[]{
    {"cottage", StampMotion::Smoke, {71, 130}},
    {"mushroom-house", StampMotion::Smoke, {64, 132}, 0.7f},
    {"camp", StampMotion::Glow, {102, -62}, 1.2f},
    {"camp", StampMotion::Smoke, {102, -20}, 0.6f},
    {"pond", StampMotion::Twinkle, {-80, 0}},
    {"pond", StampMotion::Twinkle, {60, -40}},
    {"log-cabin", StampMotion::Smoke, {76, 124}},
    {"beacon", StampMotion::Glow, {0, 100}, 2},
    {"frozen-pond", StampMotion::Twinkle, {-90, 0}},
    {"ice-castle", StampMotion::Twinkle, {60, 60}, 1.4f},
    {"crystal-grove", StampMotion::Twinkle, {8, 90}, 1.5f},
    {"volcano", StampMotion::Smoke, {0, 120}, 2},
    {"volcano", StampMotion::Glow, {0, 100}, 2.4f},
    {"forge", StampMotion::Smoke, {56, 132}},
    {"forge", StampMotion::Glow, {-36, -90}, 1.3f},
    {"steam-engine", StampMotion::Smoke, {-58, 136}, 1.2f},
    {"lava-pool", StampMotion::Glow, {0, -16}, 2.6f},
    {"ruins", StampMotion::Glow, {-44, -44}},
    {"brazier", StampMotion::Glow, {0, 30}},
    {"lantern-post", StampMotion::Glow, {0, 36}, 0.8f},
};

/// Plants one region.
class Gardener {
public:
    // The members are set in the order of their declaration, and `look_` and `random_` read
    // `region_`, so the fields must keep that order. The stretch must have a region. `top` is
    // passed apart from the stretch because the land of the last one goes on above the end of its
    // road.
    Gardener(Scenery& scenery, FreeSpace& space, const Assets& assets, const Stretch& stretch, float top)
        : scenery_(scenery),
          space_(space),
          assets_(assets),
          stretch_(stretch),
          region_(*stretch.region),
          look_(lookOf(region_.world)),
          land_{{-kMapReach, stretch.border.crossing.y}, {kMapReach, top}},
          random_(kSeed + static_cast<std::uint64_t>(region_.firstLevel)) {}

    /// The big things, which must find their room before any region's trees grow.
    void build() {
        // The border comes first because a waterfall claims ground, and the knoll last, to take
        // what the landmarks leave.
        if (region_.border != Border::None) dressBorder();
        for (const std::string_view landmark : region_.landmarks) placeLandmark(landmark);
        raiseKnoll();
    }

    // `trunks` is shared by all regions, so trees on both sides of a border keep their distance.
    // Trees go before props, which then give way to them.
    void plant(FreeSpace& trunks) {
        shadeGround();
        scatter(region_.trees, 112, [&](Vec2 at, Sprite tree) { plantTree(trunks, at, tree); });
        scatter(region_.props, 150, [&](Vec2 at, Sprite prop) { placeProp(trunks, at, prop); });
        strewGround();
    }

private:
    Sprite sprite(std::string_view name) const { return assets_.sprite(name); }
    Sprite worldSprite(std::string_view kind) const { return sprite(std::string(kind).append(look_.suffix)); }
    Vec2 anywhere(float reach = kMapReach) {
        const float x = random_.real(-reach, reach);
        return {x, random_.real(land_.min.y, land_.max.y)};
    }
    /// So many for each thousand units of height.
    int count(float density) const { return static_cast<int>(land_.size().y * density / 1000); }
    float eitherWay() { return random_.value() < 0.5f ? -1 : 1; }

    static void lay(std::vector<Stamp>& layer, Sprite picture, Vec2 at, Vec2 scale = Vec2(1), Color color = kWhite,
                    StampMotion motion = StampMotion::Still) {
        layer.push_back({picture, at, scale, color, motion, at.y});
    }

    /// Returns where its middle came to lie.
    Vec2 stand(Sprite picture, Vec2 foot, float scale, StampMotion motion = StampMotion::Still, Color color = kWhite) {
        const Vec2 middle = foot + Vec2(0, picture->size.y * kFoot * scale);
        // Depth is the height of the foot and not of the middle, so a tall thing does not slip
        // behind a small one that stands further up. The parts of one drawing share a depth and
        // keep their order in the final sort.
        if (picture->parts.empty()) scenery_.standing.push_back({picture, middle, Vec2(scale), color, motion, foot.y});
        // The only drawing in parts is the windmill, whose last part turns.
        for (const Sprite part : picture->parts)
            scenery_.standing.push_back({part, middle + part->pivot * scale, Vec2(scale), color,
                                         part == picture->parts.back() ? StampMotion::Turn : StampMotion::Still,
                                         foot.y});
        addAccents(picture, middle, scale);
        return middle;
    }

    // The point scales with the drawing but the effect's size does not: at 1.08 the cottage's
    // smoke rises from (76.7, 140.4) at size 1.
    void addAccents(Sprite picture, Vec2 middle, float scale) {
        for (const Accent& accent : kAccents)
            if (accent.landmark == picture->name) addLife(accent.motion, middle + accent.at * scale, accent.size);
    }

    // Motions other than these three add nothing.
    void addLife(StampMotion motion, Vec2 at, float size) {
        if (motion == StampMotion::Smoke)
            lay(scenery_.air, sprite("smoke"), at, Vec2(size), rgb(0xFFF6F0, 0.8f), motion);
        if (motion == StampMotion::Glow)
            lay(scenery_.air, sprite("map-glow"), at, Vec2(size), rgb(0xFF9A30, 0.45f), motion);
        if (motion == StampMotion::Twinkle)
            lay(scenery_.air, sprite("glint"), at, Vec2(size * 0.6f), look_.glint, motion);
    }

    void dressBorder() {
        const BorderLine& line = stretch_.border;
        const bool river = region_.border == Border::River;
        lay(scenery_.overRoad, worldSprite(river ? "bridge" : "stairs"), line.crossing);
        if (!river) {
            // The waterfall goes on the side away from the stairs; a crossing at exactly 0 puts it
            // on the right.
            const float x = line.crossing.x > 0 ? random_.real(-380, -200) : random_.real(200, 380);
            const Vec2 at(x, line.heightAt(x));
            // If the ground above or below the cliff is already taken, the cliff goes without a
            // fall.
            if (space_.gapAt(at + Vec2(0, 190)) < 70 || space_.gapAt(at - Vec2(0, 190)) < 70) return;
            lay(scenery_.overRoad, worldSprite("falls"), at);
            // Two circles cover the tall, narrow fall, from 235 below its middle to 235 above.
            for (const float y : {-120.f, 120.f}) space_.take(at + Vec2(0, y), 115);
            for (const Vec2 spray : {Vec2(-40, -90), Vec2(44, -110), Vec2(10, 20)})
                addLife(StampMotion::Twinkle, at + spray, 1);
            return;
        }
        // Steps of 70 to 150 give 11 to 22 points across the river, less those close to the
        // bridge.
        for (float x = -kMapReach; x < kMapReach; x += random_.real(70, 150)) {
            if (std::abs(x - line.crossing.x) < 170) continue;
            const Vec2 at(x, line.heightAt(x) + random_.real(-60, 30));
            addLife(StampMotion::Twinkle, at, random_.real(0.6f, 1));
            // Of the points, 45 in 100 go on to get more than a sparkle: a glow in the ember
            // world, lily pads or reeds in the meadow, nothing in the frost.
            if (random_.value() > 0.45f) continue;
            if (region_.world == World::Ember) addLife(StampMotion::Glow, at, 2.6f);
            if (region_.world != World::Meadow) continue;
            if (random_.value() < 0.5f)
                lay(scenery_.overRoad, sprite("lily-pads"), at, {eitherWay(), 1}, kWhite, StampMotion::Float);
            else
                stand(sprite("reeds"), {x, line.heightAt(x) - 108}, 1, StampMotion::Sway);
        }
    }

    /// The roomiest spot within `reach` of the middle, if it has room for that radius.
    std::optional<Vec2> findRoom(float radius, float reach) {
        std::optional<Vec2> best;
        // Starting from the radius makes it the least gap that counts. With a radius of 100 and
        // gaps of 90, 130 and 120, the second spot wins; if none is above 100, the result is
        // empty.
        float bestGap = radius;
        for (int attempt = count(70); attempt > 0; --attempt) {
            const Vec2 at = anywhere(reach);
            // The limit is the end of the road and not of the land, so on the last stretch nothing
            // big stands above that end.
            const float gap = std::min({space_.gapAt(at), at.y - land_.min.y, stretch_.top - at.y});
            if (gap <= bestGap) continue;
            bestGap = gap;
            best = at;
        }
        return best;
    }

    void placeLandmark(std::string_view name) {
        const Sprite picture = sprite(name);
        const Vec2 size = picture->size * kLandmarkScale;
        const float radius = (size.x + size.y) * 0.23f;
        // The middle stays far enough in that at most a tenth of the width reaches beyond 540. At
        // 300 wide the middle may go to 420, and the edge to 570.
        const std::optional<Vec2> at = findRoom(radius, kNarrowScreenReach - size.x * 0.4f);
        // A landmark without room is left out, and the next in the list still gets its try.
        if (!at) return;
        space_.take(*at, radius);
        lay(scenery_.underRoad, sprite("patch-a"), *at - Vec2(0, size.y * 0.3f), Vec2(size.x / 290), look_.light);
        // Undoes the shift that `stand` makes from foot to middle, so the drawing is centred on
        // the spot that was found.
        stand(picture, *at - Vec2(0, size.y * kFoot), kLandmarkScale);
    }

    /// A little plateau with a few trees on top.
    void raiseKnoll() {
        const std::optional<Vec2> at = findRoom(185, 500);
        if (!at) return;
        space_.take(*at, 185);
        const float foot = at->y - 150;
        stand(worldSprite("knoll"), {at->x, foot}, 1.05f);
        for (const Vec2 spot : {Vec2(-20, 165), Vec2(95, 135), Vec2(-100, 125)}) {
            // The first two spots get trees, and the lowest, at 125, gets a prop.
            const bool tall = spot.y > 130;
            stand(sprite(random_.pick(tall ? region_.trees : region_.props)), Vec2(at->x, foot) + spot,
                  tall ? random_.real(1.2f, 1.5f) : 0.8f);
            // By their own feet these would sort behind the knoll. With its depth they stay after
            // it, as they were added later and the sort is stable. Accents go to another layer, so
            // the last standing stamp is the plant itself.
            scenery_.standing.back().depth = foot;
        }
    }

    /// Offers a picture at a random point of each cell of a grid.
    template <class Place>
    void scatter(const SpriteNames& names, float cell, const Place& place) {
        std::vector<Sprite> pictures;
        for (const std::string_view name : names) pictures.push_back(sprite(name));
        for (float y = land_.min.y; y < land_.max.y; y += cell) {
            for (float x = land_.min.x; x < land_.max.x; x += cell) {
                // The last column of 112 starts at x = 696, so a point may fall as far out as 808,
                // a little beyond the land.
                const Vec2 at{x + random_.real(0, cell), y + random_.real(0, cell)};
                place(at, random_.pick(pictures));
            }
        }
    }

    /// Woods close in from the sides and reach towards the road in tongues.
    void plantTree(FreeSpace& trunks, Vec2 foot, Sprite tree) {
        // The wood's edge wanders between 180 and 480 from the middle, and the shift of 2 keeps
        // the two sides from mirroring each other.
        const float edge = 330 + 150 * std::sin(foot.y / 210 + (foot.x > 0 ? 2.f : 0.f)) * std::sin(foot.y / 530 + 1);
        const float thickness = region_.world == World::Ember ? 0.6f : 0.95f;
        // With the edge at 330, a tree at 385 has an even chance. Nearer the road it falls to 1 in
        // 10, and further out it levels off at `thickness`, which leaves the ember world sparser.
        if (random_.value() > std::clamp((std::abs(foot.x) - edge) / 110, 0.1f, thickness)) return;
        const float scale = random_.real(1.3f, 1.75f) + std::abs(foot.x) / 3500;
        // Both the foot and the crown need room. At scale 1.5 the crown is tested 102 above the
        // foot and needs 60 free.
        if (space_.gapAt(foot) < 22 || space_.gapAt(foot + Vec2(0, 68 * scale)) < 40 * scale) return;
        if (trunks.gapAt(foot) < 38) return;
        trunks.take(foot, 46);
        const float shade = random_.real(0.9f, 1);
        // The lists of trees also hold buttes and basalt columns, which must not sway; the name
        // tells them apart. Blue stays full while red and green dim, so darker trees turn slightly
        // cool.
        stand(tree, foot, scale, tree->name.starts_with("tree") ? StampMotion::Sway : StampMotion::Still,
              {shade, shade, 1, 1});
    }

    void placeProp(FreeSpace& trunks, Vec2 foot, Sprite prop) {
        if (random_.value() > 0.55f) return;
        const float scale = random_.real(0.8f, 1.1f);
        const Vec2 size = prop->size * scale;
        const Vec2 middle = foot + Vec2(0, size.y * 0.3f);
        if (space_.gapAt(middle) < std::max(size.x, size.y) * 0.45f || trunks.gapAt(foot) < 30) return;
        trunks.take(foot, 60);
        stand(prop, foot, scale);
    }

    void shadeGround() {
        const Sprite patches[]{sprite("patch-a"), sprite("patch-b")};
        for (int i = count(9); i > 0; --i) {
            const Vec2 at = anywhere();
            const float size = random_.real(0.6f, 1.6f);
            const Vec2 scale{size * eitherWay(), size * 0.85f};
            // Keeps a patch from spilling its colour over the border into the next region; one of
            // size 1.5 must lie 165 inside.
            if (std::min(at.y - land_.min.y, land_.max.y - at.y) < 110 * size) continue;
            lay(scenery_.underRoad, random_.pick(patches), at, scale, i % 2 ? look_.light : look_.dark);
        }
        // Hills have a free space of their own: they keep apart from each other, yet trees and
        // props may still grow on them.
        FreeSpace hills(land_.max.y);
        for (int i = count(24); i > 0; --i) {
            const Vec2 at = anywhere(kNarrowScreenReach + 60);
            const float size = random_.real(0.7f, 1.05f);
            if (space_.gapAt(at) < 150 * size || hills.gapAt(at) < 150) continue;
            hills.take(at, 150);
            // The ground's own colour at this height, halfway up an even mix of low and high. The
            // light is made opaque first, as its own alpha is meant for patches.
            const Color ground = mix(region_.lowGround, region_.highGround, (at.y - land_.min.y) / land_.size().y);
            lay(scenery_.overRoad, sprite("hill"), at, Vec2(size), mix(ground, look_.light.withAlpha(1), 0.45f));
        }
    }

    void strewGround() {
        const Sprite growth = sprite(region_.world == World::Meadow ? "tufts" : "specks");
        for (int i = count(60); i > 0; --i) {
            const Vec2 at = anywhere();
            if (space_.gapAt(at) < 20) continue;
            const Vec2 scale{eitherWay(), 1};
            // Every third try lays a decal, and the others lay growth in the world's colour.
            if (i % 3 == 0)
                lay(scenery_.underRoad, sprite(random_.pick(look_.decals)), at, scale);
            else
                lay(scenery_.underRoad, growth, at, scale, look_.growth);
        }
        constexpr Color kWings[]{rgb(0xFFFFFF), rgb(0xFFE27A), rgb(0xFFB3CD), rgb(0xB8E4FF)};
        // A meadow 2500 high gets 4 butterflies, and other worlds of that height 17 sparkles. The
        // count is cut to a whole number, so a meadow under 625 gets none.
        for (int i = count(region_.world == World::Meadow ? 1.6f : 7); i > 0; --i) {
            const Vec2 at = anywhere(kNarrowScreenReach);
            if (region_.world == World::Meadow)
                lay(scenery_.air, sprite("butterfly"), at, Vec2(0.85f), random_.pick(kWings), StampMotion::Flutter);
            else
                addLife(StampMotion::Twinkle, at, 0.7f);
        }
    }

    Scenery& scenery_;
    FreeSpace& space_;
    const Assets& assets_;
    const Stretch& stretch_;
    const Region& region_;
    const WorldLook& look_;
    Rect land_;
    Random random_;
};

}  // namespace

Scenery plantScenery(const MapLayout& map, const Assets& assets) {
    Scenery scenery;
    // A copy, so that planting leaves the layout's own free space as it was.
    FreeSpace space = map.space;
    std::vector<Gardener> gardeners;
    // The loop must go by reference, since the last stretch is known by its address.
    for (const Stretch& stretch : map.stretches)
        gardeners.emplace_back(scenery, space, assets, stretch,
                               &stretch == &map.stretches.back() ? map.height : stretch.top);

    for (Gardener& gardener : gardeners) gardener.build();
    FreeSpace trunks(map.height);
    for (Gardener& gardener : gardeners) gardener.plant(trunks);

    // Sorts from the top of the map down, so that what stands lower is drawn later and covers what
    // is behind it.
    for (std::vector<Stamp>* layer : {&scenery.underRoad, &scenery.overRoad, &scenery.standing, &scenery.air})
        std::stable_sort(layer->begin(), layer->end(),
                         [](const Stamp& a, const Stamp& b) { return a.depth > b.depth; });
    return scenery;
}

}  // namespace qx
