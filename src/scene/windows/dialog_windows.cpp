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
#include "screens/windows/yes_no_window.hpp"

namespace qx {
namespace {

using namespace kit;

/// Returns the place above the panel for a picture.
Object& buildQuestion(Object& root) {
    auto& question = root.add<YesNoWindow>();
    const Action yes{"OnYesClick", [&question] { question.OnYesClick(); }};
    const Action no{"OnCloseClick", [&question] { question.OnCloseClick(); }};

    Object& page = window(root, {.size = {900, 700}, .at = {0, -60}, .close = no});
    question.closeBtn = page.child(no.name);
    question.txt = label(page, {}, onPaper(54), {0, 70}, {700, 240}).object();
    question.noBtn = button(page, no, {.hue = Hue::Red, .textId = "no", .at = {-172, -150}, .size = {320, 150}});
    question.yesBtn = button(page, yes, {.textId = "yes", .at = {172, -150}, .size = {320, 150}});
    question.okBtn = button(page, no, {.textId = "ok", .at = {0, -150}, .size = {420, 150}});
    return group(page, "crest", {0, 340});
}

}  // namespace

void buildQuestionWindow(Object& root) {
    Object& crest = buildQuestion(root);
    picture(crest, "medal", {}, 236);
    picture(crest, "avatar", {0, 2}, 170);
}

void buildRateWindow(Object& root) {
    Object& crest = buildQuestion(root);
    for (const float step : {-2.F, 2.F, -1.F, 1.F, 0.F}) {
        const float away = std::abs(step);
        Image& star = picture(crest, "big-star", {step * 128, 14 - away * away * 6}, 200 - away * 38);
        appear(star.object(), 0.3F + step * 0.07F).transform.localRotation = step * -9;
    }
}

void buildRestoreLifeWindow(Object& root, bool withAdvert) {
    auto& offer = root.add<RestoreLifeScreen>();
    const Vec2 size{860, withAdvert ? 1060 : 890};
    Object& page =
        window(root, {.titleId = "life_title", .ribbon = Ribbon::Red, .size = size, .at = {0, -70}, .close = goBack()});
    Object& top = group(page, "content", {0, size.y / 2});

    Object& well = plate(top, "well", {0, -290}, {640, 260}).object();
    glow(well, {}, 400, rgb(0xFF9D8A, 0.7F));
    for (const float step : {-2.F, 2.F, -1.F, 1.F}) {
        const float away = std::abs(step);
        picture(well, "heart", {step * (150 - away * 16), -away * 10}, 176 - away * 34).transform().localRotation =
            step * -8;
    }
    pulse(picture(well, "heart", {}, 210).object(), 0.08F, 0.9F);
    text(top, "life_text", onPaper(46), {0, -506}, {640, 130});

    offer.coinsBtn =
        button(top, {"DoRestoreCoins", [&offer] { offer.DoRestoreCoins(); }}, {.hue = Hue::Orange, .at = {0, -672}});
    // The button's own label takes the price.
    Transform& price = offer.coinsBtn->find<Label>()->transform();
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
    vignette::coins(plate(page, "well", {0, 240}, {640, 260}).object(), {}).transform.localScale = Vec2(1.15F);
    text(page, "gold_text", onPaper(46), {0, 20}, {640, 140});

    Object& advert =
        button(page, watchAdvert(after_ads::kGetCoins), {.hue = Hue::Purple, .icon = "icon-advert", .at = {0, -142}});
    Label& reward = *advert.find<Label>();
    reward.setText('+' + std::to_string(Ui::kAdvertGold));
    reward.transform().localPosition.x = -14;
    picture(advert, "coin", {104, 8}, 88);
    root.add<ShownWhile>(advert, [] { return game().adsManager->adsEnabled; });

    button(page, {"ShowShop", [&screen] { screen.ShowShop(); }},
           {.hue = Hue::Orange, .textId = "gold_shop", .icon = "icon-shop", .at = {0, -312}});
}

void buildAboutWindow(Object& root, Ui& ui) {
    Object& page = window(
        root, {.titleId = "about_title", .size = {860, 1280}, .at = {0, -40}, .close = {"ShowAbout:false", [&ui] {
                                                                                            ui.ShowAbout(false);
                                                                                        }}});
    cutOut(page, "logo", {0, 366}, 0.56F);
    text(page, "about_text", onPaper(44), {0, 140}, {470, 130});

    struct Link {
        std::string_view key;
        std::string_view textId;
        std::string_view glyph;
    };
    float y = -60;
    for (const Link& link :
         {Link{link_id::kSocial, "about_social", "glyph-chat"}, Link{link_id::kMaker, "about_home", "glyph-globe"},
          Link{link_id::kPolicy, "about_policy", "glyph-shield"}}) {
        button(page, {"OpenURL:" + std::string(link.key), [&ui, link] { ui.OpenURL(link.key); }},
               {.hue = Hue::Blue, .textId = link.textId, .icon = link.glyph, .at = {0, y}});
        y -= 174;
    }
}

void buildTooltip(Object& root) {
    // The bubble stands on its position with the tip of its tail.
    root.transform.size = {600, 250};
    picture(root, "bubble", {0, 150});
    label(root, {}, onPaper(40), {0, 173}, {540, 160});
    popIn(root);
}

}  // namespace qx
