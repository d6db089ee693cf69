// Standard levels, each a reworking of the one fifty before it. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

// Continues the list with st51 to st69, again one self-contained chain per level, so a level can
// be retuned without touching its neighbours. Its parts must still agree with each other: field
// rows match the lines string cell for cell, opens picks lines by zero-based position, and the
// colours in offers affect what the field's blocks demand, as st52 shows. Pressure is shaped by
// listing one mob several times: in st64 mob 1 runs from 0 to 50 with no gap given, from 50 to 70
// with gap 2, then from 70 to 90 with gap 1, while other mobs overlap it.
void addStandard51To69(LevelList& list) {
    // A row of three, with tiles in the gaps.
    list.normal("st51").count(55).rows(11).lines("c3 c2 o2 c2 c3").opens(2, {1, 3}, 2).opens(15, {0, 4}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kBlack})
        .field(3, {"#:1 5/5 S:3 5/5 #:2"})
        .mobs({mob(1).during(0, 70), mob(2).during(20, 50), mob(3).from(20)});

    // The green gate again. Yellow is not on offer, so its feet are a lucky dip.
    list.normal("st52").count(75).rows(12).lines("c2 o2 o2 o2 o2 c2").opens(20, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kPurple})
        .field(3, {".    g    r    r    g    .   ",
                   "y    g    .    .    g    y   ",
                   "20/8 .    .    .    .    29/7",
                   ".    21/7 .    .    28/8 .   "})
        .mobs({mob(1).during(0, 25).gap(3), mob(2).during(10, 30), mob(8).during(25, 35).gap(2.5),
               mob(1).during(30, 50), mob(4).during(35, 55), mob(5).during(45, 55).gap(2),
               mob(2).during(55, 60).gap(0.5), mob(10).during(60, 66).gap(3), mob(10).during(70, 75).gap(3),
               mob(2).during(66, 75).gap(2)});

    // A red ridge over two yellow blocks.
    list.normal("st53").count(60).rows(12).lines("c3 o2 o2 o2 c3").opens(25, {0, 4}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {"r  .  r  .  r",
                   ".  y  .  y  ."})
        .mobs({mob(1).during(0, 54), mob(2).during(36, 48).gap(2.5), mob(3).from(30).gap(2),
               mob(4).during(55, 59).gap(0.5)});

    // Two posts with strong caps.
    list.normal("st54").count(70).rows(12).lines("c2 o3 o4 o3 c2").opens(10, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kBlack})
        .field(4, {".  S  .  S  .",
                   ".  p  .  p  ."})
        .mobs({mob(1), mob(4).during(48, 55), mob(2).from(62), mob(11).from(68)});

    // The bench again, with slower tiles.
    list.normal("st55").count(80).rows(11).lines("c2 c3 o3 o3 c3 c2")
        .opens(2, {1}, 3).opens(10, {4}, 3).opens(20, {0}, 2).opens(30, {5}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(4, {".    b    y    y    b    .   ",
                   ".    b    .    .    b    .   ",
                   "5/10 .    .    .    .    5/10",
                   ".    5/10 .    .    5/10 .   "})
        .mobs({mob(1), mob(2).from(30).gap(2.5), mob(9).during(50, 60).gap(2), mob(11).from(70).gap(2.5)});

    // Four pairs and a wild block. Mob 6 only joins the parade.
    list.normal("st56").count(70).rows(11).lines("c2 o2 o4 o2 o2")
        .opens(1, {1}, 2).opens(2, {3}, 4).opens(5, {2}, 2).opens(15, {0}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {"b:1 g:3 .   y:5 r:7",
                   "b:2 g:4 .   y:6 r:8",
                   ".   .   *:9 .   .  "})
        .mobs({mob(1).during(0, 30), mob(2).during(15, 50), mob(3).during(25, 50), mob(4).during(35, 50),
               mob(5).during(45, 50), mob(6).during(55, 50), mob(3).during(50, 60), mob(15).from(60)});

    // A stone trough.
    list.normal("st57").count(90).rows(12).lines("c2 c2 o3 o3 c2 c2").opens(5, {1, 4}, 2).opens(20, {0, 5}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kGrey, kBlack})
        .field(3, {"#    e    .    .    e    #   ",
                   "#    e    S    S    e    #   ",
                   "20/8 .    .    .    .    29/7",
                   ".    .    21/7 28/8 .    .   "})
        .mobs({mob(1).during(0, 65), mob(2).during(16, 75).gap(3.3), mob(3).during(30, 82).gap(3), mob(7).from(70).gap(2)});

    // A tower at the centre of two crosses.
    list.normal("st58").count(70).rows(12).lines("c4 c2 o4 c4 c4").opens(2, {1, 3}, 1).opens(20, {0, 4}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {"#:1    .      5/12:3 .      #:8  ",
                   ".      #:2    5/14:4 #:7    .    ",
                   "5/8:1  5/10:2 T:9    5/10:7 5/8:8",
                   ".      #:6    5/14:5 #:3    .    ",
                   "#:5    .      5/12:6 .      #:4  "})
        .mobs({mob(1).during(0, 50), mob(2).during(15, 55).gap(2.5), mob(5).during(25, 55), mob(3).during(45, 55),
               mob(13).from(55).gap(5)});

    // A narrow pass with a tower on its bridge.
    list.normal("st59").count(80).rows(11).lines("c2 o1 o2 o1 c2").opens(10, {2}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {".  P  Tp P  .",
                   ".  r  .  r  ."})
        .mobs({mob(1).during(0, 55).gap(4), mob(2).during(12, 65).gap(2), mob(5).during(32, 72).gap(2),
               mob(4).from(55)});

    // A pagoda with a wild heart.
    list.normal("st60").count(130).rows(14).lines("c3 c4 o2 o2 o2 c4 c3").opens(5, {1, 5}, 3).opens(25, {0, 6}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kBlack})
        .field(2, {".    .    .    #    .    .    .",
                   ".    .    b    *    r    .    .",
                   "#    .    b    .    r    .    #",
                   ".    y    .    .    .    y    .",
                   ".    .    .    .    .    .    .",
                   ".    5/8  .    5/10 .    5/12 ."})
        .mobs({mob(1).during(0, 110), mob(2).during(30, 110).gap(5), mob(4).during(70, 110), mob(14).during(68, 70).gap(1), mob(8).from(105).gap(3.5), mob(10).from(112).gap(3)});

    // A bowl with a tower on each rim.
    list.normal("st61").count(60).rows(13).lines("c2 o2 c3 c3 o2 c2").opens(2, {2, 3}, 3).opens(15, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kGrey})
        .field(3, {"Tp   e    .    .    e    Tp ",
                   ".    e    r    r    e    .  ",
                   "6/6  .    .    .    .    6/6",
                   ".    7/5  .    .    23/5 .  ",
                   ".    .    12/6 12/6 .    .  "})
        .mobs({mob(1).during(0, 35), mob(2).during(10, 45), mob(3).from(22), mob(4).during(35, 48).gap(2),
               mob(1).during(42, 50).gap(1.2), mob(15).from(52).gap(3.5)});

    // Corner towers that watch lines which open late.
    list.normal("st62").count(100).rows(12).lines("c2 c3 o2 o2 c3 c2")
        .opens(3, {1}, 3).opens(4, {4}, 3).opens(30, {0}, 2).opens(35, {5}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {"Ty .  S  S  .  Ty",
                   ".  .  .  .  .  . ",
                   ".  #  .  .  #  . "})
        .mobs({mob(1).during(0, 60), mob(2).during(15, 90).gap(2), mob(3).from(40), mob(1).during(70, 78).gap(0.5)});

    // The keep again, with its towers moved forward.
    list.normal("st63").count(100).rows(11).lines("o2 o3 c2 c2 o3 o2").opens(10, {2}, 2).opens(20, {3}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {"r    .    S    S    .    p   ",
                   "r    Tg   .    .    Tg   p   ",
                   ".    .    g    g    .    .   ",
                   ".    5/5  .    .    5/5  .   ",
                   "40/5 .    80/8 80/8 .    40/5"})
        .mobs({mob(1).during(0, 80), mob(2).during(10, 80).gap(2), mob(4).from(30), mob(7).during(55, 78).gap(4),
               mob(9).from(80).gap(5)});

    // Two towers in a purple grin.
    list.normal("st64").count(120).rows(13).lines("c4 c2 c2 o2 c2 c2 c4")
        .opens(1, {2, 4}, 2).opens(3, {1, 5}, 2).opens(20, {0, 6}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kBlack})
        .field(4, {".    #:1  #:2  .    #:3  #:4  .",
                   ".    .    .    Tp:5 .    .    .",
                   ".    .    .    Tp:6 .    .    .",
                   ".    p:7  .    .    .    p:11 .",
                   ".    .    p:8  P:9  p:10 .    ."})
        .mobs({mob(1).during(0, 50), mob(1).during(50, 70).gap(2), mob(1).during(70, 90).gap(1),
               mob(2).during(15, 100).gap(3.5), mob(4).during(25, 100), mob(3).during(45, 100),
               mob(8).from(100).gap(2), mob(3).from(100).gap(2)});

    // A short field that opens from left to right.
    list.normal("st65").count(70).rows(10).lines("o2 o3 c4 c3 c2").opens(1, {2}, 4).opens(5, {3}, 3).opens(25, {4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kGray})
        .field(2, {"S:1 .   .   .   r:5",
                   ".   .   .   y:4 .  ",
                   "g:2 .   g:3 .   .  "})
        .mobs({mob(1), mob(2).from(25).gap(2), mob(3).from(45).gap(3), mob(4).from(50).gap(4)});

    // Four corner stones, all grey.
    list.normal("st66").count(80).rows(11).lines("o2 o4 o2 o4 o2").opens(15, {0, 4}, 2)
        .offers({kAll, kPurple, kBlue, kRed, kGreen, kYellow, kGrey, kBlack})
        .field(3, {"E  .  .  .  E",
                   ".  .  .  .  .",
                   ".  e  .  e  ."})
        .mobs({mob(1).during(0, 40).gap(3.5), mob(2).during(10, 45), mob(3).during(30, 60), mob(10).during(42, 50).gap(5), mob(1).during(50, 58).gap(1), mob(10).from(60).gap(6), mob(13).from(72).gap(2.5)});

    // A dam across the closed lines.
    list.normal("st67").count(70).rows(12).lines("o3 c2 c3 c3 c2 o3").opens(2, {2, 3}, 3).opens(5, {1, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {".    #    B    B    #    .",
                   "y    .    .    .    .    y",
                   ".    50/5 .    .    50/5 .",
                   ".    .    10/5 25/8 .    ."})
        .mobs({mob(1).during(0, 42), mob(2).from(10).gap(2.5), mob(4).during(25, 60), mob(14).during(42, 47).gap(0.2),
               mob(1).from(47).gap(3.5), mob(12).from(58).gap(5)});

    // A single beam with strong ends.
    list.normal("st68").count(100).rows(11).lines("c4 o2 o2 o2 o2 c4").opens(10, {2}, 4).opens(15, {3}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {".    B    g    g    B    .   ",
                   ".    .    .    .    .    .   ",
                   ".    10/6 .    .    11/5 .   ",
                   "16/6 .    .    .    .    17/5"})
        .mobs({mob(1).during(0, 50), mob(2).during(10, 50).gap(2.5), mob(4).during(30, 75),
               mob(14).during(50, 57).gap(0.5), mob(1).during(57, 80).gap(2), mob(2).from(75)});

    // The diamond again, with a tower at its tip.
    list.normal("st69").count(75).rows(11).lines("c2 o3 o2 o3 c2").opens(20, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {".  .  B  .  .",
                   ".  b  .  b  .",
                   "#  .  .  .  #",
                   "y  .  .  .  y",
                   ".  y  .  y  .",
                   ".  .  Ty .  ."})
        .mobs({mob(1).during(0, 40).gap(4), mob(2).during(10, 60), mob(3).during(25, 55).gap(2.5), mob(4).during(42, 65),
               mob(3).from(55).gap(2)});
}

}  // namespace qx::series
