/*
 * Draws a tile for each reward day and pays out the prize of the saved day. A plain `Init` only
 * notes the day as owed and starts a timer; the timer, a pause, disabling the window or the next
 * `Init` settles the debt, whichever comes first. Settling clears the debt, marks the tile, adds
 * the prize to the progress and brings up the ad button. The object handles and sprites must be
 * set before `Init`.
 */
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
/// Where the text of the day puts its number.
constexpr std::string_view kNumberPlace = "{0}";
/// The drawn figures are narrower than their pictures, and a space between words is about a quarter of an em.
constexpr float kFigureWidth = 0.7f;
constexpr float kSpace = 0.25f;

// The views point into the text that was split, so that string must outlive this struct.
struct AroundNumber {
    std::string_view before, after;
    bool spaceBefore = false, spaceAfter = false;
};

/// "Day {0}" and "第{0}天" alike; a text without the place puts the number last.
AroundNumber splitAroundNumber(std::string_view text) {
    const auto at = text.find(kNumberPlace);
    // Without the place `at` is npos, and `substr` then takes the whole text as the words before
    // the number.
    AroundNumber parts{.before = text.substr(0, at)};
    if (at != std::string_view::npos) parts.after = text.substr(at + kNumberPlace.size());
    parts.spaceBefore = parts.before.empty() || parts.before.back() == ' ';
    // Both flags are read before the trimming below removes the spaces they record. "Day {0}"
    // gives "Day" with a space before the number; "第{0}天" gives 第 and 天 with none.
    parts.spaceAfter = !parts.after.empty() && parts.after.front() == ' ';
    while (!parts.before.empty() && parts.before.back() == ' ') parts.before.remove_suffix(1);
    while (!parts.after.empty() && parts.after.front() == ' ') parts.after.remove_prefix(1);
    // With no words in front there is nothing to keep apart, as in "{0} day", and a gap would push
    // the line off centre.
    if (parts.before.empty()) parts.spaceBefore = false;
    return parts;
}

float letterWidth(Label& label) {
    // An empty label counts as zero wide without asking its layout.
    return label.text().empty() ? 0 : label.layout().bounds().size().x;
}

/// "140 coins", "x2 Firestorm & 200 coins".
std::string describe(const DayPrize& prize, bool doubled) {
    std::string words;
    if (!prize.booster.empty()) words = (doubled ? "x2 " : "") + game().GetText(boosterNameId(prize.booster));
    // A prize of a booster alone ends here, so it never reads "& 0 coins".
    if (prize.gold == 0) return words;
    if (!words.empty()) words += " & ";
    return words + std::to_string(prize.gold * (doubled ? 2 : 1)) + ' ' + game().GetText("coins");
}

}  // namespace

void DailyReward::Init(bool x2) {
    // Settles a day still owed from an earlier call before `owedDay_` can be overwritten. It has
    // to precede the two lines that hide the effect and the button, since settling shows both.
    grantWhatIsOwed();
    const int day = progress().savedReward;
    effect->setActive(false);
    adBtn->setActive(false);
    for (std::size_t i = 0; i < kDayPrizes.size(); ++i) {
        showText(*movieclipsGO[i]->find<Label>(), "today");
        Label& prize = *movieclipsGOtxt[i]->find<Label>();
        prize.setFont(progress().fontAsset);
        prize.setText(describe(kDayPrizes[i], x2));
        writeCaption(i);
        // With day 3, tiles 0 and 1 are drawn as taken and tiles 2 to 4 as open. The look of today
        // comes only with the grant, in `ShowDay`.
        drawTile(i, static_cast<int>(i) + 1 < day ? Look::Taken : Look::Open);
    }
    // The doubled call pays the single prize once more: 140 coins from the first grant and 140 now
    // make the 280 on the label. It owes nothing afterwards and leaves the ad button hidden.
    if (x2) return ShowDay(day);

    owedDay_ = day;
    // The handle is kept so that an earlier settlement can cancel the timer.
    reveal_ = tween::delayedCall(*this, kRevealDelay, [this] { grantWhatIsOwed(); });
}

