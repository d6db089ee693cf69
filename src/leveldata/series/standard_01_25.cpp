// Standard levels: every mob, and fewer blocks to start from. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

// Appends st1 to st25 in list order, one chain per level, with as many cells in each field row as
// lines() has entries. The opens() calls need not follow time: st17 writes the opening at 8 before
// the one at 2. A rush is cut out of the other mobs' windows: in st2 mobs 1 to 3 stop at 50, mob 7
// runs from 50 to 60 at gap 0.5, and mobs 1 and 2 return at 60. Windows also depend on count(): in
// st17 the last ones end at 70, the level's count, so a longer count needs later entries too.
void addStandard1To25(LevelList& list) {
    // A strong block between two walls.
    list.normal("st1").count(55).rows(11).lines("c1 c2 o2 c2 c1").opens(2, {1, 3}, 2).opens(10, {0, 4}, 1)
        .offers({kAll, kBlue, kRed, kBlack})
        .field(3, {".   #:1 S:3 #:2 ."})
        .mobs({mob(1).during(0, 50), mob(1).from(50).gap(5), mob(2).from(5).gap(2.5), mob(3).from(10).gap(2),
               mob(7).from(20).gap(4)});

    // A green gate; a rockslide comes late.
    list.normal("st2").count(70).rows(11).lines("c3 o2 o2 o2 o2 c3").opens(20, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {".  g  b  b  g  .",
                   "G  g  .  .  g  G"})
        .mobs({mob(1).during(0, 50).gap(4), mob(2).during(10, 50), mob(3).during(25, 50),
               mob(7).during(50, 60).gap(0.5), mob(1).from(60), mob(2).from(60).gap(3)});

    // Two pairs kept apart by a black block.
    list.normal("st3").count(60).rows(11).lines("c3 o2 o2 o2 c3").opens(10, {0, 4}, 3)
        .offers({kAll, kRed, kGreen, kYellow, kPurple})
        .field(2, {".  r  #  y  .",
                   ".  r  .  y  .",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   ".  .  p  .  ."})
        .mobs({mob(1).during(0, 45).gap(3), mob(3).during(10, 45), mob(4).from(25).gap(3.5), mob(9).from(45).gap(4)});

    // Two posts.
    list.normal("st4").count(70).rows(12).lines("c2 o3 o4 o3 c2").opens(10, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kBlack})
        .field(4, {".   b   .   r   .  ",
                   ".   b   .   r   .  ",
                   "5/6 .   .   .   5/6"})
        .mobs({mob(1).during(0, 55), mob(3).during(10, 55), mob(4).during(22, 55).gap(3),
               mob(8).from(38).gap(2), mob(10).from(55).gap(5)});

    // A bench with restless tiles under it.
    list.normal("st5").count(80).rows(11).lines("c2 o3 o3 o3 o3 c2").opens(2, {2, 3}, 3).opens(15, {0, 5}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(4, {".   b   g   g   b   .  ",
                   "2/5 b   .   .   b   2/5",
                   ".   .   3/5 3/5 .   .  "})
        .mobs({mob(1).during(0, 35).gap(4), mob(4).during(10, 35), mob(5).during(25, 45).gap(3),
               mob(1).during(45, 52).gap(1), mob(11).during(52, 60).gap(6), mob(1).from(60), mob(5).from(72)});

    // A tower guards the closed middle line.
    list.normal("st6").count(85).rows(11).lines("o2 o2 c4 o2 o2").opens(35, {2}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {"p    .    Tg   .    p   ",
                   ".    g    .    g    .   ",
                   "50/7 .    g    .    55/7",
                   ".    .    55/7 .    .   "})
        .mobs({mob(1).during(0, 75).gap(3), mob(3).during(10, 60).gap(1.8), mob(4).during(22, 60), mob(5).from(40),
               mob(10).during(55, 70).gap(5), mob(12).from(72).gap(6)});

    // Grey is not on offer, so the two corners are a lucky dip.
    list.normal("st7").count(90).rows(12).lines("c2 c2 o3 o3 c2 c2").opens(5, {1, 4}, 2).opens(20, {0, 5}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {"e  .  .  .  .  e",
                   ".  r  .  .  r  .",
                   ".  r  g  g  r  ."})
        .mobs({mob(1).during(0, 80), mob(4).during(12, 60).gap(3), mob(5).during(28, 50).gap(2.5),
               mob(6).during(50, 58).gap(0.8), mob(11).from(60).gap(5), mob(13).from(78).gap(7)});

    // A yellow spider on long legs.
    list.normal("st8").count(70).rows(12).lines("c4 c2 o3 c2 c4").opens(5, {1, 3}, 2).opens(2, {0, 4}, 4)
        .offers({kAll, kGrey, kYellow})
        .field(3, {".  Y  .  Y  .",
                   ".  y  #  y  .",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   "y  .  .  .  y"})
        .mobs({mob(1).during(0, 55).gap(4), mob(8).during(20, 55).gap(3), mob(1).from(55).gap(1)});

    // Three seeds in the ground, and little else.
    list.normal("st9").count(80).rows(11).lines("c2 o1 o2 o1 c2").opens(10, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {".     .     .     .     .   ",
                   ".     .     .     .     .   ",
                   "10/5  .     .     .     10/5",
                   ".     20/10 .     20/10 .   ",
                   "r     .     y     .     g   "})
        .mobs({mob(1).gap(2.5), mob(4).during(10, 50).gap(2.5), mob(6).during(45, 55).gap(2), mob(10).during(52, 58).gap(5),
               mob(11).during(61, 70).gap(6), mob(14).from(70).gap(8)});

    // A wide field with a tower on each flank.
    list.normal("st10").count(100).rows(14).lines("c3 c3 o2 o2 o2 c3 c3").opens(5, {1, 5}, 3).opens(25, {0, 6}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(4, {"Tp   .    .    .    .    .    Tp  ",
                   ".    .    b    .    b    .    .   ",
                   "26/6 6/6  .    S    .    6/6  26/6",
                   ".    .    g    .    g    .    .   "})
        .mobs({mob(1).gap(3), mob(3).during(1, 40).gap(1.2), mob(4).during(10, 60).gap(1.4), mob(15).from(80).gap(5)});

    // A rampart with two turrets.
    list.normal("st11").count(60).rows(13).lines("c2 o2 c3 c3 o2 c2").opens(2, {2, 3}, 3).opens(15, {0, 5}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {".  S  .  .  S  .",
                   "r  #  p  p  #  y",
                   "r  .  .  .  .  y"})
        .mobs({mob(1).during(0, 45).gap(4), mob(2).during(10, 45), mob(3).from(25).gap(1.2), mob(10).from(45).gap(4)});

    // Corner towers over a funnel of tiles with a yellow pair caught in it.
    list.normal("st12").count(60).rows(12).lines("c2 c3 o2 o2 c3 c2").opens(4, {1, 4}, 3).opens(25, {0, 5}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {"Tb    .     .     .     .     Tb   ",
                   ".     S     .     .     S     .    ",
                   "20/10 .     .     .     .     20/10",
                   ".     25/5  y     y     25/5  .    ",
                   ".     .     35/15 35/15 .     .    "})
        .mobs({mob(1).gap(3.5), mob(2).during(8, 40), mob(4).during(20, 45), mob(5).during(38, 45).gap(1),
               mob(9).from(46).gap(5)});

    // Twin towers in a keep.
    list.normal("st13").count(100).rows(11).lines("o2 o3 c2 c2 o3 o2").opens(8, {2, 3}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {"r  .  Tg Tg .  b",
                   "r  S  .  .  S  b",
                   ".  .  g  g  .  ."})
        .mobs({mob(1).during(0, 40).gap(4), mob(2).during(10, 40), mob(14).during(40, 46).gap(0.5),
               mob(4).during(46, 80), mob(5).during(55, 80).gap(2), mob(8).during(70, 90).gap(3), mob(1).from(80)});

    // A blue arch: the only open line leads into it.
    list.normal("st14").count(120).rows(13).lines("c4 c2 c2 o2 c2 c2 c4")
        .opens(1, {2, 4}, 2).opens(3, {1, 5}, 2).opens(20, {0, 6}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {"Tr   .    p    b    p    .    Tr",
                   ".    .    b    .    b    .    . ",
                   ".    .    b    .    b    .    . ",
                   ".    25/5 .    .    .    25/5 . ",
                   ".    r    .    .    .    r    . "})
        .mobs({mob(2), mob(3).during(12, 80), mob(9).during(40, 55).gap(4), mob(7).during(60, 80).gap(4),
               mob(14).during(82, 95).gap(1.2), mob(15).from(105).gap(5)});

    // A blue diagonal on a short, lopsided field.
    list.normal("st15").count(70).rows(10).lines("c2 o4 o3 o3 o2").opens(5, {0}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple, kGray})
        .field(3, {".    S:1  .    .    b:4",
                   ".    .    .    b:3  .  ",
                   ".    .    b:2  .    .  ",
                   ".    20/5 .    20/7 .  "})
        .mobs({mob(1).during(0, 40).gap(5), mob(8).during(10, 50), mob(11).from(50).gap(2),
               mob(12).during(60, 65).gap(3), mob(14).from(65).gap(2)});

    // Four corner stones, two on the stop rows and two on the ground.
    list.normal("st16").count(80).rows(11).lines("o2 o4 o2 o4 o2").opens(15, {0, 4}, 2)
        .offers({kAll, kPurple, kBlue, kRed, kGreen})
        .field(2, {"G  .  .  .  G",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   ".  .  .  .  .",
                   ".  #  .  #  ."})
        .mobs({mob(1).during(0, 45).gap(3), mob(2).during(10, 45), mob(3).during(22, 60), mob(4).during(35, 65).gap(2), mob(5).during(58, 60).gap(0.5), mob(9).from(62).gap(3), mob(2).during(60, 72)});

    // A pair waits in each of the two open lines.
    list.normal("st17").count(70).rows(12).lines("o3 c2 c3 c3 c2 o3").opens(8, {2, 3}, 3).opens(2, {1, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(4, {"b    .    g    g    .    b   ",
                   "b    .    .    .    .    b   ",
                   ".    10/6 .    .    10/6 .   ",
                   "50/3 .    25/6 25/6 .    50/3"})
        .mobs({mob(1).during(0, 35).gap(3.2), mob(2).during(10, 50).gap(2.8), mob(5).during(28, 70).gap(2.3),
               mob(8).during(45, 70).gap(3), mob(1).during(50, 70)});

    // Two posts of strong blocks.
    list.normal("st18").count(100).rows(11).lines("c4 o2 o2 o2 o2 c4").opens(10, {0, 5}, 4)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {".    S    .    .    S    .   ",
                   ".    S    .    .    S    .   ",
                   ".    50/5 .    .    50/5 .   ",
                   "70/2 .    .    .    .    70/2"})
        .mobs({mob(1).during(0, 85), mob(3).during(12, 80), mob(6).from(30).gap(4), mob(10).during(55, 80).gap(4),
               mob(13).from(82).gap(6)});

    // A diamond, blue above red.
    list.normal("st19").count(75).rows(11).lines("c2 o3 o2 o3 c2").opens(20, {0, 4}, 2)
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {".  .  b  .  .",
                   ".  b  .  b  .",
                   "b  .  .  .  b",
                   "r  .  .  .  r",
                   ".  r  .  r  .",
                   ".  .  r  .  ."})
        .mobs({mob(1), mob(2).during(10, 55), mob(5).during(25, 60).gap(3.5), mob(7).during(45, 62).gap(4),
               mob(12).from(62).gap(4)});

    // A crown over a funnel of tiles.
    list.normal("st20").count(120).rows(13).lines("c3 o2 o3 o2 o3 o2 c3").opens(20, {0, 6}, 3)
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(3, {".     y     .     G     .     y     .    ",
                   "Tg    y     G     .     G     y     Tg   ",
                   ".     .     g     .     g     .     .    ",
                   "20/10 .     .     .     .     .     20/10",
                   ".     45/7  .     .     .     45/7  .    ",
                   ".     .     70/5  .     70/5  .     .    "})
        .mobs({mob(1).during(0, 110), mob(2).during(10, 60).gap(2), mob(3).during(25, 85), mob(4).from(45).gap(2.5),
               mob(7).during(60, 80).gap(4), mob(11).during(82, 105).gap(5), mob(15).from(108).gap(6)});

    // A purple lintel on two legs.
    list.normal("st21").count(70).rows(11).lines("c3 o2 o2 o2 o2 c3").opens(20, {0, 5}, 3)
        .offers({kAll, kBlue, kGreen, kPurple})
        .field(2, {".    p    P    P    p    .   ",
                   ".    p    .    .    p    .   ",
                   ".    .    .    .    .    .   ",
                   "25/4 .    .    .    .    25/4"})
        .mobs({mob(1).during(0, 55).gap(3.5), mob(2).during(8, 45), mob(3).during(22, 55).gap(1.5),
               mob(4).during(38, 60), mob(7).from(55).gap(5)});

    // Two birds of red and black.
    list.normal("st22").count(80).rows(11).lines("c3 c3 c3 o2 o2 o2")
        .opens(5, {2}, 3).opens(15, {1}, 3).opens(25, {0}, 3)
        .offers({kAll, kRed, kYellow, kBlack})
        .field(2, {".  .  .  r  .  r",
                   "#  .  r  .  #  .",
                   ".  #  .  .  .  ."})
        .mobs({mob(1).during(0, 50).gap(5), mob(2).during(8, 50).gap(2), mob(4).during(25, 60),
               mob(14).during(48, 58).gap(2), mob(8).from(58).gap(3), mob(8).from(68)});

    // Hazard stripes.
    list.normal("st23").count(90).rows(11).lines("o2 o3 o3 o3 o2").opens(1, {1, 3}, 3).opens(15, {0, 4}, 2)
        .offers({kAll, kRed, kPurple, kYellow})
        .field(4, {"#    y    #    y    #   ",
                   "y    #    y    #    y   ",
                   "30/5 .    .    .    40/5",
                   ".    .    30/5 .    .   "})
        .mobs({mob(1).during(0, 60).gap(4), mob(3).during(12, 70).gap(2), mob(4).during(35, 82),
               mob(6).from(60).gap(3)});

    // A tower at the end of an avenue. Mob 12 only joins the parade.
    list.normal("st24").count(90).rows(13).lines("c3 o3 o2 o3 c3").opens(13, {0, 4}, 3)
        .offers({kAll, kGrey, kBlue, kRed, kYellow})
        .field(3, {".  .  Te .  .",
                   "y  e  .  e  y",
                   "y  e  .  e  y"})
        .mobs({mob(1).during(0, 55), mob(3).during(15, 75), mob(9).from(55), mob(12).from(90)});

    // A tower in a cradle.
    list.normal("st25").count(85).rows(13).lines("o2 o3 c3 o3 o2").opens(15, {2}, 3)
        .offers({kAll, kBlue, kRed, kYellow, kPurple})
        .field(3, {"R  .  .  .  R",
                   "R  b  .  b  R",
                   ".  b  Tb b  ."})
        .mobs({mob(2).during(0, 60), mob(1).during(10, 70), mob(5).from(35), mob(13).from(68).gap(5)});
}

}  // namespace qx::series
