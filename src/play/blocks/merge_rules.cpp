/*
 * Describes the merge shapes as cell offsets and settles the colour in which a group may merge.
 * The order of the table matters: four in a row contains three in a row, so the longer shape has
 * to be tried first. Offsets grow downwards and to the right.
 */
#include "play/blocks/merge_rules.hpp"

#include <algorithm>

namespace qx {
namespace {

constexpr CellOffset kFour[]{{0, 0}, {0, 1}, {0, 2}, {0, 3}};
constexpr CellOffset kFourMiddle[]{{0, 1}, {0, 2}};
constexpr CellOffset kSquare[]{{0, 0}, {1, 0}, {0, 1}, {1, 1}};
constexpr CellOffset kSquareCorner[]{{0, 0}};
constexpr CellOffset kRow[]{{0, 0}, {0, 1}, {0, 2}};
constexpr CellOffset kRowMiddle[]{{0, 1}};
constexpr CellOffset kColumn[]{{0, 0}, {1, 0}, {2, 0}};
constexpr CellOffset kColumnMiddle[]{{1, 0}};

// The square plays its effect at 0.5, 0.5, the point where its four cells meet.
constexpr MergeRule kRules[]{
    {MergeShape::FourInARow, kFour, kFourMiddle, block_kind::kTower, -1, 2, true, 40, 40},
    {MergeShape::Square, kSquare, kSquareCorner, block_kind::kTower, 0.5f, 0.5f, true, 0, 70},
    {MergeShape::ThreeInARow, kRow, kRowMiddle, block_kind::kTower, 0, 1, true, 0, 70},
    {MergeShape::ThreeInAColumn, kColumn, kColumnMiddle, block_kind::kStrong, 1, 0, false, 0, 70},
};

}  // namespace

std::span<const MergeRule> mergeRules() {
    return kRules;
}

// The group must not be empty. Wild, red, wild gives red; red and blue give null, as does a colour
// the level lacks. The result points into `levelColors` and lives no longer than that storage.
const std::string* groupColor(std::span<const MergePiece> group, std::span<const std::string> levelColors) {
    const std::string_view type = group.front().type;
    if (levelColors.empty() || (type != block_kind::kNormal && type != block_kind::kStrong)) return nullptr;

    // Wild doubles as "no colour found yet", so the first real colour sets it and later ones must
    // match.
    std::string_view color = color_id::kAll;
    for (const MergePiece& piece : group) {
        if (piece.type != type) return nullptr;
        if (piece.color == color_id::kAll) continue;
        if (color != color_id::kAll && piece.color != color) return nullptr;
        color = piece.color;
    }
    if (color == color_id::kAll) return &levelColors.front();
    const auto found = std::find(levelColors.begin(), levelColors.end(), color);
    return found == levelColors.end() ? nullptr : &*found;
}

}  // namespace qx
