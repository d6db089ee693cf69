/*
 * Finds a track's value by scanning for the first key later than the time and easing towards it;
 * every track needs at least one key.
 */
#include "platform/animation/clip.hpp"

#include "platform/base/geometry.hpp"

namespace qx {

float sample(const Track& track, float time) {
    const std::vector<Key>& keys = track.keys;
    if (time <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const Key& from = keys[i - 1];
        const Key& to = keys[i];
        // Strict, so time lies in [from.time, to.time): the divisor is above zero even where two
        // keys share a time.
        if (time < to.time)
            return mix(from.value, to.value, eased(to.ease, (time - from.time) / (to.time - from.time)));
    }
    return keys.back().value;
}

}  // namespace qx
