/*
 * Fills an empty root object with a small dialog: a question, a rating with stars, an about page
 * or a tooltip bubble. The question and the rating share one helper, which builds the panel with
 * its buttons and returns an empty group above it for each to fill with its own pictures. Button
 * callbacks hold the window component or the Ui by reference, so both must outlive the buttons.
 */
#include "scene/ui_kit/flourish.hpp"
#include "scene/ui_kit/frame.hpp"
#include "scene/windows/windows.hpp"
#include "screens/ui.hpp"
#include "screens/windows/yes_no_window.hpp"

namespace qx {
namespace {

using namespace kit;

/// Returns the place above the panel for a picture.
Object& buildQuestion(Object& root) {
    // Added before the panel, since both actions below capture it by reference.
    auto& question = root.add<YesNoWindow>();
    const Action yes{"OnYesClick", [&question] { question.OnYesClick(); }};
    const Action no{"OnCloseClick", [&question] { question.OnCloseClick(); }};

    Object& page = window(root, {.size = {900, 700}, .at = {0, -60}, .close = no});
    // Found by the name of the action given to window as its close action, before the no and ok
    // buttons are made from the same action.
    question.closeBtn = page.child(no.name);
    question.txt = label(page, {}, onPaper(54), {0, 70}, {700, 240}).object();
    question.noBtn = button(page, no, {.hue = Hue::Red, .textId = "no", .at = {-172, -150}, .size = {320, 150}});
    question.yesBtn = button(page, yes, {.textId = "yes", .at = {172, -150}, .size = {320, 150}});
    // Takes the same action as no. Centred and 420 wide, it spans x -210 to 210 and so overlaps no
    // (-332 to -12) and yes (12 to 332): it stands in for the pair and does not fit beside them.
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
    // From the outside in, so that the largest star comes last and lies over its neighbours.
    for (const float step : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        const float away = std::abs(step);
        // Step 2 gives x 256, y -10 and size 124, step 1 gives x 128, y 8 and size 162, and the
        // middle star has y 14 and size 200.
        Image& star = picture(crest, "big-star", {step * 128, 14 - away * away * 6}, 200 - away * 38);
        // The times run from 0.16 at the left to 0.44 at the right, so the stars appear from left
        // to right although they are added in another order.
        appear(star.object(), 0.3f + step * 0.07f).transform.localRotation = step * -9;
    }
}

void buildAboutWindow(Object& root, Ui& ui) {
    Object& page = window(
        root, {.titleId = "about_title", .size = {860, 1280}, .at = {0, -40}, .close = {"ShowAbout:false", [&ui] {
                                                                                            ui.ShowAbout(false);
                                                                                        }}});
    cutOut(page, "logo", {0, 366}, 0.56f);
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
        // The callback copies link, since the list it comes from is gone by the time of a click.
        // The copy still holds string views, so the characters of the key must live on.
        button(page, {"OpenURL:" + std::string(link.key), [&ui, link] { ui.OpenURL(link.key); }},
               {.hue = Hue::Blue, .textId = link.textId, .icon = link.glyph, .at = {0, y}});
        y -= 174;
    }
}

void buildTooltip(Object& root) {
    // The bubble stands on its position with the tip of its tail.
    root.transform.size = {600, 250};
    // A little narrower than its rectangle, which may be pushed right up to the edge of the screen.
    picture(root, "bubble", {0, 146}, 570);
    label(root, {}, onPaper(40), {0, 168}, {510, 152});
    popIn(root);
}

}  // namespace qx
