// The first series brings in one new thing at a time. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

// Appends twenty-five levels to the caller's list, one chained statement per level, so moving a
// statement moves that level's place. Each field row has as many cells as lines() has entries, and
// opens() names entries by zero-based index: in g3, {0, 5} are the two c0 entries at the ends.
// Each entry that starts with c is named by one opens() call, so the two must change together. Mob
// windows meet at shared times: g6 ends three entries at 35, runs mob 1 alone until 39, then
// brings mob 3 back, so shifting one bound leaves a hole or an overlap.
void addFirst1To25(LevelList& list) {
    // The first free play.
    list.normal(setup_id::kG1).count(14).rows(11).lines("o4 o4 o4 o4 o4")
        .offers({kBlue, kRed})
        .field(5, {".  b  r  b  ."})
        .mobs({mob(1).gap(5)});

    // The wild block.
    list.normal(setup_id::kG2).count(20).rows(11).lines("o2 o3 o4 o3 o2")
        .offers({kAll, kBlue, kYellow})
        .field(3, {"b:4 .   .   .   b:5",
                   ".   y:1 .   y:3 .  ",
                   ".   .   y:2 .   .  "})
        .mobs({mob(1).gap(4.5)});

    // The first lines that open, and the first strong blocks.
    list.normal("g3").count(30).rows(11).lines("c0 o3 o3 o3 o3 c0").opens(13, {0, 5}, 2)
        .offers({kAll, kBlue, kRed, kYellow})
        .field(3, {"Y:1 y:5 .   .   y:6 Y:2",
                   ".   .   y:3 y:4 .   .  "})
        .mobs({mob(1).gap(4), mob(2).from(13).gap(4)});

    // Three pairs, each one or two blocks short of a merge.
    list.normal("g4").count(35).rows(11).lines("c0 o3 o3 o3 o3 c0").opens(13, {0, 5}, 2)
        .offers({kAll, kRed, kYellow, kGreen})
        .field(3, {".  r  y  y  r  .",
                   ".  r  .  .  r  ."})
        .mobs({mob(1).gap(4), mob(2).from(10).gap(4)});

    // Green shoulders that pay off once the outer lines open.
    list.normal("g5").count(40).rows(11).lines("c0 o3 o3 o3 o3 c0").opens(13, {0, 5}, 2)
        .offers({kAll, kRed, kYellow, kGreen})
        .field(3, {"g  G  .  .  G  g",
                   "g  .  r  r  .  g"})
        .mobs({mob(1).gap(4), mob(2).from(8).gap(4), mob(3).from(20).gap(4)});

    // The first rush.
    list.normal("g6").count(45).rows(11).lines("c0 c0 o3 o3 c0 c0").opens(8, {1, 4}, 2).opens(18, {0, 5}, 2)
        .offers({kAll, kPurple, kBlue, kYellow})
        .field(3, {".   P:1 .   .   P:2 .",
                   ".   .   .   .   .   .",
                   ".   p:3 .   .   p:6 .",
                   ".   .   p:4 p:5 .   ."})
        .mobs({mob(1).during(0, 35).gap(4), mob(2).during(15, 35), mob(3).during(20, 35).gap(3.6),
               mob(1).during(35, 39).gap(1), mob(3).from(39).gap(3.6)});

    // A pair high in the middle and a hook on each side.
    list.normal("g7").count(50).rows(11).lines("o4 o5 o2 o2 o5 o4")
        .offers({kAll, kPurple, kBlue, kYellow})
        .field(2, {".  .  p  p  .  .",
                   ".  .  .  .  .  .",
                   "b  .  .  .  .  b",
                   "b  y  .  .  y  b"})
        .mobs({mob(1).gap(3.2), mob(2).from(10).gap(3.6), mob(3).from(25).gap(3.6)});

    // Wild blocks wait in the closed lines.
    list.normal("g8").count(50).rows(11).lines("o3 o3 c0 c0 o3 o3").opens(10, {2}, 2).opens(15, {3}, 2)
        .offers({kAll, kBlue, kRed, kYellow})
        .field(3, {"r:1 .   *:5 *:6 .   b:2",
                   ".   .   .   .   .   .  ",
                   ".   .   y:3 y:4 .   .  "})
        .mobs({mob(1), mob(2), mob(3).from(20), mob(4).from(25)});

    // An arch with wild blocks for shoulders.
    list.normal("g9").count(50).rows(12).lines("c0 o4 o3 o3 o4 c0").opens(13, {0, 5}, 5)
        .offers({kAll, kBlue, kGreen, kYellow})
        .field(3, {".  .  g  g  .  .",
                   ".  *  .  .  *  .",
                   "b  y  .  .  y  b"})
        .mobs({mob(1).during(0, 30), mob(2).during(10, 30), mob(1).during(30, 36).gap(0.5), mob(2).from(36),
               mob(3).from(36), mob(4).from(42)});

    // Four posts, each waiting for its third block. Mob 4 only joins the parade.
    list.normal("g10").count(60).rows(12).lines("c0 o2 o4 o4 o2 c0").opens(15, {0, 5}, 2)
        .offers({kAll, kBlue, kGrey, kYellow})
        .field(2, {".  e  .  .  e  .",
                   ".  e  .  .  e  .",
                   ".  .  b  y  .  .",
                   ".  .  b  y  .  ."})
        .mobs({mob(1).during(0, 25), mob(2).during(10, 40), mob(3).from(25), mob(1).from(40), mob(2).from(50),
               mob(4).from(65)});

    // The first jump tiles.
    list.normal(setup_id::kG11).count(80).rows(12).lines("c0 o3 o3 c0 o3 o3 c0").opens(15, {0, 6}, 4).opens(25, {3}, 4)
        .offers({kAll, kBlue, kGrey, kYellow})
        .field(3, {".     .     1/7:3 E:3   1/7:4 .     .    ",
                   ".     2/6:2 e:2   b:6   e:4   2/6:5 .    ",
                   "3/5:1 e:1   .     b:7   .     e:5   3/5:6",
                   ".     .     .     e:8   .     .     .    ",
                   ".     .     e:9   .     e:10  .     .    "})
        .mobs({mob(1).during(0, 20), mob(2).during(20, 40), mob(3).from(40), mob(4).during(50, 70), mob(5).from(70)});

    // A crab, with a wave of tiles running under it.
    list.normal("g12").count(75).rows(12).lines("o3 o3 c0 c0 o3 o3").opens(18, {2, 3}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {"b    b    .    .    b    b",
                   "r    .    G    G    .    r",
                   "r    y    .    .    y    r",
                   ".    y    .    .    y    .",
                   ".    20/6 21/6 22/6 23/6 ."})
        .mobs({mob(1).during(0, 58), mob(2).from(14), mob(3).from(32), mob(7).from(58)});

    // An arrowhead; the lines open in a chain.
    list.normal("g13").count(100).rows(12).lines("o2 o2 c3 c3 c4 c4")
        .opens(5, {2}, 3).opens(8, {3}, 3).opens(10, {4}, 4).opens(12, {5}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {".   .   y:1 .   .   .",
                   ".   .   y:7 y:2 .   .",
                   ".   .   b:9 b:8 y:3 .",
                   ".   .   y:6 y:4 .   .",
                   ".   .   y:5 .   .   ."})
        .mobs({mob(1).during(0, 20), mob(2).from(20), mob(3).during(30, 40), mob(14).during(40, 55).gap(1.5),
               mob(1).from(55), mob(2).from(65), mob(4).from(70)});

    // Two horns over a chequered floor.
    list.normal("g14").count(65).rows(12).lines("c0 o2 c0 c0 o2 c0").opens(5, {0, 5}, 3).opens(25, {2, 3}, 3)
        .offers({kAll, kBlue, kRed, kPurple})
        .field(2, {".     b     .     .     b     .   ",
                   "p     b     .     .     b     p   ",
                   ".     .     R     R     .     .   ",
                   "39/5  .     39/5  .     39/5  .   ",
                   ".     44/8  .     44/8  .     44/8",
                   "50/11 .     50/11 .     50/11 .   "})
        .mobs({mob(1).during(0, 52), mob(2).from(12), mob(3).from(28), mob(6).from(45), mob(8).from(56)});

    // A gatehouse of strong blocks.
    list.normal("g15").count(80).rows(12).lines("c0 o2 o2 o2 o2 c0").opens(20, {0, 5}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kGrey})
        .field(2, {".  B  R  R  B  .",
                   "G  B  .  .  B  G",
                   "G  .  Y  Y  .  G",
                   ".  e  .  .  e  .",
                   ".  e  .  .  e  ."})
        .mobs({mob(1).during(0, 45), mob(2).from(10), mob(3).from(25), mob(14).during(45, 52).gap(0.5),
               mob(9).from(60)});

    // The first black walls.
    list.normal("g16").count(65).rows(12).lines("o5 o3 o4 o4 o3 o5")
        .offers({kAll, kYellow, kGrey, kPurple})
        .field(3, {".    #:1  .    .    #:2  .   ",
                   ".    y:15 #:3  #:4  y:16 .   ",
                   "#:5  #:6  #:7  #:8  #:9  #:10",
                   "#:11 y:17 .    .    y:18 #:12",
                   ".    #:13 .    .    #:14 .   "})
        .mobs({mob(10).during(0, 7).gap(2.5), mob(1).from(7), mob(2).from(15), mob(3).from(30), mob(10).from(45)});

    // Two hooks over a cross of tiles.
    list.normal("g17").count(70).rows(12).lines("o2 o3 c4 o3 o2").opens(15, {2}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {"r    .    .    .    r   ",
                   "r    y    .    y    r   ",
                   "44/3 .    .    .    44/3",
                   ".    44/3 .    44/3 .   ",
                   ".    .    44/3 .    .   ",
                   ".    44/3 .    44/3 .   ",
                   "44/3 .    .    .    44/3"})
        .mobs({mob(1).during(0, 50), mob(2).from(14), mob(3).from(30), mob(6).from(52)});

    // A staircase: every line that opens brings a pair.
    list.normal("g18").count(100).rows(12).lines("o2 c0 c0 c0 c0 c0")
        .opens(3, {1}, 3).opens(10, {2}, 3).opens(20, {3}, 3).opens(30, {4}, 3).opens(40, {5}, 5)
        .offers({kAll, kBlue, kRed, kGreen, kGrey})
        .field(2, {"b  .  .  .  .  .",
                   "b  r  .  .  .  .",
                   ".  r  g  .  .  .",
                   ".  .  g  e  .  .",
                   ".  .  .  e  b  .",
                   ".  .  .  .  b  ."})
        .mobs({mob(1).during(0, 48), mob(2).during(15, 55), mob(3).during(32, 60), mob(6).during(50, 72), mob(9).during(66, 68), mob(1).from(68), mob(3).from(80)});

    // A tent with a trapped floor.
    list.normal("g19").count(70).rows(12).lines("o2 o2 c2 o2 o2").opens(15, {2}, 2)
        .offers({kAll, kRed, kBlue, kGrey, kGreen, kYellow})
        .field(2, {".    .    #    .    .",
                   ".    #    45/3 #    .",
                   "#    50/3 .    50/3 #",
                   "#    #    45/3 #    #"})
        .mobs({mob(1).during(0, 25), mob(2).during(12, 25), mob(1).during(25, 29).gap(0.5), mob(3).during(30, 55), mob(4).during(50, 55), mob(2).during(55, 59).gap(0.5), mob(13).from(69), mob(3).from(60)});

    // Two brackets facing each other.
    list.normal("g20").count(75).rows(12).lines("o3 o3 c0 o3 o3").opens(15, {2}, 6)
        .offers({kAll, kBlue, kRed, kYellow, kGreen})
        .field(3, {"b    b    .    g    g   ",
                   "r    .    .    .    y   ",
                   "r    r    .    y    y   ",
                   ".    .    .    .    .   ",
                   "30/2 30/5 .    30/5 30/2",
                   ".    30/8 .    30/8 .   "})
        .mobs({mob(1), mob(2).from(10), mob(3).from(25), mob(4).from(40)});

    // A broken bridge: one blue block up the middle mends it.
    list.normal("g21").count(75).rows(12).lines("o2 o2 o2 o2 o2")
        .offers({kAll, kBlue, kPurple, kYellow})
        .field(2, {"b  b  .  b  b",
                   "p  .  .  .  p",
                   "p  y  .  y  p"})
        .mobs({mob(14).during(50, 60).gap(0.5), mob(1), mob(2).from(10), mob(4).from(30)});

    // A table with a strong top.
    list.normal("g22").count(80).rows(11).lines("c0 o2 o2 o2 o2 c0").opens(40, {0, 5}, 3)
        .offers({kAll, kGrey, kGreen, kYellow})
        .field(2, {".  e  G  G  e  .",
                   ".  e  .  .  e  .",
                   "y  .  .  .  .  y"})
        .mobs({mob(1).during(0, 30), mob(2).during(10, 40), mob(3).during(20, 45), mob(14).during(45, 52),
               mob(1).from(52), mob(4).from(52), mob(3).from(60), mob(14).from(72)});

    // The first ready-made towers.
    list.normal("g23").count(70).rows(12).lines("o2 o2 c0 o2 o2").opens(15, {2}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {"r:3   .     Tr:1  .     r:5  ",
                   ".     15/5  20/2  15/5  .    ",
                   "r:4   .     Tr:2  .     r:6  ",
                   "40/10 .     .     .     40/10"})
        .mobs({mob(1).during(0, 20), mob(2).from(10), mob(3).from(20), mob(4).from(25)});

    // Pairs that come into reach from right to left.
    list.normal("g24").count(70).rows(12).lines("c2 c2 c3 c3 o2 o2")
        .opens(3, {3}, 3).opens(8, {2}, 3).opens(13, {1}, 2).opens(18, {0}, 2)
        .offers({kAll, kPurple, kGreen, kGrey})
        .field(2, {"e  .  .  .  p  p",
                   "e  .  g  g  .  .",
                   ".  e  .  .  p  ."})
        .mobs({mob(1), mob(2).from(8), mob(3).from(22), mob(4).from(40)});

    // A mask in two colours.
    list.normal("g25").count(85).rows(12).lines("o3 c0 o3 o3 c0 o3").opens(15, {1, 4}, 4)
        .offers({kAll, kRed, kYellow})
        .field(3, {"r  .  y  y  .  r",
                   "r  R  .  .  R  r",
                   ".  Y  .  .  Y  .",
                   "y  .  r  r  .  y"})
        .mobs({mob(1).during(0, 30), mob(2).during(8, 30), mob(3).during(18, 40), mob(4).during(30, 45),
               mob(14).during(45, 52).gap(1), mob(8).during(52, 65).gap(3), mob(1).from(52), mob(2).from(60),
               mob(3).from(68), mob(8).from(75).gap(3)});
}

}  // namespace qx::series
