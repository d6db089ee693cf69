#pragma once

#include <string_view>

/// The player's sound option, as it is saved. Any other value counts as `kNone`.
namespace qx::sound_option {

inline constexpr std::string_view kAll = "all";
inline constexpr std::string_view kSound = "sound";  ///< Effects only.
inline constexpr std::string_view kMusic = "music";  ///< Music only.
inline constexpr std::string_view kNone = "none";

constexpr bool hasEffects(std::string_view option) {
    return option == kAll || option == kSound;
}

constexpr bool hasMusic(std::string_view option) {
    return option == kAll || option == kMusic;
}

constexpr std::string_view of(bool effects, bool music) {
    if (effects) return music ? kAll : kSound;
    return music ? kMusic : kNone;
}

}  // namespace qx::sound_option
