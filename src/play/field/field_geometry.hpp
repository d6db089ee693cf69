#pragma once

#include <optional>

#include "platform/base/geometry.hpp"

namespace qx {

/// Where the field lies in the world.
struct FieldGeometry {
    /// The gap between cells. They touch, so their pitch is their size.
    static constexpr float fieldBlockDist = 0;

    /// Fits a field into what the camera at rest sees, with half a cell to spare on each side and a row above and
    /// below.
    static FieldGeometry fit(Vec2 cameraPosition, float camHalfHeight, float aspect, int columns, int rows);

    int fieldNoLenX = 0;
    int fieldNoLenY = 0;
    float camHalfWidth = 0;
    float camHalfHeight = 0;
    /// The top left corner of the view, and the grid's offset from it.
    Vec2 topLeftPosition{0};
    float fieldStartX = 0;
    float fieldStartY = 0;
    float fieldBlockSize = 1;
    /// The scale at which a template fills one cell.
    float savedScale = 1;

    /// The lower left corner of cell (0, 0).
    Vec2 origin() const { return topLeftPosition + Vec2(fieldStartX, fieldStartY); }
    /// The tray and its slots grow with the field's width; this is 1 for six columns.
    float trayScale() const { return static_cast<float>(fieldNoLenX) / 6; }

    /// The centre of the cell in row i and column j, which may lie outside the grid.
    Vec2 returnPosition(float i, float j) const {
        return origin() + fieldBlockSize * Vec2(j + 0.5f, 0.5f - i) + fieldBlockDist * Vec2(j, -i);
    }
    Vec2 returnPosition(int i, int j) const { return returnPosition(static_cast<float>(i), static_cast<float>(j)); }
    /// One cell higher than returnPosition.
    Vec2 returnPositionWithYOffcet(int i, int j) const { return returnPosition(i - 1, j); }

    /// The centre of a queue slot, 1 to 4; 2.5 is the middle of the tray.
    Vec2 slotPosition(float slot) const;
    Vec2 slotPosition(int slot) const { return slotPosition(static_cast<float>(slot)); }
    /// A dragged block counts as over the field above this height.
    float queueLine() const { return returnPositionWithYOffcet(fieldNoLenY, 0).y; }
    /// The column that x lies strictly inside.
    std::optional<int> columnAt(float x) const;
};

}  // namespace qx
