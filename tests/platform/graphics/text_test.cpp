/*
 * Compares the bounds of laid-out texts with those of other texts, and reads colours back from the
 * vertices that a layout draws. Expected widths are themselves measured, so no font metrics are
 * written down here.
 */
#include "platform/graphics/text.hpp"

#include <gtest/gtest.h>

#include "headless/headless.hpp"
#include "platform/graphics/assets.hpp"
#include "platform/graphics/draw_list.hpp"

namespace qx {
namespace {

TextLayout laidOut(std::string_view text, const TextStyle& style = {}, Vec2 box = {0, 0}) {
    TextLayout layout;
    layout.set(text, *bakedAssets().font("basic"), style, Rect::around({0, 0}, box));
    return layout;
}

float widthOf(std::string_view text) {
    return laidOut(text).bounds().size().x;
}

TEST(Text, KernsThePairsThatTheTextsHaveButNeverDigits) {
    EXPECT_LT(widthOf("Yo"), widthOf("Y") + widthOf("o") - 1);
    EXPECT_NEAR(widthOf("0:17"), widthOf("0") + widthOf(":") + widthOf("1") + widthOf("7"), 0.01);
}

TEST(Text, CentredLinesAreOfALengthWhileRangedOnesAreFilled) {
    constexpr std::string_view kText = "one one one one one one";
    // Five words and a little slack fit on a line. Ranged text breaks into 5 + 1 words and centred
    // text into 3 + 3, both on two lines.
    const Vec2 box(widthOf("one one one one one") + 1, 0);
    const TextLayout centred = laidOut(kText, {.wrap = true}, box);
    const TextLayout ranged = laidOut(kText, {.align = Align::Left, .wrap = true}, box);

    EXPECT_NEAR(centred.bounds().size().x, widthOf("one one one"), 1);
    EXPECT_NEAR(ranged.bounds().size().x, widthOf("one one one one one"), 1);
    EXPECT_FLOAT_EQ(centred.bounds().size().y, ranged.bounds().size().y);
}

TEST(Text, TagsColourTheLettersButNotTheOutlineBeneathThem) {
    const TextLayout layout =
        laidOut("a<#FF0000>b</color>c<color=#0000FF>d", {.outlineColor = rgb(0x00FF00), .outline = 0.1f});
    DrawList list;
    list.begin({720, 1280}, kBlack);
    layout.draw(list, {.origin = {360, 640}}, kWhite);

    std::vector<int> colors;
    // Four vertices make one letter, so this takes one colour for each letter drawn.
    for (std::size_t i = 0; i < list.vertices().size(); i += 4) {
        const Color32 color = list.vertices()[i].color;
        colors.push_back(color.r << 16 | color.g << 8 | color.b);
    }
    // The four outline letters come first, beneath the rest, and stay green. The closing tag
    // brings back the white passed to draw().
    EXPECT_EQ(colors, (std::vector{0x00FF00, 0x00FF00, 0x00FF00, 0x00FF00, 0xFFFFFF, 0xFF0000, 0xFFFFFF, 0x0000FF}));
}

TEST(Text, WhatOnlyLooksLikeATagIsShown) {
    // The bound is the width of "<b", which "<b>" exceeds only if its last sign is shown too.
    for (const std::string_view text : {"<#12345>", "<#GGGGGG>", "<color=#123456", "<b>"})
        EXPECT_GT(widthOf(text), widthOf("<b")) << text;
}

}  // namespace
}  // namespace qx
