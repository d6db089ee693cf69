#include "meta/daily_reward.hpp"

#include <utility>

#include "audio/sound_ids.hpp"
#include "core/root_access.hpp"
#include "meta/booster_texts.hpp"
#include "meta/meta_screens.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"

namespace qx {
namespace {

constexpr float kRevealDelay = 1.66f;
constexpr Color kTodayColor{1, 0.6f, 0, 1};

/// "140 coins", "x2 Firestorm & 200 coins".
std::string describe(const DayPrize& prize, bool doubled) {
    std::string words;
    if (!prize.booster.empty()) words = (doubled ? "x2 " : "") + game().GetText(boosterNameId(prize.booster));
    if (prize.gold == 0) return words;
    if (!words.empty()) words += " & ";
    return words + std::to_string(prize.gold * (doubled ? 2 : 1)) + ' ' + game().GetText("coins");
}

}  // namespace

void DailyReward::Init(bool x2) {
    grantWhatIsOwed();
    const int day = progress().savedReward;
    effect->setActive(false);
    adBtn->setActive(false);
    for (std::size_t i = 0; i < kDayPrizes.size(); ++i) {
        showText(*movieclipsGO[i]->find<Label>(), "today");
        Label& prize = *movieclipsGOtxt[i]->find<Label>();
        prize.setFont(progress().fontAsset);
        prize.setText(describe(kDayPrizes[i], x2));
        showText(*daysGO[i]->find<Label>(), "day");
        drawTile(i, static_cast<int>(i) + 1 < day ? Look::Taken : Look::Open);
    }
    if (x2) return ShowDay(day);

    owedDay_ = day;
    reveal_ = tween::delayedCall(*this, kRevealDelay, [this] { grantWhatIsOwed(); });
}

void DailyReward::ShowDay(int day) {
    if (day < 1 || day > kRewardDays) return;
    const auto index = static_cast<std::size_t>(day - 1);
    drawTile(index, Look::Today);
    effect->transform.setPosition(daysGO[index]->transform.position());
    effect->setActive(true);
    game().PlaySound(sound_id::kWin3);

    const DayPrize& prize = kDayPrizes[index];
    progress().gold += prize.gold;
    if (!prize.booster.empty()) progress().grant(prize.booster, 1);
    screens_.UpdateGold(true);
}

void DailyReward::ShowAdBtn() {
    adBtn->setActive(true);
}

void DailyReward::onPause(bool paused) {
    if (paused) grantWhatIsOwed();
}

void DailyReward::drawTile(std::size_t index, Look look) {
    const std::size_t numberLook = look == Look::Open ? 0 : look == Look::Taken ? 1 : 2;
    daysGO[index]->get<Image>()->sprite = daysSprites[static_cast<std::size_t>(look)];
    daysGO[index]->find<Label>()->color = look == Look::Today ? kTodayColor : kWhite;
    daysNumbersGO[index]->get<Image>()->sprite = dayNumbersSprites[3 * index + numberLook];
    movieclipsGO[index]->setActive(look == Look::Today);
}

void DailyReward::grantWhatIsOwed() {
    reveal_.kill();
    if (owedDay_ == 0) return;
    ShowDay(std::exchange(owedDay_, 0));
    ShowAdBtn();
}

}  // namespace qx
