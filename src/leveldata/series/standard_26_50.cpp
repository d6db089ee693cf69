// Standard levels: longer waves and bolder figures. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

// Adds levels st26 to st50 to the caller's list in numeric order, one builder chain per level; the
// chains share nothing but that list. Every field row holds one cell per entry in the level's
// lines string, blanks written as dots, so adding or dropping a line means editing each row too.
// The indices given to opens count those entries from zero: in st30 the calls at 10, 20 and 30
// name 3, 4 and 5, which are c4, c5 and c6. Mob entries may overlap and repeat a number, so one
// mob can return later with another window or gap.
void addStandard26To50(LevelList& list) {
    // A pinwheel with two blinking tiles; three big mobs take turns.
    list.normal("st26").count(75).rows(11).lines("c1 c2 o2 c2 c1").opens(1, {1, 3}, 2).opens(20, {0, 4}, 1)
        .offers({kAll, kBlue, kRed, kYellow, kPurple})
        .field(2, {".    .    #    .    .   ",
                   ".    #    .    20/1 .   ",
                   ".    20/1 S    #    .   ",
                   ".    .    .    .    .   ",
                   "30/8 .    .    .    30/8"})
        .mobs({mob(1).during(0, 40), mob(10).during(30, 45).gap(6), mob(1).during(45, 75),
               mob(11).during(52, 65).gap(6), mob(12).during(65, 75).gap(6)});

    // A percent sign.
    list.normal("st27").count(65).rows(12).lines("c2 o2 o2 o2 o2 c2").opens(20, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {".    S    S    .    #    .   ",
                   ".    .    .    #    .    .   ",
                   ".    .    #    S    S    .   ",
                   "18/6 .    .    .    .    18/6",
                   ".    24/6 .    .    24/6 .   "})
        .mobs({mob(1).during(0, 50), mob(4).during(20, 61), mob(6).during(36, 50).gap(1.8), mob(11).from(62)});

    // A necklace between flickering walls.
    list.normal("st28").count(70).rows(11).lines("c3 o2 o2 o2 c3").opens(25, {0, 4}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {"g:7     .       .       .       g:1   ",
                   ".       b:6     .       b:2     .     ",
                   "10/2:1  r:5     .       r:3     10/2:8",
                   "15/3:2  .       #:4     .       15/3:7",
                   "55/6:3  55/12:4 .       55/12:5 55/6:6"})
        .mobs({mob(1).gap(3), mob(3).from(20).gap(0.6)});

    // Two waves of tiles cross the field.
    list.normal("st29").count(80).rows(10).lines("c2 o3 o4 o3 c2").opens(10, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen})
        .field(1, {".      S:8    .      S:9    .     ",
                   "70/3:1 S:6    #:1    S:7    78/3:9",
                   ".      71/3:2 #:2    77/3:8 .     ",
                   ".      r:4    72/3:3 r:5    .     ",
                   ".      76/3:7 r:3    73/3:4 .     ",
                   "75/3:6 .      .      .      74/3:5"})
        .mobs({mob(1).during(0, 20), mob(2).during(20, 40), mob(6).from(40).gap(2)});

    // A staircase of strong blocks.
    list.normal("st30").count(100).rows(12).lines("o1 o2 o3 c4 c5 c6")
        .opens(10, {3}, 4).opens(20, {4}, 5).opens(30, {5}, 6)
        .offers({kAll, kBlue, kRed, kGreen, kPurple})
        .field(2, {"P:1  .    .    .    .    .  ",
                   ".    G:2  .    .    .    .  ",
                   ".    .    R:3  Tr:8 .    .  ",
                   ".    .    Tr:7 R:4  .    .  ",
                   ".    .    .    .    G:5  .  ",
                   ".    .    .    .    .    P:6"})
        .mobs({mob(1).during(0, 30), mob(2).during(30, 45), mob(3).during(45, 60), mob(1).during(60, 90).gap(1.5),
               mob(10).from(90).gap(2)});

    // An archway: one green block up the middle makes a tower.
    list.normal("st31").count(70).rows(11).lines("c2 o3 o2 o3 c2").opens(15, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen})
        .field(3, {".  .  b  .  .",
                   ".  g  .  g  .",
                   ".  g  .  g  ."})
        .mobs({mob(1).during(0, 60), mob(3).from(15), mob(8).during(45, 55).gap(1)});

    // A garland of pairs.
    list.normal("st32").count(120).rows(12).lines("c2 c2 o3 o3 c2 c2").opens(5, {1, 4}, 2).opens(20, {0, 5}, 2)
        .offers({kAll, kRed, kGreen, kPurple, kGrey})
        .field(3, {"e  p  .  .  e  p",
                   "e  p  e  p  e  p",
                   ".  .  e  p  .  ."})
        .mobs({mob(1).during(0, 110), mob(2).during(30, 70), mob(3).during(25, 120), mob(4).during(80, 120),
               mob(7).during(95, 105), mob(11).during(112, 120)});

    // A yellow gable between black walls.
    list.normal("st33").count(80).rows(12).lines("c4 c3 o2 c3 c4").opens(2, {1, 3}, 3).opens(20, {0, 4}, 2)
        .offers({kAll, kRed, kYellow, kBlack})
        .field(3, {"#  .  Y  .  #",
                   "#  y  .  y  #"})
        .mobs({mob(1).during(0, 60), mob(3).during(12, 60), mob(5).from(35).gap(4), mob(11).from(60).gap(5)});

    // Three pairs on a slope.
    list.normal("st34").count(70).rows(11).lines("c2 o2 o1 o3 c2").opens(10, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {"R    y    .    .    R   ",
                   ".    y    r    .    .   ",
                   ".    .    r    .    .   ",
                   "30/3 .    .    y    30/3",
                   ".    .    30/2 y    .   "})
        .mobs({mob(1).during(0, 60).gap(3.5), mob(3).during(15, 55).gap(1), mob(8).from(35).gap(3),
               mob(13).from(58).gap(6)});

    // Two black letters and a tower; the longest level of the series.
    list.normal("st35").count(140).rows(14).lines("c2 c2 o3 o2 o3 c2 c2").opens(5, {1, 5}, 2).opens(25, {0, 6}, 2)
        .offers({kAll, kRed, kYellow, kGrey, kBlue})
        .field(3, {"#:1   .     #:5   .     .     #:7   .  ",
                   "#:2   #:4   .     Tr:11 #:10  .     #:8",
                   "#:3   .     #:6   .     .     #:9   .  "})
        .mobs({mob(1).during(0, 60), mob(2).during(50, 50), mob(3).during(50, 70), mob(5).during(70, 80),
               mob(7).during(80, 90).gap(4), mob(11).during(90, 110).gap(1), mob(6).from(110)});

    // Two zigzags, one of blocks and one of tiles.
    list.normal("st36").count(60).rows(12).lines("c2 o4 c2 o4 c2").opens(2, {2}, 2).opens(15, {0, 4}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {"r    .    y    .    r   ",
                   ".    y    .    y    .   ",
                   ".    .    .    .    .   ",
                   "55/4 .    55/4 .    55/4",
                   ".    55/4 .    55/4 .   "})
        .mobs({mob(1).during(0, 50), mob(3).during(10, 45), mob(10).during(28, 36).gap(4), mob(4).from(36),
               mob(12).from(52).gap(4)});

    // Two corners, each one block short of a square.
    list.normal("st37").count(90).rows(12).lines("c3 c2 o3 o3 c2 c3").opens(4, {1, 4}, 2).opens(25, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kPurple})
        .field(4, {"r  r  .  .  g  g",
                   "r  .  .  .  .  g"})
        .mobs({mob(1).during(0, 80), mob(3).during(10, 60), mob(5).during(28, 60).gap(4), mob(6).from(45),
               mob(11).during(62, 78).gap(5), mob(13).from(78).gap(4.5)});

    // Two blue ledges low down, and a green pair waiting in the middle.
    list.normal("st38").count(100).rows(11).lines("o4 o2 c4 c4 o2 o4").opens(8, {2, 3}, 3)
        .offers({kAll, kBlue, kGreen, kYellow})
        .field(3, {".  .  g  g  .  .",
                   ".  .  .  .  .  .",
                   ".  .  .  .  .  .",
                   ".  .  .  .  .  .",
                   ".  .  .  .  .  .",
                   "b  b  .  .  b  b"})
        .mobs({mob(1).during(0, 75), mob(2).during(10, 75).gap(3.5), mob(8).from(40).gap(3), mob(9).from(75).gap(6)});

    // Towers wait in the outer lines.
    list.normal("st39").count(120).rows(13).lines("c0 c0 o3 o3 c0 c0").opens(4, {1, 4}, 3).opens(20, {0, 5}, 5)
        .offers({kAll, kBlue, kRed, kYellow, kPurple, kGrey})
        .field(3, {".      60/5:1 e:5    e:6    60/5:3 .   ",
                   ".      62/5:2 .      .      62/5:4 .   ",
                   "Tp:1   .      .      .      .      Tp:4",
                   ".      p:2    .      .      p:3    .   "})
        .mobs({mob(1).during(0, 60), mob(2).during(15, 20), mob(3).during(25, 30), mob(4).during(35, 40),
               mob(14).during(50, 55).gap(1.2), mob(2).from(70), mob(2).from(50)});

    // A tower between two yellow pairs, and two stampedes.
    list.normal("st40").count(110).rows(10).lines("o2 o4 c3 o4 o2").opens(5, {2}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {".  .  Tb .  .",
                   ".  y  b  y  .",
                   ".  y  .  y  ."})
        .mobs({mob(1).during(0, 105), mob(2).from(70), mob(14).during(62, 66).gap(0.5), mob(14).from(105).gap(0.5)});

    // A yellow roof that one block completes.
    list.normal("st41").count(80).rows(11).lines("o2 o4 o2 o4 o2").opens(15, {0, 4}, 2)
        .offers({kAll, kPurple, kGreen, kYellow, kBlack})
        .field(3, {"G  .  y  .  G",
                   ".  y  .  y  ."})
        .mobs({mob(1).during(0, 50).gap(3), mob(2).during(8, 45), mob(3).during(20, 60), mob(4).during(35, 55),
               mob(6).from(48).gap(2), mob(14).during(68, 76).gap(0.9)});

    // A grey arch on purple posts, with grey feet.
    list.normal("st42").count(70).rows(12).lines("o3 c2 c3 c3 c2 o3").opens(2, {2, 3}, 3).opens(6, {1, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kPurple, kGrey})
        .field(4, {".  .  e  e  .  .",
                   ".  p  .  .  p  .",
                   ".  p  .  .  p  .",
                   ".  e  .  .  e  ."})
        .mobs({mob(1).during(0, 60).gap(3), mob(3).from(10), mob(9).during(38, 55).gap(4), mob(12).from(56).gap(5)});

    // A gate on a mound of tiles.
    list.normal("st43").count(100).rows(11).lines("c4 o2 o2 o2 o2 c4").opens(15, {0, 5}, 4)
        .offers({kAll, kBlue, kRed, kYellow})
        .field(3, {".     b     R     R     y     .    ",
                   ".     b     .     .     y     .    ",
                   ".     .     25/5  25/5  .     .    ",
                   ".     35/10 .     .     35/10 .    ",
                   "60/15 .     .     .     .     60/15"})
        .mobs({mob(1).during(0, 40).gap(4), mob(2).during(10, 40), mob(3).during(25, 55),
               mob(4).during(40, 70).gap(2.5), mob(11).during(55, 62).gap(5), mob(1).during(62, 72).gap(1.1),
               mob(2).during(72, 95), mob(11).from(88).gap(4.5)});

    // Two chequered flags.
    list.normal("st44").count(75).rows(11).lines("c2 o2 c3 o2 c2").opens(1, {2}, 3).opens(20, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {"#    y    .    y    #   ",
                   "y    #    .    #    y   ",
                   ".    .    68/2 .    .   ",
                   ".    68/2 .    68/2 .   ",
                   "68/2 .    .    .    68/2"})
        .mobs({mob(1).during(0, 60), mob(2).during(8, 50), mob(3).during(22, 65).gap(2), mob(4).during(38, 70),
               mob(7).from(58)});

    // A heart. The outer lines never open.
    list.normal("st45").count(125).rows(14).lines("c3 o2 o2 o2 o2 o2 c3")
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kGrey})
        .field(2, {".      #:13   #:14   .      #:2    #:3    .     ",
                   "#:12   e:16   e:17   #:1    e:18   e:19   #:4   ",
                   "#:11   e:15   .      .      .      e:20   #:5   ",
                   "80/3:1 #:10   .      .      .      #:6    90/3:6",
                   ".      81/3:2 #:9    .      #:7    89/3:5 .     ",
                   ".      .      82/6:3 #:8    88/6:4 .      .     "})
        .mobs({mob(14).during(0, 10).gap(1), mob(1).during(10, 25), mob(2).during(20, 50),
               mob(1).during(20, 50).gap(4.5), mob(3).during(35, 75), mob(5).during(75, 90).gap(6),
               mob(9).from(90).gap(3)});

    // A tower on top of a stepped hill that rises from the ground.
    list.normal("st46").count(100).rows(11).lines("o4 o3 o2 o3 o4").opens(20, {0, 5}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(5, {".  .  Tr .  .",
                   ".  r  .  r  .",
                   "y  r  .  r  y",
                   "y  .  .  .  y"})
        .mobs({mob(1).during(0, 85), mob(4).from(12).gap(2), mob(5).during(45, 52).gap(0.4),
               mob(11).during(58, 80).gap(4), mob(13).from(82).gap(5)});

    // The first letter of S O S.
    list.normal("st47").count(90).rows(11).lines("c3 o2 o2 o2 o2 c3").opens(30, {0, 5}, 3)
        .offers({kAll, kRed, kGreen, kYellow})
        .field(2, {".    13/6 #    #    #    .",
                   ".    #    .    .    .    .",
                   ".    12/6 #    #    11/6 .",
                   ".    .    .    .    #    .",
                   ".    #    #    #    10/6 ."})
        .mobs({mob(1), mob(2).during(12, 25), mob(3).during(25, 32).gap(0.8), mob(1).during(32, 40),
               mob(6).during(38, 55), mob(2).during(50, 68), mob(3).during(55, 68), mob(8).during(68, 75).gap(3),
               mob(8).during(75, 82).gap(2), mob(8).from(82).gap(1.5)});

    // The second letter of S O S.
    list.normal("st48").count(110).rows(11).lines("c3 c2 c2 o2 o2 o3")
        .opens(15, {2}, 3).opens(25, {1}, 2).opens(35, {0}, 2)
        .offers({kAll, kBlue, kGreen, kYellow})
        .field(2, {"10/6 #    #    11/6 .    .",
                   "#    .    .    #    .    .",
                   "#    .    .    #    .    .",
                   "#    .    .    #    .    .",
                   "13/6 #    #    12/6 .    ."})
        .mobs({mob(1).during(0, 40).gap(3), mob(2).during(10, 30), mob(3).during(25, 45),
               mob(1).during(45, 52).gap(0.4), mob(4).during(52, 75), mob(2).during(55, 75),
               mob(3).during(75, 82).gap(0.8), mob(1).from(82), mob(2).during(82, 100), mob(3).from(95).gap(2)});

    // The last letter of S O S.
    list.normal("st49").count(90).rows(11).lines("c3 o2 o2 o2 o2 c3").opens(30, {0, 5}, 3)
        .offers({kAll, kGrey, kBlue, kRed})
        .field(2, {".    10/6 #:3  #:2  #:1  .",
                   ".    #:4  .    .    .    .",
                   ".    11/6 #:5  #:6  12/6 .",
                   ".    .    .    .    #:7  .",
                   ".    #:10 #:9  #:8  13/6 ."})
        .mobs({mob(1), mob(2).during(15, 25), mob(3).during(25, 30).gap(0.8), mob(1).during(30, 35),
               mob(6).during(35, 55), mob(2).during(55, 70), mob(1).during(55, 70), mob(8).during(70, 75).gap(3),
               mob(8).during(75, 80).gap(2), mob(8).during(85, 90).gap(0.2)});

    // A beetle with a tower on its back, its feet on the ground.
    list.normal("st50").count(115).rows(13).lines("o4 o2 c3 o2 o4").opens(25, {2}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kPurple})
        .field(3, {".  R  .  R  .",
                   ".  p  Tr p  .",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   "r  .  .  .  r"})
        .mobs({mob(1).during(0, 55).gap(3.5), mob(2).during(10, 55), mob(3).during(28, 70), mob(4).during(48, 95),
               mob(14).during(70, 82).gap(1.2), mob(1).during(82, 105), mob(3).from(95).gap(2)});
}

}  // namespace qx::series
