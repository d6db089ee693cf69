/*
 * Derives the size and place of the grid from the camera's view, and from those the positions of
 * cells and tray slots. fit first tries the width and gives way to the height if the rows would
 * not go in.
 */
#include "play/field/field_geometry.hpp"

namespace qx {

FieldGeometry FieldGeometry::fit(Vec2 cameraPosition, float camHalfHeight, float aspect, int columns, int rows) {
    FieldGeometry g;
    g.fieldNoLenX = columns;
    g.fieldNoLenY = rows;
    g.camHalfHeight = camHalfHeight;
    g.camHalfWidth = aspect * camHalfHeight;
    g.topLeftPosition = cameraPosition + Vec2(-g.camHalfWidth, camHalfHeight);

    const float width = 2 * g.camHalfWidth;
    const float height = 2 * camHalfHeight;
    const auto x = static_cast<float>(columns);
    const auto y = static_cast<float>(rows);
    const float widest = width / (x + 1);
    g.fieldBlockSize = widest;
    g.fieldStartX = widest / 2;
    g.fieldStartY = -2;
    if (widest * (y + 2) > height) {
        g.fieldBlockSize = height / (y + 2);
        g.fieldStartX = (width - g.fieldBlockSize * x) / 2;
    } else if (widest * (y + 3) < height) {
        // The height left over by the rows and three more is shared evenly above and below. With
        // cells of 1, nine rows and a height of 14, that is 1 on each side, and fieldStartY is -1
        // - 2 = -3.
        g.fieldStartY = -(height - widest * (y + 3)) / 2 - 2 * widest;
    }
    g.savedScale = g.fieldBlockSize;
    return g;
}

Vec2 FieldGeometry::slotPosition(float slot) const {
    // Slots lie 1 + 1 / 2.55, about 1.39, cells apart at six columns; slot 2.5 comes to about 3,
    // the middle of the field.
    const float x = trayScale() * (slot + slot / 2.55f - 1 / 2.1f);
    const float y = -static_cast<float>(fieldNoLenY - 1) - 0.25f / 6;
    return origin() + fieldBlockSize * Vec2(x, y);
}

std::optional<int> FieldGeometry::columnAt(float x) const {
    for (int column = 0; column < fieldNoLenX; ++column) {
        const float centre = returnPosition(0, column).x;
        if (x > centre - fieldBlockSize / 2 && x < centre + fieldBlockSize / 2) return column;
    }
    return std::nullopt;
}

}  // namespace qx
