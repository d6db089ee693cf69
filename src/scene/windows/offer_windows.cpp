/*
 * Builds two panels, one for refilling lives and one for getting gold, each with a picture, a line
 * of text and its buttons. Callbacks go to the screen component added to the same root at the
 * start. The advert button is treated differently in the two: the first window makes it only if
 * asked to, while the second makes it in any case and ties its showing to adsEnabled.
 */
#include "ads/ads_manager.hpp"
#include "core/root_access.hpp"
#include "scene/ui_kit/actions.hpp"
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "scene/ui_kit/vignettes.hpp"
#include "scene/windows/windows.hpp"
#include "screens/ui.hpp"
#include "screens/widgets/shown_while.hpp"
#include "screens/windows/no_money_screen.hpp"
#include "screens/windows/restore_life_screen.hpp"

// What a player is offered when lives or gold run short.
namespace qx {

using namespace kit;

void buildRestoreLifeWindow(Object& root, bool withAdvert) {
    auto& offer = root.add<RestoreLifeScreen>();
    // The 170 saved without the advert is just the distance between the two button rows, -672 and
    // -842.
    const Vec2 size{860, withAdvert ? 1060 : 890};
    Object& page =
        window(root, {.titleId = "life_title", .ribbon = Ribbon::Red, .size = size, .at = {0, -70}, .close = goBack()});
    // Puts the origin on the panel's top edge, so the places below hold for both heights. The
    // coins button at -672 ends up 142 below the centre of the tall panel and 227 below that of
    // the short one.
    Object& top = group(page, "content", {0, size.y / 2});

    Object& well = plate(top, "well", {0, -290}, {640, 260}).object();
    glow(well, {}, 400, rgb(0xFF9D8A, 0.7f));
    // Step 0 is left out: the middle heart is made afterwards, so that it lies on top and can
    // pulse. Step 1 gives x 134 and size 142, step 2 gives x 236 and size 108.
    for (const float step : {-2.f, 2.f, -1.f, 1.f}) {
        const float away = std::abs(step);
        picture(well, "heart", {step * (150 - away * 16), -away * 10}, 176 - away * 34).transform().localRotation =
            step * -8;
    }
    pulse(picture(well, "heart", {}, 210).object(), 0.08f, 0.9f);
    text(top, "life_text", onPaper(46), {0, -506}, {640, 130});

    offer.coinsBtn =
        button(top, {"DoRestoreCoins", [&offer] { offer.DoRestoreCoins(); }}, {.hue = Hue::Orange, .at = {0, -672}});
    // The button's own label takes the price.
    Transform& price = offer.coinsBtn->find<Label>()->transform();
    // Makes room for three parts side by side: the refill text spans x -269 to 21, the coin 40 to
    // 128 and the price 134 to 274.
    price.localPosition.x = 204;
    price.size.x = 140;
    text(*offer.coinsBtn, "life_refill", outlined(64, deepShade(Hue::Orange)), {-124, 9}, {290, 100});
    picture(*offer.coinsBtn, "coin", {84, 8}, 88);

    if (!withAdvert) return;
    offer.adsBtn = button(top, {"DoRestoreAds", [&offer] { offer.DoRestoreAds(); }},
                          {.hue = Hue::Purple, .textId = "life_advert", .icon = "icon-advert", .at = {0, -842}});
    offer.adsToHideObjects = {offer.adsBtn};
}

void buildNoMoneyWindow(Object& root) {
    auto& screen = root.add<NoMoneyScreen>();
    Object& page = window(root, {.titleId = "gold_title", .size = {860, 1060}, .at = {0, -70}, .close = goBack()});
    vignette::coins(plate(page, "well", {0, 240}, {640, 260}).object(), {}).transform.localScale = Vec2(1.15f);
    text(page, "gold_text", onPaper(46), {0, 20}, {640, 140});

    Object& advert =
        button(page, watchAdvert(after_ads::kGetCoins), {.hue = Hue::Purple, .icon = "icon-advert", .at = {0, -142}});
    Label& reward = *advert.find<Label>();
    // Built from the constant, so the label follows it: 50 would read "+50".
    reward.setText('+' + std::to_string(Ui::kAdvertGold));
    reward.transform().localPosition.x = -14;
    picture(advert, "coin", {104, 8}, 88);
    // Sits on root and is thus no part of the button it hides.
    root.add<ShownWhile>(advert, [] { return game().adsManager->adsEnabled; });

    button(page, {"ShowShop", [&screen] { screen.ShowShop(); }},
           {.hue = Hue::Orange, .textId = "gold_shop", .icon = "icon-shop", .at = {0, -312}});
}

}  // namespace qx
