#pragma once

#include <vector>

#include "audio/sound_manager.hpp"

namespace qx {

/// Every sound of the game with its clips, volume and filter.
std::vector<AudioClips> allSounds(Mixer& mixer);

}  // namespace qx
