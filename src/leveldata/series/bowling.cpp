// Fifteen bowling alleys, then a second run of the first eleven. The notation is explained in level_builder.hpp.

#include "leveldata/level_builder.hpp"
#include "leveldata/series/series.hpp"

namespace qx::series {

// Tiles count the level's turns, while mob windows and opens count spawns, so changing a gap
// shifts one against the other. Windows that meet at a number share that spawn: in bowling02,
// spawn 60 belongs to the first window of mob 3 and to all three open-ended entries, so mob 3 has
// two chances in four. Tiles of one period whose starts lie one period apart take turns: in
// bowling06, once both sets run, 1/5 and 6/5 toggle together, but 1/5 has toggled once more, so
// one set is up while the other is down.
void addBowling(LevelList& list) {
    // The bowling tutorial: one line, then three, then five.
    list.bowling(setup_id::kBowling01).count(100).rows(10).lines("c c o c c").opens(5, {1, 3}).opens(90, {0, 4})
        .offers({kBlueBall, kYellowBall})
        .mobs({mob(1).during(0, 15).gap(0.9), mob(2).during(0, 15).gap(1.1), mob(1).from(15).gap(0.5),
               mob(2).from(15).gap(0.7)});

    // The red ball, and a new mob every twenty spawns.
    list.bowling("bowling02").count(125).rows(11).lines("c o o o c").opens(90, {0, 4})
        .offers({kBlueBall, kYellowBall, kRedBall})
        .mobs({mob(1).during(0, 20).life(18).gap(1.1), mob(2).during(20, 40).life(18).gap(1.1),
               mob(3).during(40, 60).life(18).gap(1.1), mob(1).from(60).life(18).gap(0.7),
               mob(2).from(60).life(18).gap(1), mob(3).from(60).life(18).gap(0.9)});

    // The first tiles, which swallow balls.
    list.bowling("bowling03").count(150).rows(12).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {".     2/5:1 .     2/5:2 .    ",
                   "7/5:3 .     .     .     9/5:5",
                   ".     7/5:4 .     9/5:6 .    "})
        .mobs({mob(3).during(0, 20).life(18).gap(0.9), mob(4).during(20, 40).life(18).gap(1.1),
               mob(5).during(40, 60).life(18).gap(0.8), mob(3).from(60).life(18).gap(1.1),
               mob(4).from(60).life(18).gap(0.2), mob(5).from(60).life(18).gap(0.7)});

