#pragma once

#include <cstddef>
#include <string_view>

namespace qx {

class Random;

/// Which of the mobs in range a tower shoots. They are taken oldest first, not nearest first.
enum class MobChoice {
    First,
    /// Three rounds: one each for the first three, and any left over for the last of them, a moment apart.
    Volley,
    Every,
};

/// Which of the boss's segments in range a tower shoots.
enum class SegmentChoice { Foremost, Rearmost, Any, Every };

/// What a bullet does, and with that when it hits.
enum class Flight {
    /// Stays on the tower.
    Stays,
    /// Stays on the tower, turned to the target, and hits when the tower is ready again.
    Beam,
    /// Appears on the target.
    Strikes,
    /// Flies straight to the target.
    Darts,
    /// A bolt from the tower to the target.
    Lightning,
    /// Flies in an arc to where the target stood. The only one that can miss.
    Lobbed,
};

/// How a tower of one colour shoots. Lengths are cells and times are seconds after the shot.
struct ShotKind {
    std::string_view color;
    MobChoice mobs;
    SegmentChoice segments;
    Flight flight;
    float muzzleHeight;
    float explosionTime;  ///< Not for lobbed shots, whose time goes by the distance.
    float explosionDrop;  ///< How far below the point aimed at it explodes.
    float hitTime;        ///< Not for beams and lobbed shots.
    float bulletLingers;  ///< After the hit.
    std::string_view sound;

    /// One bullet is seen for the whole firing, however many it hits.
    bool sharesBullet() const { return mobs == MobChoice::Every && flight == Flight::Stays; }
};

/// A colour without a shot of its own lobs shells as the blue tower does.
const ShotKind& shotKindOf(std::string_view color);

inline constexpr std::size_t kVolleyRounds = 3;

/// How many of that many mobs in range are shot at once.
std::size_t mobsShot(MobChoice choice, std::size_t inRange);

/// A run of neighbours in a list.
struct IndexRange {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Which of that many segments in range, listed from the head backwards, are shot.
IndexRange segmentsShot(SegmentChoice choice, std::size_t inRange, Random& random);

}  // namespace qx
