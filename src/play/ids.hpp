#pragma once

// The ids that only a running level uses. Colours, boosters and bonuses are in leveldata/ids.hpp.

#include <string_view>

#include "leveldata/ids.hpp"

namespace qx {

/// Values of Block::type.
namespace block_kind {
/// Plain, wild and black blocks.
inline constexpr std::string_view kNormal = "normal";
inline constexpr std::string_view kStrong = block_request::kStrong;
/// Every block that fires.
inline constexpr std::string_view kTower = block_request::kTower;
/// A booster in the queue; its colour is the booster's id.
inline constexpr std::string_view kSpecial = "special";
inline constexpr std::string_view kBall = "ball";
}  // namespace block_kind

namespace color_id {
/// The tower that strong blocks merge into.
inline constexpr std::string_view kStar = "star";
}  // namespace color_id

namespace block_request {
/// A random block of the level's pool.
inline constexpr std::string_view kAnyColor = "anyColor";
}  // namespace block_request

}  // namespace qx