// Every call with a valid day pays again; paying once per opening is the work of
// `grantWhatIsOwed`.
void DailyReward::ShowDay(int day) {
    if (day < 1 || day > kRewardDays) return;
    // Days count from 1, tiles from 0.
    const auto index = static_cast<std::size_t>(day - 1);
    drawTile(index, Look::Today);
    effect->transform.setPosition(daysGO[index]->transform.position());
    effect->setActive(true);
    game().PlaySound(sound_id::kWin3);

    const DayPrize& prize = kDayPrizes[index];
    progress().gold += prize.gold;
    if (!prize.booster.empty()) progress().grant(prize.booster, 1);
    // Comes after the gold is added, so that the screens show the new sum.
    screens_.UpdateGold(true);
}

void DailyReward::ShowAdBtn() {
    adBtn->setActive(true);
}

// Coming back from a pause does nothing, as the debt was settled on the way out.
void DailyReward::onPause(bool paused) {
    if (paused) grantWhatIsOwed();
}

void DailyReward::drawTile(std::size_t index, Look look) {
    // The number pictures are ordered open, taken, today, unlike `Look` and the tile sprites, so
    // the look can't serve as the index here.
    const std::size_t numberLook = look == Look::Open ? 0 : look == Look::Taken ? 1 : 2;
    daysGO[index]->get<Image>()->sprite = daysSprites[static_cast<std::size_t>(look)];
    // Children without a label, such as a picture, are passed over.
    for (Object* part : daysCaptionsGO[index]->children())
        if (auto* label = part->get<Label>()) label->color = look == Look::Today ? kTodayColor : kWhite;
    // Three pictures per day lie side by side: tile 1 as today uses 3 * 1 + 2 = 5.
    daysNumbersGO[index]->get<Image>()->sprite = dayNumbersSprites[3 * index + numberLook];
    movieclipsGO[index]->setActive(look == Look::Today);
}

/// Centres the words and the number's picture as one line, in the order the language puts them.
void DailyReward::writeCaption(std::size_t index) {
    // A named string, because the parts below are views into it.
    const std::string text = game().GetText("day");
    const AroundNumber parts = splitAroundNumber(text);
    const auto& pieces = daysCaptionsGO[index]->children();
    // The caption's first and last children must both carry labels; they are used without a check.
    Label& before = *pieces.front()->get<Label>();
    Label& after = *pieces.back()->get<Label>();
    for (auto [label, words] : {std::pair{&before, parts.before}, std::pair{&after, parts.after}}) {
        label->setFont(progress().fontAsset);
        // Font and text are set before the widths are measured further down.
        label->setText(words);
    }

    Transform& number = daysNumbersGO[index]->transform;
    const float em = before.style().size;
    const float figure = kFigureWidth * number.size.x;
    const float gapBefore = parts.spaceBefore ? kSpace * em : 0;
    const float gapAfter = parts.spaceAfter ? kSpace * em : 0;
    const float wordsBefore = letterWidth(before), wordsAfter = letterWidth(after);
    // The line is centred on x = 0. With words 100 wide, a gap of 10, a figure of 35 and nothing
    // after, it is 145 wide and starts at -72.5, which puts the number's centre at -72.5 + 100 +
    // 10 + 17.5 = 55.
    const float left = -(wordsBefore + gapBefore + figure + gapAfter + wordsAfter) / 2;
    // Only x is worked out, from sizes and not from the old x, so writing the caption again
    // doesn't make it drift.
    const float y = number.localPosition.y;

    // The labels hang from the number: the first ends at its left, the second starts at its right.
    const float numberAt = left + wordsBefore + gapBefore + figure / 2;
    number.localPosition = {numberAt, y};
    // Positions are those of box centres, hence the half widths below. In the example above a box
    // 200 wide is centred at 55 - 17.5 - 10 - 100 = -72.5, and its right edge at 27.5 leaves the
    // gap of 10 before the figure.
    const float beforeBox = before.object().transform.size.x;
    const float afterBox = after.object().transform.size.x;
    before.object().transform.localPosition = {numberAt - figure / 2 - gapBefore - beforeBox / 2, y};
    after.object().transform.localPosition = {numberAt + figure / 2 + gapAfter + afterBox / 2, y};
}

void DailyReward::grantWhatIsOwed() {
    // Stops the timer when something else settles first.
    reveal_.kill();
    // Makes further calls harmless: pausing and then closing the window pays once.
    if (owedDay_ == 0) return;
    // The debt is set to 0 before `ShowDay` runs, so a call that comes back here meanwhile finds
    // nothing to pay.
    ShowDay(std::exchange(owedDay_, 0));
    ShowAdBtn();
}

}  // namespace qx
