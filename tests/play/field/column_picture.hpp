#pragma once

#include <cctype>
#include <string>
#include <string_view>

#include "play/field/field.hpp"

namespace qx {

/// A field of one open line, drawn from the top row to the queue row: '.' is empty, a small letter a block, a capital
/// a mob, '#' the boss and '0' a hole. An occupant's id is its letter.
inline Field columnFrom(std::string_view picture, int stopAt) {
    Field field({{true, stopAt}}, static_cast<int>(picture.size()));
    int row = 0;
    for (const char c : picture) {
        if (c == '#') field.put(row, 0, CellStat::Boss);
        if (c == '0') field.put(row, 0, CellStat::Hole);
        if (std::isalpha(c)) field.put(row, 0, std::islower(c) ? CellStat::Block : CellStat::Mob, c);
        ++row;
    }
    return field;
}

inline std::string pictureOf(const Field& field) {
    std::string picture;
    for (const gameFieldItem& cell : field.gameField()) {
        if (cell.isBarrier())
            picture += cell.stat == CellStat::Boss ? '#' : '0';
        else
            picture += cell.isEmpty() ? '.' : static_cast<char>(cell.statID);
    }
    return picture;
}

}  // namespace qx
