#include "drive/skilled/judge.hpp"

#include <algorithm>

#include "play/boss/boss_fight.hpp"
#include "play/level.hpp"
#include "scene/balance.hpp"

namespace qx::skilled {
namespace {

// In points.
constexpr float kTower = 100;
constexpr float kBlockLife = 0.7f;    // for each life of any block
constexpr float kBossDelay = 0.8f;    // and more if it stands in the boss's way
constexpr float kOneShort = 24;       // a merge that the next fitting block completes
constexpr float kOneShortLater = 9;   // one whose last cell no drop reaches yet
constexpr float kTwoShort = 2.5f;     // a block with room for two more beside it
constexpr float kColumnPair = 7;      // two thirds of a strong block
constexpr float kMobLife = 2;         // for each life of any mob
constexpr float kBreakthrough = 900;  // a mob about to win
constexpr float kBareLine = 22;       // an open line without a block
constexpr float kChokedLine = 10;     // for each of a line's last three cells that is taken

/// A tower's worth with nothing in front of it, and the life in front of it that gives it its full worth.
constexpr float kUnshielded = 0.6f;
constexpr float kFullShield = 25;
/// A block holds a mob up for as long as one cell's walk for each so much of its life.
constexpr float kLifePerCell = 4;
/// A mob this many cells' walk from winning is no worry yet.
constexpr float kSafeWalk = 11;
constexpr float kLongBossReach = 14;

bool reaches(const Piece& tower, int rows, int columns) {
    const int range = balance::kTowers[tower.tower].fireRadius;
    return rows * rows + columns * columns <= range * range;
}

/// The row in which the next block dropped into a column comes to rest, or -1.
int restingRow(const Sketch& sketch, int column) {
    const Field& field = sketch.field();
    if (!field.line(column).opened) return -1;
    const int top = std::max(field.line(column).stopAt, 0);
    int row = field.queueRow();
    while (row > top && field.at(row - 1, column).isEmpty()) --row;
    return row;
}

/// Merges in the making.
float prospects(const Sketch& sketch) {
    const Field& field = sketch.field();
    const int columns = field.fieldNoLenX();
    std::array<int, 8> resting{};
    for (int column = 0; column < columns; ++column) resting[std::size_t(column)] = restingRow(sketch, column);
    // How many drops into a column it takes to fill that row; negative if none does.
    const auto dropsTo = [&](int row, int column) {
        const int rest = resting[std::size_t(column)];
        return rest < 0 || row < rest ? -1 : row - rest + 1;
    };
    const auto worthOfGap = [&](int row, int column) {
        const int drops = dropsTo(row, column);
        return drops < 0 ? 0 : drops == 1 ? kOneShort : drops == 2 ? 1.5f * kOneShortLater : kOneShortLater;
    };

    float points = 0;
    for (int row = 0; row < field.queueRow(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const Piece& piece = sketch.at(row, column);
            if (!piece.merges()) continue;
            const auto like = [&](int down, int right) {
                return field.contains(row + down, column + right) &&
                       piece.goesWith(sketch.at(row + down, column + right));
            };
            const auto gap = [&](int down, int right) {
                return field.contains(row + down, column + right) ? worthOfGap(row + down, column + right) : 0;
            };
            if (piece.kind == Piece::Strong) {
                points += kColumnPair * static_cast<float>(like(0, 1) + like(1, 0));
                continue;
            }

            const float left = gap(0, -1);
            const float right = gap(0, 1);
            if (like(0, 1)) {
                const float beyond = gap(0, 2);
                points += std::max(left, beyond) + 0.25f * std::min(left, beyond);
                if (like(1, 0)) points += gap(1, 1);
                if (like(1, 1)) points += gap(1, 0);
            } else if (right > 0 && like(0, 2)) {
                points += right;
            } else if (!like(0, -1)) {
                const int ways = (left > 0 && gap(0, -2) > 0) + (left > 0 && right > 0) + (right > 0 && gap(0, 2) > 0);
                points += kTwoShort * static_cast<float>(std::min(ways, 2)) * (piece.color == Piece::kWild ? 2.f : 1.f);
            }
            if (like(1, 0) && dropsTo(row + 2, column) == 1) points += kColumnPair;
        }
    }
    return points;
}

/// The mobs of one line against what stands in their way.
float threat(const Sketch& sketch, int column, bool mobsCome) {
    const Field& field = sketch.field();
    float points = 0;
    float walk = 0;
    bool bare = true;
    for (int row = field.queueRow(); row >= 0; --row, ++walk) {
        const Piece& piece = sketch.at(row, column);
        if (piece.isBlock()) {
            walk += piece.life / kLifePerCell;
            bare = false;
            if (row >= field.queueRow() - 3) points += kChokedLine;
        } else if (piece.kind == Piece::Mob) {
            const float near = std::max(1 - walk / kSafeWalk, 0.f);
            points += kMobLife * piece.life + kBreakthrough * near * near * near * (0.5f + piece.life / 20);
        }
    }
    return points + (bare && mobsCome && field.line(column).opened ? kBareLine : 0);
}

}  // namespace

Judge::Judge(const Level& level) {
    const BossFight& fight = level.boss();
    if (!fight.isBoss) return;
    const Boss* boss = fight.onField();
    bossWay_ = std::span(fight.bossPathArray).subspan(boss ? static_cast<std::size_t>(boss->currentStep) : 0);
}

float Judge::operator()(const Sketch& sketch) const {
    float points = blocks(sketch) + prospects(sketch);
    for (int column = 0; column < sketch.field().fieldNoLenX(); ++column)
        points -= threat(sketch, column, bossWay_.empty());
    for (const gameFieldItem& cell : bossWay_)
        if (cell.y >= 0 && sketch.at(cell.y, cell.x).isBlock()) points += kBossDelay * sketch.at(cell.y, cell.x).life;
    return points;
}

float Judge::blocks(const Sketch& sketch) const {
    const Field& field = sketch.field();
    float points = 0;
    for (int column = 0; column < field.fieldNoLenX(); ++column) {
        float shield = field.line(column).opened ? 0 : kFullShield;
        for (int row = 0; row < field.fieldNoLenY(); ++row) {
            const Piece& piece = sketch.at(row, column);
            if (!piece.isBlock()) continue;
            points += kBlockLife * piece.life;
            if (piece.kind == Piece::Tower && bossWay_.empty()) {
                const float safety = kUnshielded + (1 - kUnshielded) * std::min(shield / kFullShield, 1.f);
                points += kTower * safety * (0.7f + 0.6f * reachOverMobs(sketch, row, column));
            } else if (piece.kind == Piece::Tower) {
                points += kTower * (0.2f + reachOverBoss(sketch, row, column));
            }
            shield += piece.life;
        }
    }
    return points;
}

float Judge::reachOverMobs(const Sketch& sketch, int row, int column) const {
    const Field& field = sketch.field();
    int reached = 0;
    for (int other = 0; other < field.fieldNoLenX(); ++other)
        reached += reaches(sketch.at(row, column), row - std::max(field.line(other).stopAt, 2), column - other);
    return static_cast<float>(reached) / static_cast<float>(field.fieldNoLenX());
}

float Judge::reachOverBoss(const Sketch& sketch, int row, int column) const {
    float cells = 0;
    for (const gameFieldItem& cell : bossWay_) {
        if (cell.y == row && cell.x == column) break;
        if (reaches(sketch.at(row, column), row - cell.y, column - cell.x)) ++cells;
    }
    return cells / kLongBossReach;
}

}  // namespace qx::skilled
