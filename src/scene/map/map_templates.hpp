#pragma once

#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

class MetaScreens;

/// For the cloud layers of the maps and the ladder.
std::vector<Template> cloudTemplates(Engine& engine);
Template coinDropTemplate(Engine& engine, MetaScreens& screens);
/// A padlock that rattles and bursts, as large as the one on a locked level.
Template lockBreakTemplate(Engine& engine);

}  // namespace qx
