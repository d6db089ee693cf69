/*
 * Builds the shop window: one row per booster with its picture, count, description and price
 * button. The Shop component is added first, because the rows' buttons call it and its fields take
 * the finished rows and the close button.
 */
#include "meta/shop.hpp"
#include "platform/engine.hpp"
#include "platform/time/tween.hpp"
#include "scene/looks/block_looks.hpp"
#include "scene/rewards/reward_windows.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/frame.hpp"
#include "screens/ui.hpp"

namespace qx {
namespace {

using namespace kit;

constexpr Vec2 kRowSize{806, 228};
constexpr float kRowPitch = 242;

Shop::Row addRow(Object& page, Shop& shop, std::string_view booster, Vec2 at) {
    // A darker plate, 6 larger and 7 lower, shows as a rim of 10 under the card.
    plate(page, "plate-white", at - Vec2(0, 7), kRowSize + 6.f).color = rgb(0xDFB880);
    Object& card = plate(page, "plate-white", at, kRowSize).object();
    Object& icon = picture(card, boosterDrawing(booster), {-308, 10}, 156).object();

    Shop::Row row;
    Object& badge = picture(icon, "round-blue", {-44, -64}, 68).object();
    row.num = label(badge, {}, outlined(42, deepShade(Hue::Blue)), {0, 5}, {54, 50});
    // White, so that the text's own colours hold.
    row.info = label(card, {}, {.size = 37, .align = Align::Left, .wrap = true}, {-20, 0}, {384, 196});
    row.txts = {row.info};

    // The booster's name is kept as a view, so its text must outlive the button. The icon bounces
    // whatever TryBuy did.
    const auto buy = [&shop, &icon, booster] {
        shop.TryBuy(booster);
        shop.EnableBackBtn();
        tween::punchScale(icon.transform, Vec2(0.25f), 0.4f, 4);
    };
    row.btn =
        button(card, {"TryBuy:" + std::string(booster), buy}, {.hue = Hue::Green, .at = {288, 0}, .size = {206, 124}});
    // The price moves right and narrows to span -22 to 82, clear of the coin on its left.
    Transform& price = row.btn->find<Label>()->transform();
    price.localPosition.x = 30;
    price.size.x = 104;
    picture(*row.btn, "coin", {-58, 7}, 64);
    return row;
}

}  // namespace

void buildShopWindow(Object& root, Ui& ui) {
    auto& shop = root.add<Shop>(ui);
    const Action back = goBack();
    dim(root);
    // Inside a level the life and gold plates would otherwise lie on the HUD.
    topBar(root);
    Object& page = window(root, {.titleId = "shop",
                                 .ribbon = Ribbon::Red,
                                 .size = {990, 1470},
                                 .at = {0, -130},
                                 .close = back,
                                 .dimmed = false});
    // The close button is looked up by the name of the action it was made with.
    shop.backBt = page.child(back.name);

    // Rows run downwards at 462, 220, -22 and so on, leaving gaps of 14.
    for (std::size_t i = 0; i < shop.items.size(); ++i)
        shop.items[i] = addRow(page, shop, booster_id::kEvery[i], {0, 462 - kRowPitch * static_cast<float>(i)});
}

}  // namespace qx