    // The 5/5 and 10/5 tiles alternate, but the 1/4 pair has its own period and drifts against
    // them: all three sets toggle together only every 20 turns, as on turns 25 and 45.
    list.bowling("bowling04").count(175).rows(13).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"1/4  .    .    .    1/4 ",
                   ".    .    .    .    .   ",
                   ".    5/5  .    5/5  .   ",
                   "10/5 .    10/5 .    10/5"})
        .mobs({mob(1).during(0, 20).life(18).gap(0.9), mob(3).during(20, 40).life(18).gap(1.1),
               mob(6).during(40, 60).life(18).gap(0.6), mob(1).from(60).life(18).gap(0.5),
               mob(3).from(60).life(18).gap(0.6), mob(6).from(60).life(18).gap(0.7)});

    // The first big mobs.
    list.bowling("bowling05").count(200).rows(13).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"1/5:1  .      .      .      .    ",
                   ".      .      .      .      5/5:3",
                   ".      5/5:4  .      .      .    ",
                   ".      .      .      1/5:2  .    ",
                   ".      .      .      .      .    ",
                   ".      50/1:5 .      50/1:6 .    "})
        .mobs({mob(1).during(0, 20).life(18).gap(1.1), mob(2).during(20, 50).life(18).gap(1.1),
               mob(7).during(20, 50).life(34).gap(3.6), mob(1).during(50, 110).life(18).gap(0.4),
               mob(2).during(50, 110).life(18).gap(0.6), mob(7).during(60, 110).life(34).gap(3.6),
               mob(1).from(110).life(18).gap(0.2), mob(2).from(110).life(18).gap(0.8)});

    // A swarm.
    list.bowling("bowling06").count(175).rows(14).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {".      1/5:1  1/5:2  1/5:3  .     ",
                   "6/5:9  .      1/5:4  .      6/5:11",
                   "6/5:10 .      1/5:5  .      6/5:12",
                   ".      1/5:7  1/5:6  1/5:8  .     "})
        .mobs({mob(1).gap(0.2)});

    // Row 4 has a tile in every column. The middle one starts a period before its four neighbours,
    // so once both sets run, the row is never all holes. Spawns 101 to 129 are mob 10 alone, at
    // 3.6 seconds each.
    list.bowling("bowling07").count(250).rows(13).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"0/5:1 .     .     .     0/5:2",
                   "5/5:4 5/5:5 0/5:3 5/5:6 5/5:7"})
        .mobs({mob(1).during(0, 100).life(18).gap(0.5), mob(2).during(50, 100).life(18).gap(0.5),
               mob(10).during(100, 130).life(34).gap(3.6), mob(1).from(130).life(18).gap(0.8),
               mob(2).from(130).life(18).gap(0.8)});

    // Mob 11 shares spawns 100 and 110 with mobs 2 and 3 and has 101 to 109 to itself. Moving
    // either end of its window without the neighbouring entries would leave spawns that no entry
    // holds, or mix in the small mobs.
    list.bowling("bowling08").count(275).rows(12).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"0/5:1 .     .     .     0/5:2",
                   "5/5:4 .     .     .     5/5:6",
                   ".     5/5:3 .     5/5:5 .    "})
        .mobs({mob(2).during(0, 100).life(18).gap(0.5), mob(3).during(50, 100).life(18).gap(0.5),
               mob(11).during(100, 110).life(34).gap(3.6), mob(2).from(110).life(18).gap(0.8),
               mob(3).from(110).life(18).gap(0.8)});

    // Six lines, so every picture row needs six words. The 1/4 and 5/4 tiles alternate every 4
    // turns.
    list.bowling("bowling09").count(300).rows(14).lines("o o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"1/4:1 .     .     .     .     1/4:4",
                   "5/4:5 .     .     .     1/4:3 5/4:8",
                   ".     5/4:6 .     1/4:2 .     .    ",
                   ".     .     5/4:7 .     .     .    "})
        .mobs({mob(1).during(0, 100).life(18).gap(0.5), mob(4).during(50, 100).life(18).gap(0.5),
               mob(12).during(100, 110).life(34).gap(3.4), mob(1).from(110).life(18).gap(0.6),
               mob(4).from(110).life(18).gap(0.6)});

    // Big mobs from the first spawn.
    list.bowling("bowling10").count(325).rows(12).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"5/5:6  .      .      .      .    ",
                   "5/5:7  5/5:9  5/5:10 .      1/5:1",
                   "5/5:8  .      1/5:5  1/5:4  1/5:2",
                   ".      .      .      .      1/5:3"})
        .mobs({mob(13).during(0, 15).life(34).gap(3.3), mob(1).during(15, 100).life(18).gap(0.3),
               mob(2).during(50, 100).life(18).gap(0.5), mob(13).during(100, 110).life(34).gap(3.3),
               mob(1).from(110).life(18).gap(0.3), mob(2).from(120).life(18).gap(0.4)});

    // Unlike in the levels before it, the last mobs come in at 100, not 110, so mob 15 is one of
    // three entries for spawns 101 to 110 and may come rarely. The 1/3 tile toggles one turn after
    // the 0/6 and 6/6 tiles and again three turns later, as on turns 13 and 16 after turn 12.
    list.bowling("bowling11").count(350).rows(13).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"0/6:1 .     .     .     6/6:5",
                   "0/6:2 0/6:3 .     6/6:7 6/6:6",
                   ".     0/6:4 1/3:9 6/6:8 .    "})
        .mobs({mob(3).during(0, 100).life(18).gap(0.9), mob(1).during(25, 100).life(18).gap(0.6),
               mob(4).during(50, 100).life(18).gap(0.6), mob(15).during(100, 110).life(34).gap(6),
               mob(1).from(100).life(18).gap(0.6), mob(2).from(100).life(18).gap(0.8)});

    // The eight 1/5 tiles around the edge alternate with the six 6/5 tiles in the middle. Mob 3
    // leaves after spawn 100, and mob 2 takes its place from 110.
    list.bowling("bowling12").count(375).rows(14).lines("o o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"1/5:5  1/5:2  .      .      1/5:3  1/5:6",
                   "1/5:1  .      .      .      .      1/5:4",
                   ".      .      6/5:13 6/5:14 .      .    ",
                   ".      6/5:9  6/5:10 6/5:11 6/5:12 .    ",
                   "1/5:7  .      .      .      .      1/5:8"})
        .mobs({mob(1).during(0, 100).life(18).gap(0.7), mob(3).during(50, 100).life(18).gap(0.9),
               mob(9).during(100, 110).life(34).gap(4), mob(1).from(110).life(18).gap(0.5),
               mob(2).from(110).life(18).gap(0.9)});

    // Mob 10 has spawns 0 to 14 to itself and returns for 100 to 110. The last two entries start
    // apart, so spawns 111 to 119 are mob 4 alone.
    list.bowling("bowling13").count(400).rows(13).lines("o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"1/6:1  .      .      .      1/6:5",
                   "1/6:2  7/6:9  .      7/6:13 1/6:6",
                   "1/6:3  .      7/6:10 .      1/6:7",
                   "1/6:4  7/6:12 .      7/6:11 1/6:8"})
        .mobs({mob(10).during(0, 15).life(34).gap(2.9), mob(4).during(15, 100).life(18).gap(0.85),
               mob(3).during(50, 100).life(18).gap(0.95), mob(10).during(100, 110).life(34).gap(2.9),
               mob(4).from(110).life(18).gap(0.5), mob(3).from(120).life(18).gap(0.5)});

    // With starts 0, 4 and 8 and a period of 4, the first and last sets move as one once all are
    // running, and the middle set is their opposite. From spawn 111 on, only mob 1 is left, one
    // every 0.2 seconds.
    list.bowling("bowling14").count(425).rows(13).lines("o o o o o o")
        .offers({kBlueBall, kYellowBall, kRedBall})
        .field(3, {"0/4:1  0/4:2  .      .      0/4:3  0/4:4 ",
                   "0/4:5  .      .      .      .      0/4:6 ",
                   "4/4:9  .      4/4:7  4/4:8  .      4/4:10",
                   "8/4:11 8/4:12 .      .      8/4:13 8/4:14"})
        .mobs({mob(1).during(0, 20).life(18).gap(0.8), mob(3).during(20, 40).life(18).gap(1.2),
               mob(9).during(40, 45).life(34).gap(3.6), mob(1).during(45, 110).life(18).gap(1.8),
               mob(8).during(45, 110).life(18).gap(1.6), mob(9).during(100, 110).life(34).gap(2.5),
               mob(1).from(110).life(18).gap(0.2)});

    // The widest alley.
    list.bowling("bowling15").count(450).rows(14).lines("o o o o o o o")
        .offers({kBlueBall, kRedBall, kYellowBall})
        .field(3, {"1/6:1  .      .      .      .      .      7/6:10",
                   ".      1/6:2  .      .      .      7/6:9  .     ",
                   "1/6:5  1/6:4  1/6:3  .      7/6:8  7/6:11 7/6:12",
                   "7/6:13 .      .      .      .      .      1/3:7 ",
                   ".      7/6:14 .      .      .      1/6:6  .     "})
        .mobs({mob(2).during(0, 20).life(18).gap(0.5), mob(3).during(20, 40).life(18).gap(0.8),
               mob(12).during(40, 45).life(34).gap(3.2), mob(1).during(45, 110).life(18).gap(0.5),
               mob(5).during(45, 110).life(18).gap(0.9), mob(12).during(100, 110).life(34).gap(2),
               mob(2).from(110).life(18).gap(0.2)});
}

