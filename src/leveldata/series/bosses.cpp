// Twenty-four bosses, then a second run of the first sixteen. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

// Each level is one whole chain, because list.boss adds the record that the rest fills and the
// next list.boss ends the builder's hold on it. Each picture row has one word for each line. The
// first argument of field is the row of the picture's top: in boss1, field(4, ...) puts g:1 at (0,
// 4) and b:8 at (2, 6). The numbers there lay the green ribbon first, left to right, then the blue
// one right to left, from b:6 at (4, 5) to b:10 at (0, 5). Life rises from each boss to the next.
void addBosses(LevelList& list) {
    // Two ribbons.
    list.boss(setup_id::kBoss1).rows(12).lines("o4 o4 o4 o4 o4")
        .offers({kAll, kBlue, kRed, kGreen})
        .field(4, {"g:1  g:2  .    g:4  g:5",
                   "b:10 b:9  g:3  b:7  b:6",
                   ".    .    b:8  .    .  "})
        .boss({.countdown = 15, .life = 220, .pathLength = 30, .deathMob = 1});

    // A butterfly.
    list.boss("boss2").rows(11).lines("o4 o3 o2 o3 o4")
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(3, {".   r:1 .   r:2 .",
                   ".   .   y:5 .   .",
                   ".   r:3 y:6 r:4 ."})
        .boss({.countdown = 20, .life = 300, .pathLength = 30, .deathMob = 2});

    // Two striped posts, and a pair between them.
    list.boss("boss3").rows(13).lines("o2 o2 o2 o2 o2")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(2, {"y  .  y  .  y",
                   "b  .  .  .  b",
                   "y  .  b  .  y",
                   "b  .  .  .  b"})
        .boss({.countdown = 15, .life = 325, .pathLength = 35, .deathMob = 3});

    // A purple crown.
    list.boss("boss4").rows(13).lines("o3 o2 o3 o2 o3")
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {".  p  .  p  .",
                   "p  .  p  .  p",
                   ".  g  .  g  ."})
        .boss({.countdown = 15, .life = 350, .pathLength = 35, .deathMob = 4});

    // A hammock with a deep sag.
    list.boss("boss5").rows(12).lines("o2 o3 o4 o4 o3 o2")
        .offers({kAll, kBlue, kRed, kGreen, kYellow})
        .field(2, {"r  .  .  .  .  r",
                   "r  y  .  .  y  r",
                   ".  .  .  .  .  .",
                   ".  .  .  .  .  .",
                   ".  .  y  y  .  ."})
        .boss({.countdown = 15, .life = 375, .pathLength = 40, .deathMob = 8});

    // A straight face.
    list.boss("boss6").rows(13).lines("o2 o3 o2 o2 o2 o3 o2")
        .offers({kAll, kBlue, kRed, kPurple, kGrey, kYellow})
        .field(3, {".   #:1 e:8 .   e:9 #:2 .",
                   ".   .   .   .   .   .   .",
                   ".   #:3 #:4 #:5 #:6 #:7 ."})
        .boss({.countdown = 20, .life = 400, .pathLength = 40, .deathMob = 3});

    // A tower on each flank.
    list.boss("boss7").rows(12).lines("o2 o2 o4 o4 o2 o2")
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kBlack})
        .field(3, {"S  .  .  .  .  S",
                   ".  .  .  .  .  .",
                   "T  .  .  .  .  T"})
        .boss({.countdown = 25, .life = 425, .pathLength = 45, .deathMob = 8});

    // Two cliffs.
    list.boss("boss8").rows(13).lines("o3 o2 o2 o2 o3")
        .offers({kAll, kBlue, kRed, kGreen, kGrey})
        .field(2, {".    .    .    .    #:6 ",
                   "#:1  .    .    #:11 #:7 ",
                   "#:2  #:13 .    .    #:8 ",
                   "#:3  .    .    e:12 e:9 ",
                   "e:4  e:14 .    .    e:10",
                   "e:5  .    .    .    .   "})
        .boss({.countdown = 25, .life = 450, .pathLength = 45, .deathMob = 9});

    // A dome.
    list.boss("boss9").rows(13).lines("o4 o2 o3 o3 o2 o4")
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kBlack})
        .field(2, {".  .  r  r  .  .",
                   ".  y  .  .  y  .",
                   "r  y  .  .  y  r"})
        .boss({.countdown = 15, .life = 475, .pathLength = 50, .deathMob = 11});

    // Three flowers.
    list.boss("boss10").rows(14).lines("o3 o2 o3 o4 o3 o2 o3")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(2, {"b:1  #:4  .    .    .    #:11 b:8",
                   ".    b:3  #:5  .    #:10 b:7  .  ",
                   "b:2  #:6  .    .    .    #:12 b:9",
                   ".    .    .    #:17 .    .    .  ",
                   ".    .    #:16 b:13 #:18 .    .  ",
                   ".    .    b:14 .    b:15 .    .  "})
        .boss({.countdown = 20, .life = 500, .pathLength = 50, .deathMob = 9});

    // A deep black cauldron.
    list.boss("boss11").rows(12).lines("o2 o2 o2 o2 o2 o2")
        .offers({kAll, kBlue, kRed, kGreen, kGrey})
        .field(3, {"#  .  .  .  .  #",
                   "#  .  .  .  .  #",
                   ".  #  .  .  #  .",
                   ".  #  e  e  #  ."})
        .boss({.countdown = 15, .life = 575, .pathLength = 55, .deathMob = 1});

    // A strong grey core.
    list.boss("boss12").rows(11).lines("o2 o3 o2 o2 o3 o2")
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kGrey})
        .field(2, {"#:7  .    E:1  E:2  .    #:10",
                   ".    #:8  e:3  e:4  #:9  .   ",
                   ".    .    E:5  E:6  .    .   "})
        .boss({.countdown = 12, .life = 600, .pathLength = 55, .deathMob = 2});

    // A face.
    list.boss("boss13").rows(13).lines("o4 o2 o3 o3 o2 o4")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(2, {".  #  .  .  #  .",
                   ".  e  .  .  e  .",
                   ".  .  e  e  .  .",
                   ".  #  #  #  #  .",
                   ".  #  .  .  #  ."})
        .boss({.countdown = 13, .life = 625, .pathLength = 60, .deathMob = 3});

    // Strong blocks only, and the shortest countdown.
    list.boss("boss14").rows(14).lines("o4 o3 o2 o2 o3 o4")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow, kPurple})
        .field(2, {".   E:3 .   E:4 .   .",
                   ".   .   Y:5 .   .   .",
                   "R:1 .   .   .   R:2 ."})
        .boss({.countdown = 11, .life = 675, .pathLength = 60, .deathMob = 5});

    // A green M.
    list.boss("boss15").rows(13).lines("o2 o3 o4 o4 o3 o2")
        .offers({kAll, kBlue, kRed, kGreen, kYellow, kPurple})
        .field(2, {".   g:2 .   .   g:5 .  ",
                   ".   .   g:3 g:4 .   .  ",
                   "g:1 .   y:7 y:8 .   g:6"})
        .boss({.countdown = 20, .life = 700, .pathLength = 55, .deathMob = 8});

    // A string of strong blocks in every colour.
    list.boss("boss16").rows(13).lines("o2 o3 o2 o2 o2 o3 o2")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow, kPurple})
        .field(3, {"B  .  R  .  G  .  E",
                   ".  Y  .  P  .  B  ."})
        .boss({.countdown = 40, .life = 725, .pathLength = 50, .deathMob = 3});

    // Two towers, and two corners short of a square.
    list.boss("boss17").rows(11).lines("o2 o2 o4 o4 o2 o2")
        .offers({kAll, kBlue, kRed, kGreen, kGrey})
        .field(2, {"T  .  .  .  .  T",
                   ".  r  .  .  b  .",
                   ".  r  r  b  b  ."})
        .boss({.countdown = 30, .life = 750, .pathLength = 45, .deathMob = 8});

    // A moth with a red heart.
    list.boss("boss18").rows(13).lines("o3 o2 o2 o2 o3")
        .offers({kAll, kBlue, kRed, kGreen, kGrey})
        .field(2, {".  #  b  #  .",
                   "#  b  r  b  #",
                   "b  .  b  .  b"})
        .boss({.countdown = 25, .life = 775, .pathLength = 40, .deathMob = 9});

    // A frog.
    list.boss("boss19").rows(13).lines("o4 o2 o3 o3 o2 o4")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(2, {".  #  .  .  #  .",
                   ".  g  #  #  g  .",
                   "g  #  .  .  #  g",
                   ".  .  g  g  .  ."})
        .boss({.countdown = 35, .life = 800, .pathLength = 35, .deathMob = 9});

    // A black cross between two towers.
    list.boss("boss20").rows(14).lines("o3 o2 o3 o4 o3 o2 o3")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(2, {".    #:3  .    .    .    #:11 .   ",
                   ".    b:12 #:4  .    #:10 b:16 .   ",
                   "Tb:1 .    b:14 #:5  b:15 .    Tb:2",
                   ".    b:13 #:9  .    #:6  b:17 .   ",
                   ".    #:8  .    .    .    #:7  .   "})
        .boss({.countdown = 40, .life = 825, .pathLength = 30, .deathMob = 9});

    // Two towers in a grey fort.
    list.boss("boss21").rows(13).lines("o3 o2 o2 o2 o2 o3")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(2, {".  e  .  .  e  .",
                   "e  e  .  .  e  e",
                   ".  .  Tr Tr .  .",
                   "e  .  e  e  .  e"})
        .boss({.countdown = 20, .life = 850, .pathLength = 30, .deathMob = 9});

    // A festoon.
    list.boss("boss22").rows(13).lines("o4 o3 o3 o3 o3 o4")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(3, {".  r  y  y  r  .",
                   "g  r  .  .  r  g",
                   "g  y  .  .  y  g"})
        .boss({.countdown = 15, .life = 875, .pathLength = 30, .deathMob = 9});

    // Black horns.
    list.boss("boss23").rows(13).lines("o2 o3 o4 o4 o3 o2")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(2, {"#  .  .  .  .  #",
                   "#  #  .  .  #  #",
                   ".  .  #  #  .  .",
                   ".  .  y  y  .  ."})
        .boss({.countdown = 20, .life = 900, .pathLength = 30, .deathMob = 9});

    // A grey net for the toughest boss.
    list.boss("boss24").rows(14).lines("o2 o2 o2 o2 o2 o2 o2")
        .offers({kAll, kBlue, kRed, kGreen, kGrey, kYellow})
        .field(2, {".    e:2  .    e:6  .    e:10 .   ",
                   "e:1  .    e:4  .    e:8  .    e:12",
                   ".    e:3  .    e:7  .    e:11 .   ",
                   ".    .    e:5  .    e:9  .    .   "})
        .boss({.countdown = 20, .life = 1200, .pathLength = 30, .deathMob = 15});
}

