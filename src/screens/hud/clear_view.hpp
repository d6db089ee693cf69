#pragma once

#include <optional>
#include <vector>

#include "platform/scene/object.hpp"

namespace qx {

class Level;

/// Where a piece of the interface lies on the screen: the rectangles of it and of its shown children. Empty ones, such
/// as those of groups, take no room; nothing if all are.
std::optional<Rect> screenArea(const Object& piece);
/// Adds what the mobs and the boss's bones cover on the screen.
void addMobsOnScreen(const Level& level, std::vector<Rect>& found);

/// Lets the mobs be seen through what floats over the field: a piece fades while a mob or the boss is under it, and
/// comes back once the way is clear.
class ClearView : public Component {
public:
    /// How much of a piece is left while a mob is under it.
    static constexpr float kFaded = 0.25f;
    /// Seconds for the whole way from one to the other.
    static constexpr float kFadeTime = 0.15f;

    /// A piece covers the rectangles of itself and its shown children. It keeps the alpha that it has now as its own,
    /// and nothing else may change that alpha.
    void watch(Object& piece);

    void onCreate() override { mobs_.reserve(kRoomForMobs); }
    void onFrame(float deltaTime) override;

private:
    /// More than a field holds, with a boss's bones, so that the list never grows in play.
    static constexpr std::size_t kRoomForMobs = 128;

    struct Piece {
        Handle<Object> object;
        float alpha = 1;
        float shown = 1;  ///< From kFaded to 1.
    };

    std::vector<Piece> pieces_;
    std::vector<Rect> mobs_;  ///< Kept, so that a frame allocates nothing.
};

}  // namespace qx
