// Two levels that no entry of the map plays. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

void addTestAlley(LevelList& list) {
    // Not on the map: a proving ground for every ball and for tiles that start raised.
    list.bowling("test1").count(150).rows(14).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kGreenBall, kYellowBall})
        .field(3, {".      ^1/5:2 ^1/5:3 ^1/5:4 .    ",
                   "1/5:1  .      .      .      1/5:5"})
        .mobs({mob(1).gap(0.65)});
}

void addTestField(LevelList& list) {
    // Not on the map: the default field, every colour, and two stampedes.
    list.normal("green1").count(150)
        .mobs({mob(1).during(0, 20), mob(14).during(20, 30).gap(0.25), mob(1).during(30, 60),
               mob(14).during(60, 70).gap(0.2), mob(1).from(70)});
}

}  // namespace qx::series