// Needs addBosses to have run on the same list. Boss N here copies boss N - 24, from boss25 on
// boss1 to boss40 on boss16. Whatever a chain leaves unset comes from the model, which for all
// sixteen includes the rows, lines, countdown, path length and death mob, so a change to the model
// reaches its repeat too. Each bossLife is 200 more than the model's life, but the figure is
// written out and doesn't follow when the model's life is changed.
void addBossRepeats(LevelList& list) {
    // The one repeat without bossLife, so it keeps the 220 of boss1. It is also the one that sets
    // new offers: exchange recolours the start blocks, not the queue, which would otherwise still
    // deal blue and green under a purple and yellow picture.
    list.repeat("boss25", setup_id::kBoss1).offers({kAll, kYellow, kRed, kPurple})
        .exchange({{kGreen, kPurple}, {kBlue, kYellow}});

    // An exchange leaves blocks on their cells, so moving one takes a new field, which drops the
    // copied blocks and has to show the complete picture. The yellow cells of boss2, (2, 4) and
    // (2, 5), turn green in place, while the lower red pair at (1, 5) and (3, 5) gives way to blue
    // at (0, 4) and (4, 4).
    list.repeat("boss26", "boss2").bossLife(500)
        .field(3, {".   b:1 .   b:2 .  ",
                   "b:3 .   g:5 .   b:4",
                   ".   .   g:6 .   .  "});

    // Five yellow blocks turn red and five blue ones grey. Neither new colour is the source of the
    // other pair, so the result is the same whether the pairs are applied in turn or at once; that
    // holds for each double exchange here. Both new colours are already in the queue copied from
    // boss3.
    list.repeat("boss27", "boss3").bossLife(525).exchange({{kYellow, kRed}, {kBlue, kGrey}});
    // The five purple blocks of the crown turn yellow and the two green ones under it red, both
    // offered by the copied queue.
    list.repeat("boss28", "boss4").bossLife(550).exchange({{kPurple, kYellow}, {kGreen, kRed}});
    // The four red blocks in the outer columns turn green, and the four yellow ones between them,
    // the sag at row 6 included, turn blue.
    list.repeat("boss29", "boss5").bossLife(575).exchange({{kRed, kGreen}, {kYellow, kBlue}});
    // Only the eyes at (2, 3) and (4, 3) are grey, so they alone turn red and the seven black
    // blocks stay.
    list.repeat("boss30", "boss6").bossLife(600).exchange({{kGrey, kRed}});
    // Only the life changes, from 425 to 625; the strong blocks and towers of random colour come
    // over with the picture.
    list.repeat("boss31", "boss7").bossLife(625);
    // Both cliffs are copied whole, eight black and six grey blocks with their numbered order, so
    // any change to the picture of boss8 shows up here.
    list.repeat("boss32", "boss8").bossLife(650);
    // A single pair leaves the other colour alone: the four yellow blocks turn blue and the four
    // red ones stay.
    list.repeat("boss33", "boss9").bossLife(675).exchange({{kYellow, kBlue}});
    // The nine blue blocks turn yellow and the nine black ones stay, so each of the three flowers
    // keeps its black half.
    list.repeat("boss34", "boss10").bossLife(700).exchange({{kBlue, kYellow}});
    // The replacement is a block request, not a colour, which a start block may also hold. It goes
    // to the two grey cells at the bottom of the cauldron, (2, 6) and (3, 6).
    list.repeat("boss35", "boss11").bossLife(775).exchange({{kGrey, block_request::kTower}});

    // The six grey blocks keep the cells and numbers they have in boss12. The black ones from the
    // corners, #:7 and #:10, move one column inwards to (1, 2) and (4, 2), above #:8 and #:9, so
    // each side becomes an upright pair.
    list.repeat("boss36", "boss12").bossLife(800)
        .field(2, {".    #:7  E:1  E:2  #:10 .",
                   ".    #:8  e:3  e:4  #:9  .",
                   ".    .    E:5  E:6  .    ."});

    // The same eight black and four grey blocks as in boss13, but in four rows: the black pair
    // from row 6 now stands at (1, 4) and (4, 4). Without numbers the blocks of boss13 appear in
    // reading order; here the numbers bring all the black ones first and the grey ones last, as 9
    // to 12.
    list.repeat("boss37", "boss13").bossLife(825)
        .field(2, {".    #:1  .    .    #:2  .",
                   ".    e:9  .    .    e:10 .",
                   ".    #:3  e:11 e:12 #:8  .",
                   ".    #:4  #:5  #:6  #:7  ."});

    // Keeps the countdown of 11 from boss14, so the extra life comes with no extra time before the
    // boss.
    list.repeat("boss38", "boss14").bossLife(875);
    // The copied numbers still lay the six green blocks of the M before the two yellow ones.
    list.repeat("boss39", "boss15").bossLife(900);
    // The highest life among the repeats, though still below the 1200 of boss24; the long
    // countdown of 40 is copied too.
    list.repeat("boss40", "boss16").bossLife(925);
}

}  // namespace qx::series
