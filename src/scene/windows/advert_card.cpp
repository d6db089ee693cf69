/*
 * Shows the adverts of the local SDK as a card with a game tip on it. The SDK drives it through
 * AdvertView: show picks the next tip and a footer, showCountdown counts down and then swaps in
 * the reward footer, and hide puts the card away. Taps and the closing buttons only report back to
 * the SDK. The card is built once, hidden, and kept across scenes.
 */
#include "scene/windows/advert_card.hpp"

#include "core/root_access.hpp"
#include "platform/audio/mixer.hpp"
#include "platform/engine.hpp"
#include "platform/services/local_services.hpp"
#include "platform/ui/canvas.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "scene/ui_kit/lesson.hpp"

namespace qx {
namespace {

using namespace kit;

struct Tip {
    std::string_view textId;
    Lesson lesson;
};

/// Shown in turn.
constexpr Tip kTips[]{
    {"tip_square", {"yy/yY", "U"}},  //
    {"tip_wall", {"b/b/B", "m/S"}}, {"tip_four", {"rrRr", "VV"}},
    {"tip_rainbow", {"bWb", "T"}},  {"tip_star", {"sss", "*"}},
};

constexpr Vec2 kPanelSize{900, 960};
// The panel reaches from 630 down to -330, which leaves the footer at -540 clear below it.
constexpr Vec2 kPanelAt{0, 150};
constexpr Vec2 kFooterAt{0, -540};

LocalAdvertSdk& sdk() {
    return game().object().get<LocalServices>()->adverts;
}

// Every button that ends an advert uses this one action, so the handler does not tell the SDK
// which of them was pressed.
Action closeAdvert() {
    return {"CloseAdvert", [] { sdk().close(); }};
}

/// Stays shown itself, so that it is there for the SDK while its card is hidden.
class AdvertCard final : public Component, public PointerListener, private AdvertView {
public:
    Handle<Object> card;
    Handle<Object> tips;
    // What stands under the tip: one of the three.
    Handle<Object> carryOn;
    Handle<Object> waiting;
    Handle<Object> earned;
    Handle<Label> seconds;

    // buildAdvertCard fills the handles after adding this component, so the SDK must not call show
    // before that function has ended.
    void onCreate() override { sdk().setView(*this); }
    /// A tap anywhere but on a button.
    void onPointerClick() override { sdk().click(); }

private:
    void show(AdvertUnit unit) override {
        // Relies on the tips being children in the order of kTips, with nothing else among them.
        // With five tips nextTip_ runs 0, 1, 2, 3, 4 and back to 0, and it keeps its place from
        // one advert to the next.
        for (Object* tip : tips->children()) tip->setActive(tip->siblingIndex() == nextTip_);
        nextTip_ = (nextTip_ + 1) % static_cast<int>(std::size(kTips));
        showFooter(unit == AdvertUnit::Interstitial ? carryOn : waiting);
        card->setActive(true);
        engine().mixer().silenced = true;
    }

    void showCountdown(int secondsLeft) override {
        // Zero or less ends the wait: the number is left as it was, and the footer with the reward
        // button replaces the dial.
        if (secondsLeft > 0)
            seconds->setText(std::to_string(secondsLeft));
        else
            showFooter(earned);
    }

    void hide() override {
        card->setActive(false);
        engine().mixer().silenced = false;
    }

    // Switches all three on each call, so that exactly one is active whichever was shown before.
    void showFooter(const Handle<Object>& shown) {
        for (const Handle<Object>& footer : {carryOn, waiting, earned}) footer->setActive(footer == shown);
    }

    int nextTip_ = 0;
};

void addBackdrop(Object& card) {
    Object& backdrop = layer(card, "backdrop");
    // Fills the whole card, so a tap beside the buttons has something to land on.
    backdrop.touchTarget = true;
    Image& sky = backdrop.add<Image>();
    sky.color = rgb(0x6A36C8);
    sky.bottomColor = kNight;
    sunburst(card, kPanelAt, 2000, rgb(0xB98CFF));
    twinkles(card, {}, {1000, 1800});
}

Object& addTips(Object& card) {
    Object& page = window(card, {.titleId = "tip_title", .size = kPanelSize, .at = kPanelAt, .dimmed = false});
    constexpr Vec2 kPictureAt{0, 110};
    plate(page, "well", kPictureAt, {710, 390});

    // The tips all lie at the same place, over the well. They are not hidden here: show() leaves
    // one active before the card appears.
    Object& tips = group(page, "tips");
    for (const Tip& tip : kTips) {
        Object& one = group(tips, tip.textId);
        drawLesson(group(one, "lesson", kPictureAt), tip.lesson);
        text(one, tip.textId, onPaper(54), {0, -235}, {700, 240});
    }
    return tips;
}

void addWaiting(Object& card, AdvertCard& view) {
    Object& waiting = group(card, "waiting");
    Object& dial = pulse(group(waiting, "dial", kFooterAt + Vec2(0, 30)), 0.06f, 1);
    picture(dial, "round-purple", {}, 200);
    view.seconds = label(dial, {}, outlined(120, deepShade(Hue::Purple)), {0, 12}, {150, 150});
    text(waiting, "advert_waiting", outlined(54), kFooterAt + Vec2(0, -135), {940, 80});

    // Away from where the reward is collected, so that an impatient tap does not throw it away.
    const Vec2 corner = kPanelAt + kPanelSize / 2.f + Vec2(-34, 170);
    // The corner comes to (416, 800), above the panel's right end, while the reward button stands
    // at -540.
    roundButton(waiting, closeAdvert(), Hue::Red, "glyph-close", corner, kTouchSize);
    view.waiting = waiting;
}

}  // namespace

void buildAdvertCard(Engine& engine) {
    Object& holder = layer(engine.canvas().object(), "advert");
    holder.keepAcrossScenes();
    AdvertCard& view = holder.add<AdvertCard>();
    // A child of its own, since hiding the holder would also disable the AdvertCard on it.
    Object& card = layer(holder, "card");
    card.setActive(false);
    view.card = card;

    addBackdrop(card);
    view.tips = addTips(card);
    addWaiting(card, view);

    view.carryOn = group(card, "carryOn", kFooterAt);
    button(*view.carryOn, closeAdvert(), {.textId = "continue"});
    view.earned = popIn(group(card, "earned", kFooterAt));
    button(pulse(group(*view.earned, "pulse")), closeAdvert(), {.textId = "advert_collect", .icon = "icon-gift"});
}

}  // namespace qx
