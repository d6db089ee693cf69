/*
 * Decides which pictures surround a field and in what order they are painted. A Planner walks the
 * land, the yard, the walls and the planting, and sorts what it places into three lists: flat
 * things in the order they are laid, standing things ordered by their feet, and things in the air.
 * Joined in that order, they form the back-to-front list that is returned. Places and picks come
 * from the engine's effects random numbers, so two plans of the same site can differ.
 */
#include "scene/level/surround_plan.hpp"

#include <algorithm>

#include "platform/engine.hpp"
#include "platform/view/paint.hpp"
#include "scene/level/worlds.hpp"

namespace qx {
namespace {

constexpr float kCell = kDesignUnitsPerWorldUnit;
/// A length of wall or verge, from post to post.
constexpr float kSpan = 2 * kCell;
/// From the field's side to the middle of its wall, to that of the verge, and to the open land.
constexpr float kWallOffset = 13;
constexpr float kVergeOffset = 52;
constexpr float kLandOffset = 88;
constexpr std::array kSides{-1.f, 1.f};

class Planner {
public:
    Planner(Engine& engine, const Site& site, const LevelWorld& world)
        : engine_(engine), random_(engine.effectsRandom()), site_(site), world_(world) {}

    // The order of the first steps is also the order of painting, as flat pictures keep the order
    // in which they are laid: marks, then paving, then walls. The result is moved out of flat_, so
    // a planner serves for one plan.
    std::vector<Stamp> plan() {
        markLand();
        layYard();
        for (const float side : kSides) buildWall(side);
        plantWayIn();
        for (const float side : kSides) plantSide(side);
        plantForeground();

        // Higher feet are further back and go first: a tree at 100 is painted before a bush at
        // -50, which then covers its trunk. Equal feet keep the order of planting.
        std::stable_sort(standing_.begin(), standing_.end(),
                         [](const Stamp& a, const Stamp& b) { return a.depth > b.depth; });
        flat_.insert(flat_.end(), standing_.begin(), standing_.end());
        flat_.insert(flat_.end(), air_.begin(), air_.end());
        return std::move(flat_);
    }

private:
    /// The field and the row above it, by which mobs come in.
    Rect court() const { return {site_.field.min, site_.field.max + Vec2(0, kCell)}; }
    Vec2 scattered(Vec2 at, float by) { return at + Vec2(random_.real(-by, by), random_.real(-by, by)); }

    void lay(std::string_view drawing, Vec2 at, float scale = 1, Color color = kWhite) {
        flat_.push_back({engine_.sprite(drawing), at, Vec2(scale), color});
    }

    // The picture's middle goes 0.4 of its height above the foot, so a centred picture 200 high
    // reaches 20 below it and looks rooted. Motion depends on the drawing's name: of the ember
    // world's trees, "butte" and "basalt-columns" stay still.
    void stand(std::string_view drawing, Vec2 foot, float scale, Color color = kWhite) {
        const Sprite sprite = engine_.sprite(drawing);
        const bool sways = drawing.starts_with("tree") || drawing == "sunflowers";
        const Vec2 at = foot + Vec2(0, sprite->size.y * scale * 0.4f);
        standing_.push_back({sprite, at, Vec2(scale), color, sways ? StampMotion::Sway : StampMotion::Still, foot.y});
    }

    // A name that is listed twice has two places in the pick: in the meadow, "tree" fills two of
    // the five.
    void standTree(Vec2 foot) {
        // A little of the dusk in each keeps the woods quieter than the field, and tells one tree from the next.
        stand(random_.pick(world_.trees), foot, random_.real(1.45f, 1.8f),
              mix(kWhite, world_.dusk, random_.real(0, 0.2f)));
    }

    void standUndergrowth(Vec2 foot) { stand(random_.pick(world_.undergrowth), foot, random_.real(0.68f, 0.88f)); }

    // Takes the landmarks in turn, with one counter for both sides and the foreground, so two in a
    // row differ as long as the world lists different ones.
    void standLandmark(Vec2 foot) { stand(world_.landmarks[landmarks_++ % world_.landmarks.size()], foot, 0.72f); }

