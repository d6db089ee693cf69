#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/progress/records.hpp"

namespace qx {

enum class Player {
    Skilled,
    /// The skilled bot at a person's pace, with a person's slips.
    Casual,
    Random,
    Idle,
};
inline constexpr std::array<std::string_view, 4> kPlayerNames{"skilled", "casual", "random", "idle"};

/// One player's plays of one entry, or of several.
struct Score {
    int plays = 0;
    std::array<int, kMostStars + 1> winsByStars{};
    /// Plays that came to no end, as a tutorial that waits for its first drop.
    int stalls = 0;
    float secondsOfWins = 0;

    int wins() const;
    /// 0 to 100.
    double winPercent() const;
    Score& operator+=(const Score& other);
};

struct EntryScores {
    int index = 0;
    LevelStat entry;
    std::array<Score, kPlayerNames.size()> scores{};

    const Score& of(Player player) const { return scores[static_cast<std::size_t>(player)]; }
};

struct SurveyPlan {
    int firstEntry = 0;
    int lastEntry = 204;
    /// Of `level_type`; empty for all.
    std::string type;
    std::vector<Player> players{Player::Skilled, Player::Casual, Player::Random, Player::Idle};
    int firstSeed = 1;
    int seeds = 20;
    /// The most seeds for any player but the skilled one.
    int otherSeeds = 20;
    int processes = 1;
};

using Survey = std::vector<EntryScores>;

/// Plays each entry in a new game for each player and seed, with no booster, bonus or continue.
Survey runSurvey(const SurveyPlan& plan);

/// One player's plays of the entries `first` to `last`, of one type or of all.
Score total(const Survey& survey, Player player, int first, int last, std::string_view type = {});

}  // namespace qx
