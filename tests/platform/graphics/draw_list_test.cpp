/*
 * Checks how DrawList gathers quads into batches between begin() and end(): their number stays
 * bounded, they follow one another without gaps, and neither changing pages nor one long run makes
 * a batch outgrow its limit.
 */
#include "platform/graphics/draw_list.hpp"

#include <gtest/gtest.h>

namespace qx {
namespace {

void addSquare(DrawList& list, int page, float side) {
    list.add({.corners = Affine{}.corners({Vec2(0), Vec2(side)}), .page = page});
}

TEST(DrawList, SmallRunsAreJoinedAndLargeOnesKeepTheirPageToThemselves) {
    constexpr int kBackdropPage = 5;
    DrawList list;
    list.begin({720, 1280}, kBlack);
    // The backdrops come before squares 10, 60, 110 and 160: four of them, and so 204 quads in
    // all.
    for (int i = 0; i < 200; ++i) {
        if (i % 50 == 10) addSquare(list, kBackdropPage, 700);
        addSquare(list, i % 3, 10);
    }
    list.end();

    EXPECT_EQ(list.batches().size(), DrawList::kMostBatches);
    std::size_t quad = 0;
    for (const Batch& batch : list.batches()) {
        ASSERT_EQ(batch.firstQuad, quad);
        EXPECT_FALSE(batch.pages[kBackdropPage] && batch.mixesPages());
        // A quad has four vertices, so quad * 4 is its first.
        for (; quad < batch.firstQuad + batch.quads; ++quad) EXPECT_TRUE(batch.pages[list.vertices()[quad * 4].page]);
    }
    EXPECT_EQ(quad, 204u);
}

TEST(DrawList, NoDrawCallOutgrowsItsIndices) {
    // One page makes a single long run; two make the page change at every quad.
    for (const std::size_t pages : {1u, 2u}) {
        DrawList list;
        list.begin({720, 1280}, kBlack);
        for (std::size_t i = 0; i < Batch::kMostQuads + 100; ++i) addSquare(list, static_cast<int>(i % pages), 1);
        list.end();
        EXPECT_LE(list.batches().size(), DrawList::kMostBatches);
        for (const Batch& batch : list.batches()) EXPECT_LE(batch.quads, Batch::kMostQuads);
    }
}

}  // namespace
}  // namespace qx