    void addLife(std::string_view drawing, StampMotion motion, Vec2 at, float scale, Color color) {
        air_.push_back({engine_.sprite(drawing), at, Vec2(scale), color, motion});
    }

    void markLand() {
        for (float y = site_.view.min.y; y < site_.view.max.y; y += 150) {
            for (float x = site_.view.min.x; x < site_.view.max.x; x += 150) {
                const Vec2 at = scattered({x, y}, 50);
                // A mark that would fall on the court or its verge is dropped, not moved. The 90
                // units kept free are just over kLandOffset, where the open land begins.
                if (court().grown(90).contains(at)) continue;
                lay(random_.value() < 0.5f ? "patch-a" : "patch-b", at, random_.real(0.3f, 0.44f), world_.patches);
                if (random_.value() < 0.6f) lay(random_.pick(world_.litter), scattered(at, 15), 0.75f);
            }
        }
    }

    /// Paving under the tray, from which a path leads off the screen.
    void layYard() {
        const Rect& tray = site_.tray;
        for (float x = tray.min.x + 30; x < tray.max.x; x += 132)
            lay("cobbles", scattered({x, tray.min.y - 8}, 8), 1, world_.cobbles);
        // The path starts one step of 68 below the row of paving and winds up to 36 units to
        // either side of the middle.
        for (float y = tray.min.y - 76; y > site_.view.min.y; y -= 68)
            lay("cobbles", {std::sin(y / 110) * 36, y}, 1.05f, world_.cobbles);
        // Laid last, so that it darkens the paving under the tray. It is stretched by the tray's
        // width, which lay can't do with its single scale.
        flat_.push_back({engine_.sprite("fx-glow"),
                         {10, tray.min.y + 20},
                         {tray.size().x / 90, 1.3f},
                         world_.dusk.withAlpha(0.7f)});
    }

    void buildWall(float side) {
        const float edge = site_.field.max.x;
        const float top = court().max.y;
        // Counted from the queue row, so that the tray hides the lower end.
        const float bottom = site_.field.min.y - kCell / 2;
        // Rounded up, so the wall may pass the court but can't stop short of it. With 9 rows, the
        // height is 9 + 1 + 0.5 = 10.5 cells, which takes 6 spans of 2 and ends 1.5 cells above
        // the court.
        const int spans = static_cast<int>(std::ceil((top - bottom) / kSpan));
        const auto postY = [bottom](int post) { return bottom + static_cast<float>(post) * kSpan; };
        // Span i lies between posts i - 1 and i, so its middle is one cell below post i. Working
        // downwards lets nearer pieces cover further ones, and separate loops keep the walls over
        // the verges and the posts over the joints.
        for (int i = spans; i > 0; --i) lay(world_.drawing("verge"), {side * (edge + kVergeOffset), postY(i) - kCell});
        for (int i = spans; i > 0; --i) lay(world_.drawing("wall"), {side * (edge + kWallOffset), postY(i) - kCell});
        for (int i = spans; i > 0; --i) {
            const Vec2 post(side * (edge + kWallOffset + 3), postY(i));
            lay(world_.drawing("post"), post);
            if (world_.weather == Weather::Embers)
                addLife("fx-glow", StampMotion::Glow, post + Vec2(0, 20), 1.4f, rgb(0xFF8F26, 0.45f));
        }
        // A bush of the hedge kind stands at either end of the verge, where its strip breaks off.
        for (const float end : {postY(0) - 20, postY(spans) + 10})
            stand(world_.undergrowth.front(), {side * (edge + kVergeOffset + 12), end - 20}, 1.05f);
    }

