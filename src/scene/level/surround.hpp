#pragma once

namespace qx {

class Object;
struct FieldGeometry;
struct World;

/// Builds what lies under and around a level's tiles: their bed, the fence and the trees outside it.
void layOutSurround(Object& level, const FieldGeometry& geometry, const World& world);

}  // namespace qx
