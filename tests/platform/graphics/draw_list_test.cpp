#include "platform/graphics/draw_list.hpp"

#include <gtest/gtest.h>

namespace qx {
namespace {

DrawList listShowing(const std::vector<int>& pages) {
    DrawList list;
    list.begin({720, 1280}, kBlack);
    for (const int page : pages) list.add({.corners = Affine{}.corners({{0, 0}, {10, 10}}), .page = page});
    return list;
}

TEST(DrawList, ADrawCallEndsOnlyWhenItRunsOutOfPagesOrIndices) {
    const std::vector<std::pair<std::vector<int>, std::size_t>> cases{
        {{3, 1, 3, 0, 2, 1, 0, 3}, 1},
        {{3, 1, 0, 2, 4, 1, 0, 3, 4}, 2},
        {std::vector(Batch::kMostQuads + 1, 2), 2},
    };
    for (const auto& [pages, drawCalls] : cases) {
        const DrawList list = listShowing(pages);
        EXPECT_EQ(list.batches().size(), drawCalls);

        std::vector<int> shown;
        for (const Batch& batch : list.batches())
            for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quads; ++quad)
                shown.push_back(batch.pages.at(list.vertices()[quad * 4].slot));
        EXPECT_EQ(shown, pages);
    }
}

}  // namespace
}  // namespace qx
