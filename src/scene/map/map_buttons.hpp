#pragma once

#include "core/progress/records.hpp"
#include "platform/scene/object.hpp"

namespace qx {

class MetaScreens;

/// Adds the button for an entry of the level table: a disc, a disc with skittles, or a boss's chest.
Object& addLevelButton(Object& parent, MetaScreens& screens, int idNo, const LevelStat& entry, Vec2 at);

/// The dragon that sits behind the next boss's chest. It starts hidden.
Object& addBossMarker(Object& parent, bool awake);

}  // namespace qx
