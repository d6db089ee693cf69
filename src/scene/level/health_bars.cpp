#include "scene/level/health_bars.hpp"

#include "platform/engine.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "play/mobs/hp_bar_controll.hpp"
#include "scene/ui_kit/widgets.hpp"

namespace qx {
namespace {

constexpr Color kMobLife = rgb(0xB4FF45);
constexpr Color kBossLife = rgb(0xFF4A80);
constexpr Color kTrail = rgb(0xFFF1D0);

/// Drawn over all that was added before it. `sliceScale` is local units to a unit of the drawing.
Image& addPicture(Object& parent, std::string_view sprite, Vec2 centre, Vec2 size, float sliceScale = 1) {
    Image& image = kit::plate(parent, sprite, centre, size);
    image.borderScale = sliceScale;
    return image;
}

/// A bar that shrinks towards its left end.
Object& addFill(Object& parent, std::string_view sprite, Vec2 leftEnd, Vec2 size, Color color) {
    Image& image = addPicture(parent, sprite, leftEnd, size);
    image.color = color;
    image.transform().pivot = {0, 0.5f};
    return image.object();
}

void addCountdownView(Object& object, HpBarControll& control) {
    Object& view = object.addChild("prepare");
    addPicture(view, "boss-bar-frame", {0.25f, 0}, {2.9f, 1.2f}, 1.2f / 72);
    addPicture(view, "boss-bar-clock", {-0.95f, 0.04f}, Vec2(1.55f));

    Object& count = kit::group(view, "countText", {0.55f, 0});
    count.add<Label>(TextStyle{.size = 0.8f, .outlineColor = rgb(0x5E1248), .outline = 0.12f, .drop = 0.06f});
    control.prepare = view;
    control.countText = count;
}

void addLifeView(Object& object, HpBarControll& control) {
    constexpr Vec2 kLeftEnd = HpBarControll::kMarkerAtEmpty;
    constexpr Vec2 kFillSize{HpBarControll::kMarkerTravel, 0.4f};
    const Vec2 middle = kLeftEnd + Vec2(kFillSize.x / 2, 0);

    // Where no notch is in the way, the bar goes up beside the pause button and leaves the top rows to the boss.
    const float lift = object.engine().canvas().safeInsets().top > 0 ? 0 : 0.85f;
    Object& view = kit::group(object, "bar", Vec2(0, lift) - middle);
    addPicture(view, "boss-bar-frame", middle, kFillSize + 0.4f, 0.8f / 72);
    control.bar = view;
    control.hpBarBack = addFill(view, "boss-bar-fill", kLeftEnd, kFillSize, kTrail);
    control.hpBar = addFill(view, "boss-bar-fill", kLeftEnd, kFillSize, kBossLife);
    control.hpPt = addPicture(view, "boss-head", kLeftEnd, Vec2(1.15f)).object();
}

}  // namespace

Object& addMobHpBar(Object& mob, float headHeight) {
    constexpr Vec2 kFillSize{1.1f, 0.18f};
    const Vec2 leftEnd(-kFillSize.x / 2, 0);

    Object& bar = kit::hidden(kit::group(mob, "hpBar", {0, headHeight + 0.14f}));
    // For the mobs that a dead boss leaves: about what Enemy::ScaleHp gives the others.
    bar.transform.localScale = Vec2(0.55f);
    addPicture(bar, "hp-frame", Vec2(0), kFillSize + 0.18f, 0.36f / 24);
    auto& control = bar.add<HpBarControll>();
    control.hpBarBack = addFill(bar, "hp-fill", leftEnd, kFillSize, kTrail);
    control.hpBar = addFill(bar, "hp-fill", leftEnd, kFillSize, kMobLife);
    return bar;
}

Template bossHpBarTemplate(Engine& engine) {
    return engine.makeTemplate("bossHpBar", [](Object& object) {
        object.add<SortingGroup>(SortingLayer::Top, 1000);
        auto& control = object.add<HpBarControll>();
        addCountdownView(object, control);
        addLifeView(object, control);
    });
}

}  // namespace qx
