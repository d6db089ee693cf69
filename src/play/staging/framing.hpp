#pragma once

// Fitting a level to the screen.

#include "platform/base/color.hpp"
#include "play/field/field_geometry.hpp"

namespace qx {

class Camera;
class Field;
class Object;
struct LevelScenery;

/// Ends any zoom or shake that a level left behind.
void restCamera(Camera& camera);

/// Lays the field out for the camera at rest, and starts the camera's zoom onto it.
FieldGeometry frameField(Camera& camera, const Field& field, Color background);

/// Moves and scales the background and the tray to the field, and builds what stands around it.
void fitScenery(Object& level, const LevelScenery& scenery, const FieldGeometry& geometry);

}  // namespace qx
