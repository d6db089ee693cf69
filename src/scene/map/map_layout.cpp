/*
 * Works out where everything on a map goes, from its regions and the level table. layRoad winds a
 * road upwards region by region and spaces the ordinary levels along it; takeRoadAndBorders then
 * files all of that as taken discs; and branchOff looks for room beside the road for each boss.
 * The order matters: the free space needs the final height, and the bosses need the filled space.
 * Random numbers come from a fixed seed, so a map comes out the same each time.
 */
#include "scene/map/map_layout.hpp"

#include <limits>

#include "platform/base/random.hpp"

namespace qx {
namespace {

constexpr std::uint64_t kSeed = 11;
constexpr float kButtonSpacing = 262;
constexpr float kUsualBendLength = 880;
constexpr int kPointsPerBend = 20;
constexpr float kFirstMapLead = 330;   ///< From the foot to the first bend.
constexpr float kSecondMapLead = 420;  ///< The way back stands under it.
constexpr float kWayBackHeight = 290;
constexpr float kHeadroom = 720;  ///< Over the end of the road, for what stands there and the top bar.

constexpr float kButtonRadius = 108;
constexpr float kBossRadius = 150;
constexpr Vec2 kBossMiddle{0, 50};  ///< The dragon rises behind the chest.
constexpr float kBossReach = 385;

/// The length of straight road over a border.
float crossingLength(Border border) {
    return border == Border::River ? 290 : 210;
}

float lengthOf(const Polyline& line) {
    float total = 0;
    for (std::size_t i = 1; i < line.size(); ++i) total += distance(line[i - 1], line[i]);
    return total;
}

// Walks the line segment by segment, using up `way` as it goes. A distance past the end gives the
// last point; the line must not be empty.
Vec2 pointAlong(const Polyline& line, float way) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float step = distance(line[i - 1], line[i]);
        if (way <= step) return mix(line[i - 1], line[i], way / step);
        way -= step;
    }
    return line.back();
}

Vec2 quadratic(Vec2 from, Vec2 pull, Vec2 to, float t) {
    return mix(mix(from, pull, t), mix(pull, to, t), t);
}

/// Bends from side to side, heading straight up at each turn. A turn gives its x and its rise over the turn before.
Polyline bendsThrough(Vec2 from, const std::vector<Vec2>& turns, float riseScale) {
    Polyline line{from};
    for (const Vec2 turn : turns) {
        const Vec2 to(turn.x, from.y + turn.y * riseScale);
        // Both pulls are vertical, so each bend leaves and arrives heading straight up and joins
        // the next without a kink. Blending the two quadratics below makes a cubic curve with
        // these as its inner control points.
        const Vec2 pull(0, (to.y - from.y) * 0.56f);
        for (int i = 1; i <= kPointsPerBend; ++i) {
            const float t = static_cast<float>(i) / kPointsPerBend;
            line.push_back(
                mix(quadratic(from, from + pull, to - pull, t), quadratic(from + pull, to - pull, to, t), t));
        }
        from = to;
    }
    return line;
}

/// A winding road of that length.
Polyline wind(Random& random, Vec2 from, float length, bool endsInTheMiddle) {
    // Ten levels ask for 2620 units, which gives three turns. Even the shortest road gets one.
    std::vector<Vec2> turns(std::max(std::lround(length / kUsualBendLength), 1L));
    float side = from.x > 0 ? 1 : -1;
    for (Vec2& turn : turns) {
        // Flipped before use, so a road that starts on the left makes its first bend to the right.
        side = -side;
        // About one turn in four is shallow, the others swing wide.
        const float reach = random.value() < 0.25f ? random.real(120, 200) : random.real(270, 370);
        turn = {side * reach, random.real(470, 680)};
    }
    if (endsInTheMiddle) turns.back().x = 0;

    float riseScale = 1;
    // Stretching the rise does not stretch the length in proportion, because the sideways reach
    // stays fixed. Each pass corrects what error the last one left.
    for (int pass = 0; pass < 6; ++pass) riseScale *= length / lengthOf(bendsThrough(from, turns, riseScale));
    return bendsThrough(from, turns, riseScale);
}

