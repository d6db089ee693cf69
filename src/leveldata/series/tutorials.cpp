// The two scripted lessons. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

void addTutorials(LevelList& list) {
    // One line and one colour; the tutorial script opens the rest.
    list.normal(setup_id::kTutorial1).count(3).rows(10).lines("c0 c0 o4 c0 c0")
        .offers({kBlue})
        .mobs({mob(1).gap(6)});

    // Three prepared merges; the tutorial script opens and closes the lines.
    list.normal(setup_id::kTutorial2).count(8).rows(10).lines("c0 c0 o6 c0 c0")
        .offers({kYellow, kBlue, kRed})
        .field(3, {".   r:3 r:5 .   r:6",
                   "y:1 y:4 .   .   .  ",
                   "y:2 .   .   .   .  ",
                   ".   b:7 .   b:8 .  "})
        .mobs({mob(1).gap(4)});
}

}  // namespace qx::series
