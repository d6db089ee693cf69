#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "play/field/field.hpp"

namespace qx {
class Block;
class Level;
}  // namespace qx

namespace qx::skilled {

/// A block or a mob, as far as it can be told by looking at it.
struct Piece {
    enum Kind : std::uint8_t { None, Plain, Strong, Tower, Mob };
    /// Other values of `color` count through the level's colours.
    static constexpr std::int8_t kWild = -1;
    static constexpr std::int8_t kOdd = -2;  ///< A colour that merges with nothing in this level.

    Kind kind = None;
    std::int8_t color = kOdd;
    /// A tower's row of balance::kTowers.
    std::uint8_t tower = 0;
    float life = 0;

    bool isBlock() const { return kind != None && kind != Mob; }
    bool merges() const { return (kind == Plain || kind == Strong) && color != kOdd; }
    /// Whether the two can be part of one merge.
    bool goesWith(const Piece& other) const {
        return merges() && other.merges() && kind == other.kind &&
               (color == other.color || color == kWild || other.color == kWild);
    }
    bool operator==(const Piece&) const = default;
};

/// The field in a player's mind, where drops can be tried out. Nothing in it moves by itself.
class Sketch {
public:
    /// Merges that are about to happen have happened in it. The level must outlive it.
    explicit Sketch(const Level& level);

    const Field& field() const { return field_; }
    const Piece& at(int row, int column) const { return pieces_[index(row, column)]; }
    Piece pieceOf(const Block& block) const;

    /// Slides a block in, with its push and its merges. False if the column takes none.
    bool drop(const Piece& block, int column);

private:
    static constexpr std::size_t kMaxColumns = 8;
    static constexpr std::size_t kMaxRows = 16;

    static std::size_t index(int row, int column) {
        return static_cast<std::size_t>(row) * kMaxColumns + static_cast<std::size_t>(column);
    }
    void put(int row, int column, const Piece& piece);
    bool mergeOnce();

    Field field_;
    std::span<const std::string> colors_;
    std::array<Piece, kMaxRows * kMaxColumns> pieces_{};
};

}  // namespace qx::skilled