// Needs addBowling to have run on the same list; bowling N copies bowling N - 15. Where count is
// raised, the copied schedule needs no change, because its last entries run to the end of the
// level and cover the added spawns.
void addBowlingRepeats(LevelList& list) {
    // The model has no tiles, so this picture brings in the first ones. Columns 0 and 4 get theirs
    // although, by the copied openings, those lines stay closed until spawn 90.
    list.repeat("bowling16", setup_id::kBowling01).count(150)
        .field(2, {".      2/15:2 .      .      .    ",
                   ".      .      .      7/15:4 .    ",
                   "2/5:1  .      .      .      9/5:5",
                   ".      .      7/10:3 .      .    "});

    // Another model without tiles. The three 5/2 tiles toggle three times as often as the 8/6 pair
    // between them.
    list.repeat("bowling17", "bowling02").count(200)
        .field(3, {"5/2:1 .     5/2:3 .     5/2:5",
                   ".     8/6:2 .     8/6:4 .    "});

    // The 100 added spawns all draw evenly among mobs 3, 4 and 5, the entries that are open from
    // spawn 60.
    list.repeat("bowling18", "bowling03").count(250);
    // Also 100 more spawns, here drawn among mobs 1, 3 and 6.
    list.repeat("bowling19", "bowling04").count(275);

    // Differs from bowling05 in one tile: 50/1:5 moves up from (1, 8) to (1, 7). The whole picture
    // is given again because field replaces all the copied tiles.
    list.repeat("bowling20", "bowling05").count(300)
        .field(3, {"1/5:1  .      .      .      .    ",
                   ".      .      .      .      5/5:3",
                   ".      5/5:4  .      .      .    ",
                   ".      .      .      1/5:2  .    ",
                   ".      50/1:5 .      .      .    ",
                   ".      .      .      50/1:6 .    "});

    // With mob 1 every 0.2 seconds, 275 spawns take about 55 seconds, against 35 for the 175 of
    // bowling06.
    list.repeat("bowling21", "bowling06").count(275);
    // This and the next three set nothing, so they play exactly as their models do under another
    // id, and any edit to bowling07 to bowling10 changes them as well.
    list.repeat("bowling22", "bowling07");
    list.repeat("bowling23", "bowling08");
    list.repeat("bowling24", "bowling09");
    list.repeat("bowling25", "bowling10");
    // Up from 350, which makes it as long as bowling15, the longest of the first run.
    list.repeat("bowling26", "bowling11").count(450);
}

}  // namespace qx::series
