#pragma once

#include <span>
#include <string>
#include <string_view>

#include "play/ids.hpp"

namespace qx {

enum class MergeShape { FourInARow, Square, ThreeInARow, ThreeInAColumn };

/// A cell counted from the top left cell of a shape.
struct CellOffset {
    int row = 0;
    int column = 0;
};

/// One way in which like blocks merge.
struct MergeRule {
    static constexpr std::size_t kMaxCells = 4;

    MergeShape shape;
    /// The group, in the order it is removed. The last cell is the bottom right one.
    std::span<const CellOffset> cells;
    /// The cells that get a result.
    std::span<const CellOffset> results;
    /// The kind of block that plain blocks become; strong blocks always become stars.
    std::string_view resultKind;
    /// Where the effect plays, in cells from the top left one.
    float effectRow;
    float effectColumn;
    bool effectTakesColor;
    /// Experience for a group of plain and of strong blocks.
    int plainExp;
    int strongExp;
};

/// In order of precedence: each rule is tried on the whole field before the next.
std::span<const MergeRule> mergeRules();

/// What the rules need to know of a block.
struct MergePiece {
    std::string_view type;
    std::string_view color;
};

/// The colour in which a group merges, as its entry of `levelColors`, or null if it does not. Wild blocks go with any
/// colour, and alone they take the level's first.
const std::string* groupColor(std::span<const MergePiece> group, std::span<const std::string> levelColors);

}  // namespace qx