void layRoad(MapLayout& map, const MapRegions& plan, std::span<const LevelStat> levels, Vec2 at) {
    // Each value drawn depends on those before it, so an added, dropped or reordered draw changes
    // the rest of the road and all that is placed around it.
    Random random(kSeed + static_cast<std::uint64_t>(plan.endLevel));
    for (std::size_t i = 0; i < plan.regions.size(); ++i) {
        const bool last = i + 1 == plan.regions.size();
        Stretch& stretch = map.stretches.emplace_back();
        // Points into the plan, which must outlive the layout.
        stretch.region = &plan.regions[i];
        stretch.road = {i == 0 ? map.start : at};
        if (i > 0) {
            stretch.border = {at, random.real(16, 30) * (i % 2 ? 1.f : -1.f), random.real(-70, 70)};
            // Here `at` is the crossing itself. The stretch below ended half a crossing above its
            // last bend and this one begins its bends half a crossing higher, so a river has 145
            // units of straight road on either side.
            at.y += crossingLength(stretch.region->border) / 2;
        }

        std::vector<int> onRoad;
        for (int no = stretch.region->firstLevel; no < (last ? plan.endLevel : plan.regions[i + 1].firstLevel); ++no)
            if (!levels[no].isBoss()) onRoad.push_back(no);
        const Polyline bends = wind(random, at, kButtonSpacing * static_cast<float>(onRoad.size()), last);
        // Measured on the finished bends, so any length error left is shared out evenly. The half
        // step puts four levels at 0.5, 1.5, 2.5 and 3.5 spacings, clear of both ends.
        const float spacing = lengthOf(bends) / static_cast<float>(onRoad.size());
        for (std::size_t k = 0; k < onRoad.size(); ++k)
            map.buttons.push_back({onRoad[k], pointAlong(bends, spacing * (static_cast<float>(k) + 0.5f))});

        at = bends.back() + Vec2(0, last ? 110 : crossingLength(plan.regions[i + 1].border) / 2);
        stretch.road.insert(stretch.road.end(), bends.begin(), bends.end());
        stretch.road.push_back(at);
        stretch.top = at.y;
    }
    map.end = at;
    map.height = at.y + kHeadroom;
}

// Covers the line with discs that overlap by half their width, so no gap opens between them.
void takeLine(FreeSpace& space, const Polyline& line, float width) {
    const float length = lengthOf(line);
    for (float way = 0; way < length; way += width / 2) space.take(pointAlong(line, way), width / 2);
}

void takeRoadAndBorders(MapLayout& map) {
    map.space = FreeSpace(map.height);
    for (const Stretch& stretch : map.stretches) {
        takeLine(map.space, stretch.road, kRoadWidth);
        if (stretch.region->border == Border::None) continue;
        const float half = stretch.region->border == Border::River ? 120 : 85;
        for (float x = -kMapReach; x <= kMapReach; x += 76) map.space.take({x, stretch.border.heightAt(x)}, half);
    }
    for (const ButtonPlace& button : map.buttons) map.space.take(button.at, kButtonRadius);
    map.space.take(map.start + Vec2(0, -40), 220);
    map.space.take(map.end + Vec2(0, 170), 215);
}

