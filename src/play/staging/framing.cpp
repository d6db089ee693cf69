/*
 * Fits the camera and the scenery to a field of varying size. `frameField` measures the geometry
 * at the rest size before it starts the zoom, and `fitScenery` then places the background by that
 * geometry.
 */
#include "play/staging/framing.hpp"

#include <string>

#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "platform/view/camera.hpp"
#include "play/field/field.hpp"
#include "play/level_scenery.hpp"

namespace qx {
namespace {

constexpr float kRestSize = 10;
constexpr float kOpeningSize = 11;
constexpr float kZoomTime = 2.6f;

/// The field that the background is built for.
constexpr int kModelColumns = 6;
constexpr int kModelRows = 11;

/// In cells. Scaling the background to another width also moves its bottom; this takes that back.
float widthCorrection(int columns) {
    const auto x = static_cast<float>(columns);
    // For 7 columns this gives 1.5 * 7 / 6 = 1.75 cells up, for 5 columns about 1.67 down.
    if (columns > kModelColumns) return (x - 5.5f) * x / kModelColumns;
    if (columns < kModelColumns) return -(x - 5.5f) * x / (x - 6.5f);
    return 0;
}

}  // namespace

void restCamera(Camera& camera) {
    tween::kill(camera);
    camera.orthographicSize = kRestSize;
}

FieldGeometry frameField(Camera& camera, const Field& field, Color background) {
    // A zoom still running would change the size that the geometry is measured from.
    restCamera(camera);
    const FieldGeometry geometry = FieldGeometry::fit(camera.transform().position(), camera.orthographicSize,
                                                      camera.aspect(), field.fieldNoLenX(), field.fieldNoLenY());
    camera.engine().log("fieldBlockSize=" + std::to_string(geometry.fieldBlockSize));

    // Set only after the fit, so that the wider opening view does not enter the geometry.
    camera.orthographicSize = kOpeningSize;
    tween::zoom(camera, kRestSize, kZoomTime).ease(Ease::OutBack);
    camera.backgroundColor = background;
    return geometry;
}

void fitScenery(Object& level, const LevelScenery& scenery, const FieldGeometry& geometry) {
    if (scenery.layOutSurround) scenery.layOutSurround(level, geometry);
    if (!scenery.bg) return;

    Transform& bg = scenery.bg->transform;
    // Added to the present position, as for the bottom items below: a second call would shift them
    // again.
    bg.setPosition(bg.position() + geometry.origin());
    bg.localScale = Vec2(geometry.savedScale * geometry.trayScale());
    // 7 columns and 12 rows give 1.75 - 1 = 0.75 cells; the model field gives 0.
    const float rise = widthCorrection(geometry.fieldNoLenX) - static_cast<float>(geometry.fieldNoLenY - kModelRows);
    for (const Handle<Object>& item : scenery.bgBottomItems)
        item->transform.setPosition(item->transform.position() + Vec2(0, rise * geometry.fieldBlockSize));
}

}  // namespace qx
