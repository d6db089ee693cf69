#pragma once

#include <array>
#include <string_view>

#include "core/progress/records.hpp"
#include "platform/graphics/sprite.hpp"
#include "platform/scene/object.hpp"
#include "platform/time/tween.hpp"

namespace qx {

class MetaScreens;

struct DayPrize {
    int gold = 0;
    std::string_view booster;  ///< One of these, unless it is empty.
};

inline constexpr std::array<DayPrize, kRewardDays> kDayPrizes{{
    {140, {}},
    {0, booster_id::kLine},
    {100, booster_id::kKillAll},
    {450, {}},
    {800, {}},
}};

/// Shows the five days, and grants the reward of the one in `savedReward`.
class DailyReward : public Component {
public:
    template <class T>
    using PerDay = std::array<T, kRewardDays>;

    /// The screens must outlive the window.
    explicit DailyReward(MetaScreens& screens) : screens_(screens) {}

    PerDay<Handle<Object>> daysGO;           ///< The tiles' images.
    PerDay<Handle<Object>> movieclipsGO;     ///< The markers that say "Today".
    PerDay<Handle<Object>> movieclipsGOtxt;  ///< The labels of the rewards.
    PerDay<Handle<Object>> daysNumbersGO;
    /// Over each tile, the text "day" around the number's picture: its first label holds what comes before the
    /// number, its second what comes after.
    PerDay<Handle<Object>> daysCaptionsGO;
    std::array<Sprite, 3> daysSprites{};                                   ///< Open, today, taken.
    std::array<Sprite, std::size_t{3} * kRewardDays> dayNumbersSprites{};  ///< For each day: open, taken, today.
    Handle<Object> effect;
    Handle<Object> adBtn;

    /// Grants the reward after a moment, or sooner if the window or the game is left. With `x2` it grants it again,
    /// at once.
    void Init(bool x2 = false);
    /// Marks the day and grants its reward. A day outside the five is ignored.
    void ShowDay(int day);
    void ShowAdBtn();

    void onDisable() override { grantWhatIsOwed(); }
    void onPause(bool paused) override;

private:
    enum class Look { Open, Today, Taken };

    void drawTile(std::size_t index, Look look);
    void writeCaption(std::size_t index);
    void grantWhatIsOwed();

    MetaScreens& screens_;
    int owedDay_ = 0;  ///< 0 for none.
    Tween reveal_;
};

}  // namespace qx