/// The nearest spot that has room for a boss, and that a side path reaches without meeting anything else.
Vec2 bossSpot(const FreeSpace& space, Vec2 fork) {
    Vec2 best = fork;
    float bestScore = std::numeric_limits<float>::lowest();
    for (float angle = 0; angle < 360; angle += 10) {
        const Vec2 heading = direction(angle);
        // The first 165 units are not tested, since the fork's own button fills 108 of them. At
        // 165 its edge is 57 away, enough for the full 50.
        float pathGap = std::min(space.gapAt(fork + heading * 165.f), 50.f);
        for (float way = 260; way <= 500; way += 40) {
            const Vec2 spot = fork + heading * way;
            // The fork lies within this reach, so going further on the same heading only leads
            // further out.
            if (std::abs(spot.x) > kBossReach) break;
            // The smallest gap so far is carried along, so an obstacle near the fork also counts
            // against all spots behind it.
            pathGap = std::min(pathGap, space.gapAt(spot - heading * 50.f));
            const float room = std::min(space.gapAt(spot + kBossMiddle), kBossRadius + 15);
            // Both gaps are capped, so beyond enough room only nearness counts: a perfect spot
            // scores 226 at 260 units and 190 at 500.
            const float score = room + pathGap * 2 - way * 0.15f;
            if (score <= bestScore) continue;
            bestScore = score;
            best = spot;
        }
    }
    return best;
}

void branchOff(MapLayout& map, int bossNo, int afterNo) {
    const auto isFork = [afterNo](const ButtonPlace& button) { return button.idNo == afterNo; };
    // `afterNo` must already have a button, as the result is used unchecked.
    const Vec2 fork = std::find_if(map.buttons.begin(), map.buttons.end(), isFork)->at;
    const Vec2 spot = bossSpot(map.space, fork);
    map.buttons.push_back({bossNo, spot});

    const Vec2 foot = spot + Vec2(0, -55);
    const Vec2 middle = mix(fork, foot, 0.5f);
    // The way from fork to foot, turned by a right angle and cut to 0.16. For a path of 300 the
    // pull lies 48 to one side, whichever has more room, and the curve bulges by 24.
    const Vec2 aside = Vec2(fork.y - foot.y, foot.x - fork.x) * 0.16f;
    const Vec2 pull =
        map.space.gapAt(middle + aside) > map.space.gapAt(middle - aside) ? middle + aside : middle - aside;
    Polyline path;
    for (int i = 0; i <= 8; ++i) path.push_back(quadratic(fork, pull, foot, static_cast<float>(i) / 8));
    // The path and the boss are taken at once, so that the next boss keeps clear of them.
    takeLine(map.space, path, kBranchWidth);
    map.space.take(spot + kBossMiddle, kBossRadius);

    // Stretches are listed from the foot up, so the first whose top is above the fork is the one
    // that holds it.
    const auto holdsFork = [fork](const Stretch& stretch) { return fork.y < stretch.top; };
    std::find_if(map.stretches.begin(), map.stretches.end(), holdsFork)->branches.push_back(std::move(path));
}

}  // namespace

// Both added terms vanish at the crossing, and so do their slopes, so the border passes level
// through the road's point. The cosine makes waves about 754 long to one side of that height, and
// the signed square raises one end and lowers the other, by `tilt` at a distance of kMapReach.
float BorderLine::heightAt(float x) const {
    const float away = x - crossing.x;
    return crossing.y + swell * (std::cos(away / 120) - 1) + tilt * away * std::abs(away) / (kMapReach * kMapReach);
}

MapLayout layOutMap(int mapNo, std::span<const LevelStat> levels) {
    const MapRegions& plan = regionsOf(mapNo);
    MapLayout map;
    map.start = mapNo == 1 ? Vec2(-170, -200) : Vec2(-190, kWayBackHeight);
    layRoad(map, plan, levels, {map.start.x, mapNo == 1 ? kFirstMapLead : kSecondMapLead});
    takeRoadAndBorders(map);
    for (int no = plan.regions.front().firstLevel; no < plan.endLevel; ++no)
        if (levels[no].isBoss()) branchOff(map, no, levels[no].openAfter);
    // Bosses were appended after the road's levels, so the buttons are put into the order of their
    // numbers last.
    std::sort(map.buttons.begin(), map.buttons.end(), [](const auto& a, const auto& b) { return a.idNo < b.idNo; });
    return map;
}

}  // namespace qx
