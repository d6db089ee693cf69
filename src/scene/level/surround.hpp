#pragma once

namespace qx {

class Object;
struct FieldGeometry;
struct LevelWorld;

/// Builds what lies under and around a level's tiles: their bed, the fence and the trees outside it.
void layOutSurround(Object& level, const FieldGeometry& geometry, const LevelWorld& world);

}  // namespace qx