    /// The edge of the woods that the mobs come out of.
    void plantWayIn() {
        const Rect open = court();
        // These feet stay at least 6 units below the court's top, and those of the trees at least
        // 22 above it, so the bushes are painted in front of the trunks.
        for (float x = open.min.x + 50; x < open.max.x; x += 84)
            stand(world_.undergrowth[random_.value() < 0.7f ? 0 : 1], scattered({x, open.max.y - 14}, 8),
                  random_.real(0.9f, 1.1f), mix(kWhite, world_.dusk, 0.2f));
        for (float y = open.max.y + 44; y < site_.view.max.y; y += 100)
            for (float x = open.min.x - 70; x < open.max.x + 110; x += 135) standTree(scattered({x, y}, 22));
    }

    /// Low things by the verge, then trees, with a clearing now and then where the screen is wide enough to show it.
    void plantSide(float side) {
        const float edge = site_.field.max.x + kLandOffset;
        const bool roomy = site_.view.max.x - edge > 2.4f * kCell;
        // Rows 4 to 6 of each seven form a clearing. The right side starts at row 3, so its
        // clearings come at steps 1 to 3 and 8 to 10, and those on the left at 4 to 6: they don't
        // face each other.
        int row = side < 0 ? 0 : 3;
        // Goes one cell past the bottom of the view, since a tree rooted below the screen can
        // still show its crown.
        for (float y = site_.view.max.y; y > site_.view.min.y - kCell; y -= 124, ++row) {
            const int place = row % 7;
            const bool clearing = roomy && place >= 4;
            if (clearing && place == 4) standLandmark({side * (edge + 116), y - 60});
            if (!clearing && random_.value() < 0.6f) standUndergrowth(scattered({side * (edge + 26), y - 50}, 10));
            // Trees start 84 or 136 units out in alternate rows, which breaks up straight columns.
            // In a clearing they start at 310, behind the landmark at 116.
            const float first = edge + (clearing ? 310 : row % 2 == 0 ? 84 : 136);
            for (float x = first; x < site_.view.max.x + kCell / 2; x += 150) standTree(scattered({side * x, y}, 16));
        }
        // Moved 90 down on the left and 90 up on the right, so the sides don't mirror each other.
        // The ember world adds nothing here, as its lights hang on the wall's posts.
        for (float y = site_.field.min.y + kCell; y < 0; y += 3.5f * kCell) {
            const Vec2 at = scattered({side * (edge + 110), y + side * 90}, 40);
            if (world_.weather == Weather::Petals)
                addLife("butterfly", StampMotion::Flutter, at, 0.7f, side < 0 ? rgb(0xFFE45C) : rgb(0x93DEFF));
            if (world_.weather == Weather::Snow)
                addLife("glint", StampMotion::Twinkle, at - Vec2(side * 130, 0), 0.6f, kWhite);
        }
    }

    /// What tall screens show below the tray, on both sides of the path.
    void plantForeground() {
        const float top = site_.tray.min.y;
        for (const float side : kSides) {
            standLandmark({side * site_.tray.max.x * 0.56f, top - 205});
            standUndergrowth({side * site_.tray.max.x * 0.94f, top - 84});
            standUndergrowth({side * 118, top - 130});
            // Does not run on screens that end soon after the tray. The plants begin at 150 and
            // scatter by 20, which keeps their feet clear of the path's winding.
            for (float y = top - 300; y > site_.view.min.y - kCell; y -= 110) {
                for (float x = 150; x < site_.field.max.x - 60; x += 110)
                    standUndergrowth(scattered({side * x, y}, 20));
                standTree(scattered({side * (site_.field.max.x + 20), y}, 16));
            }
        }
    }

    Engine& engine_;
    Random& random_;
    const Site& site_;
    const LevelWorld& world_;
    // A random start, so levels don't all open with the same landmark. It uses random_, which must
    // stay declared above it because members are initialised in that order.
    std::size_t landmarks_ = static_cast<std::size_t>(random_.integer(0, 2));
    std::vector<Stamp> flat_;
    std::vector<Stamp> standing_;
    std::vector<Stamp> air_;
};

}  // namespace

// The planner holds `site` by reference just for this call. The stamps carry their own positions
// and colours.
std::vector<Stamp> planSurround(Engine& engine, const Site& site, const LevelWorld& world) {
    return Planner(engine, site, world).plan();
}

}  // namespace qx
