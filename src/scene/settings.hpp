#pragma once

#include <string_view>

/// Everything that a publisher sets before a release. The addresses are placeholders until then.
namespace qx::settings {

inline constexpr std::string_view kSocialPage = "https://example.org/quillex/community";
inline constexpr std::string_view kMakerPage = "https://example.org/";
inline constexpr std::string_view kPrivacyPolicyPage = "https://example.org/quillex/privacy";
inline constexpr std::string_view kStorePage = "https://example.org/store/quillex";

/// For the advert network: nine lower-case letters and digits.
inline constexpr std::string_view kApplicationKey = "quillex00";
/// For the advert network: seven digits.
inline constexpr std::string_view kGameId = "1000000";

/// Cheats in the pause window and on the slot machine.
inline constexpr bool kDebugButtons = QUILLEX_DEV;

}  // namespace qx::settings
