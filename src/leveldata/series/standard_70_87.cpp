// The last standard levels, again reworking those fifty before. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

// Builds eighteen levels, st70 to st87, each as one chain of calls on the list. Each field row has
// one cell for each entry of the `lines` text, and `opens` counts those entries from 0: st70 has
// seven entries, seven cells in a row, and opens 0 and 6, the outermost two. Adding or removing a
// line therefore means changing the text, every row and the indices together. Mob windows may
// overlap, even for one kind, as 25 to 40 and 35 to 44 do in st72. No window or opening lies past
// the level's count, and some mob entry lasts up to it.
void addStandard70To87(LevelList& list) {
    // A strong blue crown, one block away from stars.
    list.normal("st70").count(120).rows(13).lines("c3 o2 o3 o2 o3 o2 c3").opens(35, {0, 6}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kGrey})
        .field(3, {".     B     .     Tb    .     B     .    ",
                   "e     B     B     .     B     B     e    ",
                   ".     .     r     .     r     .     .    ",
                   "20/10 .     .     .     .     .     20/10",
                   ".     45/7  .     .     .     45/7  .    ",
                   ".     .     70/5  .     70/5  .     .    "})
        .mobs({mob(1).during(0, 65), mob(6).during(25, 65).gap(2.5), mob(8).during(45, 90),
               mob(14).during(65, 75).gap(1), mob(1).from(75), mob(13).from(92).gap(6), mob(8).from(100).gap(3.5)});

    // A grey lintel; the two halves of the funnel take turns.
    list.normal("st71").count(70).rows(10).lines("c3 o2 o2 o2 o2 c3").opens(20, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kGrey})
        .field(2, {".    e    E    E    e    .   ",
                   ".    e    .    .    e    .   ",
                   "20/6 .    .    .    .    26/6",
                   ".    20/6 .    .    26/6 .   ",
                   ".    .    20/6 26/6 .    .   "})
        .mobs({mob(1).during(0, 45).gap(3), mob(2).during(10, 55).gap(2), mob(3).during(28, 62).gap(2),
               mob(4).from(45)});

    // One kind of mob at a quickening beat.
    list.normal("st72").count(80).rows(11).lines("c3 c3 c3 o2 o2 o2")
        .opens(5, {2}, 3).opens(15, {1}, 3).opens(25, {0}, 3)
        .offers({kAll, kPurple, kBlue, kRed, kGreen, kYellow})
        .field(3, {".   .   .   .   y:4 .",
                   ".   p:1 .   Y:5 .   .",
                   ".   .   P:2 .   y:6 .",
                   ".   p:3 .   .   .   ."})
        .mobs({mob(1).during(0, 25).gap(3), mob(1).during(25, 40).gap(3.5), mob(1).during(35, 44).gap(3),
               mob(1).during(40, 50).gap(2.5), mob(1).during(50, 60).gap(2), mob(1).from(60).gap(1.5)});

    // A chessboard.
    list.normal("st73").count(90).rows(11).lines("o2 o3 o3 o3 o2").opens(1, {1, 3}, 3).opens(15, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(4, {"b  y  b  y  b",
                   "y  b  y  b  y"})
        .mobs({mob(1).during(0, 60).gap(4), mob(2).during(10, 72).gap(2), mob(5).during(35, 82).gap(3.5),
               mob(4).from(60).gap(3)});

    // The avenue again, now walled in.
    list.normal("st74").count(110).rows(13).lines("c3 o3 o2 o3 c3").opens(30, {0, 4}, 3)
        .offers({kAll, kGrey, kBlue, kRed, kGreen, kGrey})
        .field(3, {".  .  Tr .  .",
                   "#  e  .  e  #",
                   "#  r  .  r  #"})
        .mobs({mob(1).during(0, 50).gap(3.5), mob(2).during(10, 50), mob(3).during(28, 65), mob(4).from(45),
               mob(14).during(65, 72).gap(0.5), mob(1).from(72), mob(2).from(80).gap(2), mob(3).from(102).gap(0.5)});

    // A lookout above two bastions.
    list.normal("st75").count(105).rows(14).lines("o2 o3 c3 o3 o2").opens(15, {2}, 3)
        .offers({kAll, kGrey, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {".    .    Tg   .    .   ",
                   "g    E    .    E    p   ",
                   "g    #    .    #    p   ",
                   ".    .    .    .    .   ",
                   "5/6  .    .    .    12/6",
                   ".    6/7  .    11/7 .   "})
        .mobs({mob(1).during(0, 45).gap(3.5), mob(2).during(10, 55), mob(3).during(25, 70), mob(4).from(42),
               mob(8).during(55, 80).gap(2.5), mob(6).during(72, 95), mob(1).from(80), mob(2).from(90).gap(2.5)});

    // One kind of mob, faster and faster.
    list.normal("st76").count(55).rows(11).lines("c1 c2 o2 c2 c1").opens(1, {1, 3}, 2).opens(20, {0, 4}, 1)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kBlack})
        .field(2, {".  S  .  S  .",
                   "S  .  .  .  S"})
        .mobs({mob(1).during(0, 16), mob(1).during(16, 38).gap(2.5), mob(1).during(38, 47).gap(2), mob(1).during(47, 52).gap(1.5), mob(1).from(52).gap(0.5)});

    // A quarry.
    list.normal("st77").count(75).rows(12).lines("c2 o2 o2 o2 o2 c2").opens(20, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kGrey})
        .field(3, {"#  E  .  .  E  #",
                   "#  E  e  e  E  #"})
        .mobs({mob(1).during(0, 70), mob(2).during(50, 60), mob(3).during(58, 68).gap(1.5), mob(4).from(68).gap(1.5)});

    // A goblet standing on a tower.
    list.normal("st78").count(70).rows(11).lines("c3 o2 o2 o2 c3").opens(25, {0, 4}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kBlack})
        .field(2, {"Y  .  .  .  Y",
                   ".  R  .  R  .",
                   ".  r  .  r  .",
                   ".  .  Tr .  ."})
        .mobs({mob(1), mob(2).during(14, 50), mob(8).during(39, 55).gap(3), mob(4).from(50)});

    // A snowflake.
    list.normal("st79").count(80).rows(10).lines("c2 o3 o4 o3 c2").opens(10, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {"S  .  S  .  S",
                   ".  B  #  B  .",
                   "b  .  b  .  b"})
        .mobs({mob(1), mob(2).during(10, 65), mob(3).during(25, 65), mob(6).from(38), mob(9).from(65)});

    // The staircase again, with wild steps.
    list.normal("st80").count(110).rows(13).lines("o1 o2 o3 c4 c5 c6")
        .opens(3, {2}, 3).opens(10, {3}, 4).opens(20, {4}, 5).opens(40, {5}, 6)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {"S      .      .      .      .      .",
                   ".      *      30/6:2 .      .      .",
                   ".      15/6:1 S      .      .      .",
                   ".      .      .      S      60/6:4 .",
                   ".      .      .      45/6:3 *      .",
                   ".      .      .      .      .      S"})
        .mobs({mob(1).during(0, 70), mob(2).during(15, 70), mob(3).during(25, 70), mob(4).during(35, 70),
               mob(5).during(45, 70), mob(7).during(70, 90), mob(3).from(90).gap(2)});

    // The archway again, with strong knees.
    list.normal("st81").count(100).rows(11).lines("c2 o3 o2 o3 c2").opens(15, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kPurple})
        .field(3, {".  .  g  .  .",
                   ".  P  .  P  .",
                   ".  g  .  g  ."})
        .mobs({mob(1).during(0, 85), mob(2).during(60, 75), mob(3).during(30, 95), mob(4).from(85)});

    // Two corners over two rows of tiles that take turns.
    list.normal("st82").count(120).rows(12).lines("c2 c2 o3 o3 c2 c2").opens(5, {1, 4}, 2).opens(20, {0, 5}, 2)
        .offers({kAll, kBlue, kRed, kGreen})
        .field(3, {".    b    .    .    r    .   ",
                   ".    b    b    r    r    .   ",
                   ".    .    .    .    .    .   ",
                   "10/7 .    10/7 .    10/7 .   ",
                   ".    17/7 .    17/7 .    17/7"})
        .mobs({mob(1).during(0, 30), mob(2).during(10, 45), mob(3).during(25, 55), mob(4).during(40, 70),
               mob(1).during(55, 85), mob(8).during(65, 85), mob(2).from(80), mob(3).during(88, 110), mob(4).from(98),
               mob(1).from(105)});

    // A black mountain with a strong peak.
    list.normal("st83").count(60).rows(12).lines("c4 c3 o2 c3 c4").opens(2, {1, 3}, 3).opens(20, {0, 4}, 4)
        .offers({kAll, kRed, kGreen, kYellow, kPurple, kBlue})
        .field(3, {".    .    S    .    .   ",
                   ".    #    .    #    .   ",
                   "#    .    .    .    #   ",
                   ".    15/5 .    18/5 .   ",
                   "40/5 .    .    .    43/5"})
        .mobs({mob(1).gap(3.5), mob(3).during(10, 45).gap(2.5), mob(4).from(25), mob(9).from(45).gap(4)});

    // A purple bat: one block up the middle joins its wings.
    list.normal("st84").count(95).rows(11).lines("c2 o2 o1 o3 c2").opens(10, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {"p  .  P  .  p",
                   "p  p  .  p  p"})
        .mobs({mob(1).during(0, 55).gap(4), mob(2).during(10, 70).gap(2), mob(5).during(35, 85).gap(3),
               mob(1).from(55).gap(2)});

    // A grey figure; the longest level of the series.
    list.normal("st85").count(140).rows(14).lines("c2 c2 o3 o2 o3 c2 c2").opens(5, {1, 5}, 2).opens(25, {0, 6}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kGrey})
        .field(3, {".    .    .    R:3  .    .    .",
                   ".    .    e:2  b:6  e:4  .    .",
                   ".    e:1  .    b:7  .    e:5  .",
                   ".    .    .    e:8  .    .    .",
                   ".    .    e:9  .    e:10 .    ."})
        .mobs({mob(1).during(0, 60), mob(2).during(15, 50), mob(3).during(25, 50), mob(4).during(35, 50),
               mob(8).during(50, 60), mob(9).during(60, 70), mob(1).during(70, 115), mob(2).during(70, 115),
               mob(14).during(115, 120).gap(0.4), mob(1).from(120), mob(2).from(120)});

    // A candlestick.
    list.normal("st86").count(60).rows(12).lines("c2 o4 c2 o4 c2").opens(2, {2}, 2).opens(20, {0, 4}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {"Y  .  R  .  Y",
                   ".  .  y  .  .",
                   ".  r  .  r  ."})
        .mobs({mob(1).during(0, 35).gap(3.5), mob(2).during(8, 45), mob(3).from(20), mob(4).from(32),
               mob(8).from(42).gap(2), mob(1).during(48, 54).gap(1)});

    // A last wide smile.
    list.normal("st87").count(110).rows(12).lines("c3 c2 o4 o4 c3 c2").opens(4, {1, 4}, 2).opens(25, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {"T  S  .  .  S  T",
                   ".  .  .  .  .  .",
                   ".  .  S  S  .  ."})
        .mobs({mob(1).during(0, 40), mob(2).during(10, 55), mob(4).during(30, 75), mob(8).during(50, 75),
               mob(10).during(70, 80), mob(1).during(80, 110), mob(2).during(85, 110), mob(2).during(100, 110)});
}

}  // namespace qx::series
