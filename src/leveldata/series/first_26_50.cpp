// The first series goes on, mixing what it has taught. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

void addFirst26To50(LevelList& list) {
    // A keystone between two pillars.
    list.normal("g26").count(95).rows(12).lines("o3 c0 c0 c0 c0 o3").opens(2, {1, 4}, 4).opens(15, {2, 3}, 3)
        .offers({kAll, kBlue, kGreen, kGrey})
        .field(3, {"b  .  E  E  .  b",
                   "b  g  .  .  g  b"})
        .mobs({mob(1).during(0, 45), mob(2).during(10, 45), mob(4).during(28, 60), mob(12).during(60, 66).gap(5),
               mob(1).from(66), mob(4).from(70)});

    // Organ pipes in four colours.
    list.normal("g27").count(115).rows(12).lines("o4 o3 o2 c2 c3 c4")
        .opens(15, {3}, 2).opens(25, {4}, 3).opens(35, {5}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {".    .    r    y    .    .",
                   ".    b    r    y    g    .",
                   ".    b    .    .    g    .",
                   ".    .    .    .    .    .",
                   ".    .    60/6 .    .    .",
                   ".    .    .    61/6 .    .",
                   ".    .    .    .    62/6 ."})
        .mobs({mob(1).during(0, 40), mob(2).during(10, 55), mob(3).during(25, 55), mob(6).during(45, 70),
               mob(13).during(70, 78).gap(3.5), mob(1).from(78), mob(3).from(85), mob(15).from(105).gap(3.5)});

    // Strong blocks of any colour.
    list.normal("g28").count(85).rows(13).lines("c0 o3 o3 o3 c0").opens(10, {0, 4}, 3)
        .offers({kAll, kPurple, kRed, kGreen, kYellow})
        .field(4, {".      S      63/4:4 S      .     ",
                   "60/5:1 .      .      .      60/5:7",
                   "S      .      .      .      S     ",
                   "60/6:2 .      66/4:5 .      60/6:8",
                   ".      .      .      .      .     ",
                   ".      63/6:3 .      63/6:6 .     "})
        .mobs({mob(1).during(0, 40), mob(2).during(20, 45), mob(3).during(30, 45), mob(12).during(45, 55).gap(6),
               mob(1).during(55, 100), mob(3).from(55).gap(3.5)});

    // A butterfly.
    list.normal("g29").count(80).rows(14).lines("c0 o3 o3 c0 o3 o3 c0").opens(15, {3}, 3).opens(30, {0, 6}, 3)
        .offers({kAll, kBlue, kYellow, kGreen})
        .field(3, {".    b    b    .    b    b    .   ",
                   "Y    .    .    g    .    .    Y   ",
                   ".    y    .    g    .    y    .   ",
                   ".    y    .    b    .    y    .   ",
                   ".    .    .    .    .    .    .   ",
                   "55/3 .    55/3 .    55/3 .    55/3",
                   ".    55/3 .    .    .    55/3 .   "})
        .mobs({mob(1), mob(2).from(10), mob(3).from(25), mob(4).from(45)});

    // One seed at the head of every line.
    list.normal("g30").count(100).rows(12).lines("o2 o4 o2 o4 o2 o4")
        .offers({kAll, kBlue, kRed, kPurple})
        .field(2, {"b  .  r  .  p  .",
                   ".  .  .  .  .  .",
                   ".  p  .  b  .  r"})
        .mobs({mob(1).during(0, 35), mob(2).during(10, 50), mob(3).during(25, 50), mob(7).during(50, 58).gap(3.5),
               mob(14).during(58, 68), mob(1).from(68), mob(3).from(68), mob(7).from(88).gap(3.5)});

    // A woven curtain with a pair at the foot of every line.
    list.normal("g31").count(120).rows(13).lines("o3 c0 o3 c0 o3 c0")
        .opens(3, {1}, 2).opens(7, {3}, 2).opens(20, {5}, 2)
        .offers({kAll, kBlue, kGrey, kGreen})
        .field(3, {"e  b  g  e  b  g",
                   "b  g  e  b  g  e",
                   "b  g  e  b  g  e"})
        .mobs({mob(1).during(0, 50), mob(2).during(10, 50), mob(3).during(25, 60), mob(14).during(60, 70).gap(0.4),
               mob(4).from(70), mob(1).from(70), mob(2).from(85), mob(3).from(100)});

    // Two wings.
    list.normal("g32").count(90).rows(12).lines("c0 o3 o3 c0 o3 o3 c0").opens(15, {0, 6}, 4).opens(25, {3}, 4)
        .offers({kAll, kBlue, kRed, kPurple, kYellow})
        .field(3, {".    r    p    .    p    r    .",
                   "Y    r    .    .    .    r    Y",
                   ".    .    .    .    .    .    .",
                   ".    .    15/6 .    15/6 .    .",
                   ".    15/7 .    .    .    15/7 ."})
        .mobs({mob(1).during(0, 60), mob(2).from(10), mob(3).from(25).gap(5), mob(5).during(44, 50),
               mob(9).during(60, 82).gap(5), mob(5).from(86)});

    // Two banners over a hill.
    list.normal("g33").count(80).rows(12).lines("o2 o2 c0 c0 o2 o2").opens(18, {2, 3}, 2)
        .offers({kAll, kBlue, kRed, kGreen})
        .field(2, {"b  r  .  .  r  b",
                   "b  r  .  .  r  b",
                   ".  .  b  b  .  .",
                   ".  g  .  .  g  ."})
        .mobs({mob(1).during(0, 35), mob(2).during(8, 50), mob(3).from(22), mob(4).from(38), mob(5).from(55),
               mob(1).from(60)});

    // A valley with a pair for every line.
    list.normal("g34").count(80).rows(12).lines("o3 o3 o5 o5 o3 o3")
        .offers({kAll, kBlue, kGrey, kYellow})
        .field(3, {"e  e  .  .  b  b",
                   "y  .  .  .  .  y",
                   "y  .  b  e  .  y",
                   ".  .  b  e  .  ."})
        .mobs({mob(1).during(0, 40), mob(2).during(10, 40), mob(3).during(22, 55), mob(6).during(40, 55).gap(2),
               mob(13).during(55, 62).gap(4), mob(1).from(62), mob(6).from(66).gap(2)});

    // A two-colour plait.
    list.normal("g35").count(100).rows(11).lines("c0 c0 o3 o3 c0 c0")
        .opens(2, {4}, 3).opens(4, {1}, 3).opens(18, {5}, 3).opens(20, {0}, 3)
        .offers({kAll, kGrey, kGreen})
        .field(3, {"e    .    g    e    .    g   ",
                   ".    e    g    e    g    .   ",
                   "e    .    .    .    .    g   ",
                   ".    45/4 .    .    45/4 .   ",
                   "52/5 .    60/5 60/5 .    52/5"})
        .mobs({mob(1).during(0, 45), mob(2).during(10, 45), mob(3).during(25, 60), mob(14).during(60, 68).gap(0.3),
               mob(1).from(68), mob(6).from(68), mob(3).from(80)});

    // A black Z.
    list.normal("g36").count(70).rows(12).lines("c0 o2 o2 o2 o2 c0").opens(10, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {".  #  #  #  #  .",
                   ".  b  b  .  #  .",
                   "r  .  .  #  .  y",
                   "r  .  #  .  .  y",
                   ".  #  #  #  #  ."})
        .mobs({mob(1), mob(2).from(8), mob(3).from(22), mob(4).from(40)});

    // A comb with pairs caught between its teeth.
    list.normal("g37").count(80).rows(12).lines("c0 o2 o2 o2 o2 c0").opens(10, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {".  #  #  #  #  .",
                   ".  #  r  r  .  .",
                   ".  #  #  #  .  b",
                   ".  #  y  y  .  b",
                   ".  #  #  #  #  ."})
        .mobs({mob(1), mob(2).from(10), mob(3).from(25), mob(4).from(48)});

    // A ring; the mobs come at a steadily quicker beat.
    list.normal("g38").count(90).rows(13).lines("c0 o2 o2 o2 o2 c2").opens(10, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {".  .  #  #  .  .",
                   ".  #  r  r  #  .",
                   "g  #  .  .  #  g",
                   "g  .  #  #  .  g"})
        .mobs({mob(1).during(0, 20).gap(3.5), mob(1).during(20, 45).gap(3), mob(2).during(15, 45).gap(3.5),
               mob(3).during(35, 65).gap(3), mob(2).from(45).gap(2.5), mob(1).from(65).gap(2),
               mob(3).from(65).gap(2)});

    // A bell. Black is on offer here, so the walls can be merged too.
    list.normal("g39").count(100).rows(12).lines("c4 o3 o2 o2 o3 o4").opens(10, {0}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kBlack})
        .field(2, {".  .  #  #  .  .",
                   ".  #  r  r  #  .",
                   "b  #  .  .  #  b",
                   "#  g  .  .  g  #",
                   ".  g  .  .  g  ."})
        .mobs({mob(1).during(0, 45), mob(2).during(10, 70), mob(3).from(25), mob(5).during(45, 60), mob(1).from(70),
               mob(5).from(80)});

    // A fortress, ready for the longest siege of the series.
    list.normal("g40").count(150).rows(12).lines("o3 o3 o3 o3 o3 o3 o3")
        .offers({kAll, kRed, kYellow})
        .field(3, {"Tr .  Ty .  Ty .  Tr",
                   ".  R  .  Y  .  R  . ",
                   "Tr y  .  .  .  y  Tr",
                   "r  y  .  r  .  y  r ",
                   "r  .  .  r  .  .  r "})
        .mobs({mob(1).during(0, 50), mob(2).during(10, 50), mob(4).during(30, 70), mob(14).during(70, 85).gap(0.8),
               mob(10).during(85, 100), mob(1).from(85), mob(4).from(100), mob(10).from(130)});

    // Crossed pairs: the middle line completes them.
    list.normal("g41").count(70).rows(12).lines("o2 o2 o2 o2 o2")
        .offers({kAll, kYellow, kPurple})
        .field(2, {"y  y  .  p  p",
                   "p  p  .  y  y"})
        .mobs({mob(14).during(50, 62).gap(0.5), mob(1), mob(2).from(8), mob(4).from(25)});

    // A small cup with strong handles.
    list.normal("g42").count(80).rows(11).lines("c0 o2 o3 o3 o2 c0").opens(10, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kPurple})
        .field(2, {".  P  .  .  P  .",
                   ".  r  b  b  r  ."})
        .mobs({mob(1), mob(2).from(10), mob(3).from(28), mob(9).from(55)});

    // A portcullis over a chequered floor.
    list.normal("g43").count(70).rows(12).lines("o2 o2 c0 o2 o2").opens(25, {2}, 2)
        .offers({kAll, kRed, kYellow, kGreen})
        .field(2, {"r     y     .     y     r    ",
                   "r     y     g     y     r    ",
                   ".     .     .     .     .    ",
                   "50/10 .     50/10 .     50/10",
                   ".     50/10 .     50/10 .    ",
                   "50/10 .     50/10 .     50/10",
                   ".     50/10 .     50/10 .    "})
        .mobs({mob(1).during(0, 40), mob(2).during(12, 50), mob(3).from(28), mob(5).during(45, 50), mob(1).from(50), mob(5).from(66)});

    // A ram's head. The last entry starts too late ever to spawn.
    list.normal("g44").count(70).rows(12).lines("o2 o2 c0 c0 o2 o2").opens(15, {2, 3}, 4)
        .offers({kAll, kBlue, kPurple, kGrey})
        .field(2, {"P  b  .  .  b  P",
                   ".  b  E  E  b  ."})
        .mobs({mob(1).during(0, 40), mob(2).from(8), mob(3).during(20, 40), mob(14).during(40, 47).gap(0.5),
               mob(1).from(47), mob(4).from(47), mob(3).from(70).gap(2)});

    // Icicles, and a wave of tiles climbing the diagonal.
    list.normal("g45").count(100).rows(12).lines("o2 c2 c2 c2 c2 c2")
        .opens(2, {1}, 3).opens(5, {2}, 3).opens(8, {3}, 3).opens(11, {4}, 3).opens(15, {5}, 3)
        .offers({kAll, kGrey, kRed, kGreen, kYellow})
        .field(2, {"e    .    g    .    y    .   ",
                   "e    r    g    e    y    80/3",
                   ".    r    .    e    79/3 .   ",
                   "r    .    .    78/3 .    .   ",
                   ".    .    77/3 .    .    .   ",
                   ".    76/3 .    .    .    .   ",
                   "75/3 .    .    .    .    .   "})
        .mobs({mob(1).during(0, 55), mob(2).during(12, 45), mob(3).during(30, 65), mob(4).from(55), mob(5).during(62, 72), mob(7).from(85), mob(1).from(65)});

    // A pyramid that follows the stop rows.
    list.normal("g46").count(75).rows(12).lines("o5 o4 o3 o3 o4 o5")
        .offers({kAll, kPurple, kYellow, kRed})
        .field(3, {".  .  p  p  .  .",
                   ".  y  .  .  y  .",
                   "r  y  .  .  y  r",
                   "r  .  r  r  .  r"})
        .mobs({mob(1), mob(2).from(10), mob(3).from(25)});

    // A black slab with a grey smile.
    list.normal("g47").count(100).rows(13).lines("o0 o3 o3 o3 o0 o0")
        .offers({kAll, kBlue, kGrey, kGreen, kYellow})
        .field(2, {".    #:31 .    .    #:32 .   ",
                   "#:1  #:2  #:3  #:4  #:5  #:6 ",
                   "#:7  E:8  #:9  #:10 E:11 #:12",
                   "#:13 #:14 #:15 #:16 #:17 #:18",
                   "#:19 E:20 E:21 E:22 E:23 #:24",
                   "#:25 #:26 #:27 #:28 #:29 #:30",
                   ".    .    #:33 #:34 .    .   "})
        .mobs({mob(1).during(0, 15), mob(2).during(0, 15), mob(14).during(15, 30).gap(0.2), mob(1).from(25),
               mob(2).from(45), mob(4).from(65), mob(9).from(75)});

    // A doorway with unlike posts.
    list.normal("g48").count(90).rows(14).lines("c0 o3 o3 o3 o3 c0").opens(25, {0, 5}, 3)
        .offers({kAll, kBlue, kYellow, kGreen})
        .field(3, {".  b  y  y  g  .",
                   ".  b  .  .  g  .",
                   "g  .  .  .  .  b"})
        .mobs({mob(1), mob(2).from(10), mob(3).from(28), mob(4).from(45)});

    // Six colours hanging from wild blocks, each one short of a strong block.
    list.normal("g49").count(60).rows(12).lines("o2 o5 o2 o5 o2 o5")
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {"*    .    *    .    *    .   ",
                   "b    .    r    .    g    .   ",
                   ".    40/2 .    40/2 .    40/2",
                   "43/3 *    43/3 *    43/3 *   ",
                   ".    g    .    y    .    b   ",
                   "46/4 .    46/4 .    46/4 .   ",
                   ".    50/5 .    50/5 .    50/5"})
        .mobs({mob(1).during(0, 40), mob(2).during(8, 40), mob(3).from(18), mob(4).from(30), mob(5).during(38, 50),
               mob(11).from(50).gap(4)});

    // A chandelier.
    list.normal("g50").count(70).rows(12).lines("o3 o3 o3 o3 o3 o3")
        .offers({kAll, kBlue, kRed, kGreen, kPurple})
        .field(3, {"b  p  .  .  p  b",
                   "b  p  r  r  p  b",
                   ".  .  g  g  .  ."})
        .mobs({mob(1).during(0, 35), mob(2).during(8, 45), mob(3).from(20), mob(5).during(35, 55), mob(6).from(45),
               mob(13).from(60).gap(2.8)});
}

}  // namespace qx::series
