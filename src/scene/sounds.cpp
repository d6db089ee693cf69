#include "scene/sounds.hpp"

namespace qx {

std::vector<AudioClips> allSounds(Mixer& /*mixer*/) {
    return {};
}

}  // namespace qx
