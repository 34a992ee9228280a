/*
 * Turns an enemy id into what a dungeon floor needs to show and move it: a clip, the side of its
 * collision box and a gait. Roamers are looked up first; their row names a family, whose gait is
 * copied and made aggressive if the row says so. Any other id becomes a boss-sized figure that
 * stands still, with a clip from the boss table or a default one. The tables are constant and
 * nothing is drawn at random, so an id gets the same answer on every call.
 */
#include "enemies/DB_Enemy_Walkers.h"

#include "core/Id_List.h"
#include "enemies/EnemyIds.h"

namespace DB_Enemy {
namespace {

// Ties a family to the gait that its roamers share. A row fills the first eight members and leaves
// `moving` at its default of true, so even GENPLANT, whose two speeds are 0, counts as moving.
struct GaitRow {
    // A Family value, not an enemy id; it bears the same name as the key of the other tables,
    // which findRow searches in the same way.
    int id;
    // The values are given by position, so a new member in the middle of Gait would shift them.
    // Equal least and most delays, such as 60 and 60 for GENDOG, leave no spread in the pause.
    // GENSAMURAI shows how far the two speeds can part: 1 pixel a frame when walking and 9 in a
    // chase, after a delay of 90 frames.
    Gait gait;
};

// An enemy that walks the floor. A row of normal size stops after the family and takes the
// defaults for the rest. As the rows are written by position, marking one as fierce means giving
// its size too.
struct RoamerRow {
    int id;
    // A view of a string literal, which lives as long as the program, so the copy in a Walker
    // stays valid. Ids may share a clip: EARTHGOLEMMINION and EARTHGOLEM2 both use
    // mcEnemyEarthGolem02.
    std::string_view clip;
    // Needs a row in `gaits`, as getWalker follows the pointer from findRow without a test.
    Family family;
    Size size = SIZE_NORMAL;
    /// Hunts the hero although its family does not.
    bool fierce = false;
};

// Holds no size or gait, since getWalker gives all of these the same side and lets them stand.
struct BossRow {
    int id;
    std::string_view clip;
};

// Indexes by the enumerator's value, so `sides` must follow the order of Size and cover it; a
// further size needs a further entry. The value 2 yields a side of 0.
constexpr int sideOf(Size size) {
    constexpr int sides[] = {32, 64, 0, 160};
    return sides[size];
}

// clang-format off
// Walk speed, chase speed, walk distance, least and most move delay, chase delay, aggressive, aggro distance.
constexpr GaitRow gaits[] = {
    {GENSLIME, {2, 3, 200, 60, 90, 30, false, 150}},
    {GENGOBLIN, {4, 6, 200, 30, 60, 5, true, 250}},
    {GENENT, {1, 1, 80, 60, 90, 15, true, 100}},
    {GENBAT, {3, 7, 200, 20, 30, 3, true, 400}},
    {GENZOMBIE, {3, 4, 200, 90, 120, 20, true, 250}},
    {GENSKELETON, {3, 5, 200, 50, 70, 15, true, 280}},
    {GENCRAB, {4, 4, 100, 120, 120, 60, false, 150}},
    {GENBIRD, {3, 4, 50, 60, 90, 30, false, 200}},
    {GENORC, {2, 3, 100, 175, 200, 30, true, 180}},
    {GENDOG, {4, 6, 120, 60, 60, 4, true, 250}},
    {GENCAT, {2, 4, 100, 100, 100, 20, true, 200}},
    {GENFLY, {1, 3, 300, 100, 100, 40, true, 220}},
    {GENBEHEMOTH, {2, 7, 200, 100, 100, 60, true, 300}},
    {GENGOLEM, {2, 2, 100, 200, 200, 30, true, 100}},
    {GENWISP, {2, 3, 150, 60, 90, 30, false, 150}},
    {GENFROG, {2, 4, 350, 120, 150, 15, false, 200}},
    {GENTURTLE, {1, 2, 100, 150, 210, 30, false, 200}},
    {GENPLANT, {0, 0, 400, 90, 180, 90, true, 200}},
    {GENSTALKER, {2, 5, 150, 80, 100, 20, true, 300}},
    {GENSAMURAI, {1, 9, 75, 60, 60, 90, true, 450}},
    {GENSNAKE, {4, 6, 150, 30, 30, 15, true, 225}},
    {GENSPIDER, {2, 4, 150, 130, 160, 20, true, 200}},
    {GENWOLF, {2, 7, 120, 60, 60, 10, true, 275}},
    {GENHARPY, {2, 5, 75, 30, 60, 30, true, 270}},
    {GENWORM, {1, 1, 200, 60, 120, 10, true, 300}},
    {GENSPHYNX, {3, 3, 150, 120, 240, 30, true, 220}},
    {GENSCORPION, {3, 4, 64, 20, 30, 15, true, 180}},
    {GENTHIEF, {3, 7, 200, 60, 70, 3, true, 200}},
    {GENVULTURE, {4, 4, 250, 120, 120, 60, true, 300}},
    {GENRAPTOR, {5, 6, 64, 40, 60, 5, true, 150}},
    {GENMINOTOR, {2, 5, 200, 60, 60, 10, true, 300}},
    {GENSASQUASH, {2, 2, 120, 120, 140, 45, false, 200}},
    {GENGNOLL, {5, 6, 150, 10, 50, 10, true, 250}},
    {GENSMALLSPIDER, {4, 5, 25, 30, 40, 5, true, 150}},
};

// Being listed here is what makes an enemy roam, even TEMP, which has a placeholder clip and the
// gait of GENSLIME. CHIMERA1 and CHIMERA2 alone are marked fierce: GENBIRD is not aggressive, but
// these two are, with its speeds of 3 and 4 and its aggro distance of 200.
constexpr RoamerRow roamers[] = {
    {SLIME1, "mcEnemyEarthSlime", GENSLIME},
    {TEMP, "mcEnemyPlaceholder", GENSLIME},
    {SLIME2, "mcEnemyFireSlime", GENSLIME},
    {SLIME3, "mcEnemySlime03", GENSLIME},
    {SLIME4, "mcEnemySlime01", GENSLIME},
    {BAT1, "mcEnemyBat", GENBAT},
    {BAT2, "mcEnemyFireBat", GENBAT},
    {BAT3, "mcEnemyBat03", GENBAT},
    {EX_BAT, "mcEnemyExBat", GENBAT},
    {WISP1, "mcEnemyWisp", GENWISP},
    {WISP2, "mcEnemyFWisp", GENWISP},
    {WISP3, "mcEnemyWisp04", GENWISP},
    {WISP6, "mcEnemyWisp02", GENWISP},
    {GOBLIN1, "mcEnemyGoblin", GENGOBLIN},
    {GOBLIN2, "mcEnemyGoblin02", GENGOBLIN},
    {IMP1, "mcEnemyImp01", GENGOBLIN},
    {IMP2, "mcEnemyImp02", GENGOBLIN},
    {GOBLIN3, "mcEnemyGoblin03", GENGOBLIN},
    {IMP6, "mcEnemyImp03", GENGOBLIN},
    {GNOLL1, "mcEnemyGnoll01", GENGNOLL},
    {GNOLL2, "mcEnemyGnoll02", GENGNOLL},
    {GNOLL6, "mcEnemyGnoll03", GENGNOLL},
    {ENT1, "mcEnemyEnt", GENENT},
    {ENT2, "mcEnemyEnt02", GENENT},
    {ENT6, "mcEnemyEnt03", GENENT},
    {CRAB1, "mcEnemyCrab", GENCRAB},
    {CRAB2, "mcEnemyCrab02", GENCRAB},
    {CRAB6, "mcEnemyCrab03", GENCRAB},
    {DOG1, "mcEnemyKay9", GENDOG},
    {HYENA1, "mcEnemyHyena", GENDOG},
    {DOG2, "mcEnemyCerb01", GENDOG},
    {CERB2, "mcEnemyCerb02", GENDOG},
    {CERB6, "mcEnemyCerb03", GENDOG},
    {EX_DOG, "mcEnemyExDog", GENDOG},
    {FROG1, "mcEnemyFrog", GENFROG},
    {FROG2, "mcEnemyFrog02", GENFROG},
    {FROG6, "mcEnemyFrog03", GENFROG},
    {SMALLBIRD1, "mcEnemyBolt", GENBIRD},
    {BIRD1, "mcEnemyBird01", GENBIRD},
    {SMALLBIRD2, "mcEnemySmallBird02", GENBIRD},
    {BIRD2, "mcEnemyBird02", GENBIRD},
    {BIRD4, "mcEnemyBird03", GENBIRD},
    {SMALLBIRD3, "mcEnemySmallBird03", GENBIRD},
    {BIRD6, "mcEnemyBird04", GENBIRD},
    {EX_BIRD, "mcEnemyExBird", GENBIRD},
    {CHIMERA1, "mcEnemyChimera01", GENBIRD, SIZE_LARGE, true},
    {CHIMERA2, "mcEnemyChimera02", GENBIRD, SIZE_LARGE, true},
    {ZOMBIE1, "mcEnemyZombie", GENZOMBIE},
    {ZOMBIE2, "mcEnemyGhoul", GENZOMBIE},
    {MUMMY1, "mcEnemyMummy", GENZOMBIE},
    {BUTTERFLY1, "mcEnemyBuggy", GENFLY},
    {BUTTERFLY2, "mcEnemyBug02", GENFLY},
    {BUTTERFLY3, "mcEnemyBug03", GENFLY},
    {CAT1, "mcEnemyMaka", GENCAT},
    {CRIDER1, "mcEnemyRider", GENCAT},
    {PLANT1, "mcEnemyPlant", GENPLANT},
    {LOTUS1, "mcEnemyPlant02", GENPLANT},
    {PLANT2, "mcEnemyPlant03", GENPLANT},
    {ORC1, "mcEnemyOrc", GENORC, SIZE_LARGE},
    {ORC2, "mcEnemyOrc03", GENORC, SIZE_LARGE},
    {ORC6, "mcEnemyOrc04", GENORC, SIZE_LARGE},
    {EX_ORC, "mcEnemyExOrc", GENORC, SIZE_LARGE},
    {SKELETONARMOR1, "mcEnemySkeletonArmor", GENSKELETON},
    {SKELETON1, "mcEnemySkeleton", GENSKELETON},
    {SKELETONARCHER1, "mcEnemySkeletonArcher01", GENSKELETON},
    {SKELETONARMOR2, "mcEnemySkeletonArmor2", GENSKELETON},
    {SKELETON2, "mcEnemySkeleton02", GENSKELETON},
    {SKELETONARCHER2, "mcEnemySkeletonArcher02", GENSKELETON},
    {SKELETONARMOR3, "mcEnemySkeletonArmor02", GENSKELETON},
    {SKELETON6, "mcEnemySkeleton03", GENSKELETON},
    {EX_SKELETONARMOR, "mcEnemyExSkeleArmor", GENSKELETON},
    {TURTLE1, "mcEnemyTurtle", GENTURTLE, SIZE_LARGE},
    {TURTLE2, "mcEnemyTurtle02", GENTURTLE, SIZE_LARGE},
    {TURTLE6, "mcEnemyTurtle03", GENTURTLE, SIZE_LARGE},
    {BEHEMOTH1, "mcEnemyBehemoth", GENBEHEMOTH, SIZE_LARGE},
    {BEHEMOTH2, "mcEnemyBehemoth02", GENBEHEMOTH, SIZE_LARGE},
    {BEHEMOTH6, "mcEnemyBehemoth03", GENBEHEMOTH, SIZE_LARGE},
    {EARTHGOLEM1, "mcEnemyEarthGolem", GENGOLEM, SIZE_LARGE},
    {DJINN1, "mcEnemyDjinn01", GENGOLEM, SIZE_LARGE},
    {EARTHGOLEMMINION, "mcEnemyEarthGolem02", GENGOLEM, SIZE_LARGE},
    {WINDGOLEM1, "mcEnemyWindGolem01", GENGOLEM, SIZE_LARGE},
    {EARTHGOLEM2, "mcEnemyEarthGolem02", GENGOLEM, SIZE_LARGE},
    {FIREGOLEM1, "mcEnemyDjinn02", GENGOLEM, SIZE_LARGE},
    {WINDGOLEM2, "mcEnemyWindGolem02", GENGOLEM, SIZE_LARGE},
    {WATERELEM, "mcEnemyIceGolem01", GENGOLEM, SIZE_LARGE},
    {ICEGOLEM6, "mcEnemyIceGolem2", GENGOLEM, SIZE_LARGE},
    {STALKER1, "mcEnemyStalker", GENSTALKER},
    {STALKER6, "mcEnemyStalker03", GENSTALKER},
    {STALKER62, "mcEnemyStalker04", GENSTALKER},
    {SPHYNX1, "mcEnemySphynx01", GENSPHYNX, SIZE_LARGE},
    {SPHYNX2, "mcEnemySphynx02", GENSPHYNX, SIZE_LARGE},
    {SNAKE1, "mcEnemySnake01", GENSNAKE},
    {SNAKE2, "mcEnemySnake02", GENSNAKE},
    {SNAKE6, "mcEnemySnake03", GENSNAKE},
    {SMALLSPIDER1, "mcEnemySmallSpider01", GENSMALLSPIDER},
    {SMALLSPIDER2, "mcEnemySmallSpider02", GENSMALLSPIDER},
    {SMALLSPIDER6, "mcEnemySmallSpider03", GENSMALLSPIDER},
    {SPIDER1, "mcEnemySpider01", GENSPIDER},
    {SPIDER2, "mcEnemySpider03", GENSPIDER},
    {SPIDER6, "mcEnemySpider02", GENSPIDER},
    {WAREWOLF1, "mcEnemyWolf03", GENWOLF, SIZE_LARGE},
    {WAREWOLF2, "mcEnemyWolf02", GENWOLF, SIZE_LARGE},
    {WAREWOLF3, "mcEnemyWolf01", GENWOLF, SIZE_LARGE},
    {SUCUBUS, "mcEnemySuccubus01", GENHARPY},
    {HARPY1, "mcEnemyHarpy01", GENHARPY},
    {SUCUBUS2, "mcEnemySuccubus02", GENHARPY},
    {HARPY2, "mcEnemyHarpy02", GENHARPY},
    {HARPY6, "mcEnemyHarpy03", GENHARPY},
    {SUCCUBUS6, "mcEnemySuccubus03", GENHARPY},
    {GIANTWORM1, "mcEnemyWorm01", GENWORM, SIZE_LARGE},
    {GIANTWORM2, "mcEnemyWorm02", GENWORM, SIZE_LARGE},
    {SCORPION1, "mcEnemyScorpion", GENSCORPION},
    {SCORPION2, "mcEnemyScorpion02", GENSCORPION},
    {SCORPION6, "mcEnemyScorpion03", GENSCORPION},
    {CTHIEF1, "mcEnemyThief", GENTHIEF},
    {CTHIEF2, "mcEnemyThief02", GENTHIEF},
    {THIEF6, "mcEnemyThief03", GENTHIEF},
    {VULTURE1, "mcEnemyVulture01", GENVULTURE},
    {VULTURE2, "mcEnemyVulture02", GENVULTURE},
    {EX_VULTURE, "mcEnemyExVulture", GENVULTURE},
    {DEMON1, "mcEnemyMinotor01", GENMINOTOR, SIZE_LARGE},
    {MINOTOR1, "mcEnemyMinotor02", GENMINOTOR, SIZE_LARGE},
    {MINOTOR2, "mcEnemyMinotor03", GENMINOTOR, SIZE_LARGE},
    {MINOTOR6, "mcEnemyMinotor04", GENMINOTOR, SIZE_LARGE},
    {RAPTOR1, "mcEnemyBoar01", GENRAPTOR},
    {RAPTOR2, "mcEnemyBoar02", GENRAPTOR},
    {EX_BOAR, "mcEnemyExPig", GENRAPTOR},
    {SASQUASH1, "mcEnemySasquash01", GENSASQUASH, SIZE_LARGE},
    {SASQUASH2, "mcEnemySasquash02", GENSASQUASH, SIZE_LARGE},
    {EX_SASQUASH, "mcEnemyExSasquash", GENSASQUASH, SIZE_LARGE},
    {SAMURAI1, "mcEnemySamurai04", GENSAMURAI, SIZE_LARGE},
    {SAMURAI2, "mcEnemySamurai02", GENSAMURAI, SIZE_LARGE},
    {SAMURAI6, "mcEnemySamurai03", GENSAMURAI, SIZE_LARGE},
    {SAMURAI62, "mcEnemySamurai01", GENSAMURAI, SIZE_LARGE},
};

// Ids that get a clip but no gait. Several may use one clip, as KINGSLIME and KINGSLIMEX do, yet
// each needs a row of its own, or it falls back to a default clip.
constexpr BossRow bosses[] = {
    {BEHEMOTHKING, "mcEnemyBehemothKing01"}, {KINGSLIME, "mcEnemyKingslime"}, {KINGSLIMEX, "mcEnemyKingslime"},
    {ROCK01, "mcEnemyRockBoulder"}, {WEAKDARGON, "mcEnemyWeakDargon"}, {ORCKING, "mcEnemyOrcking"},
    {FROGKING, "mcEnemyFrogKing"}, {FROGKINGX, "mcEnemyFrogKing"}, {CRABKING, "mcEnemyCrabking"},
    {CRABKINGX, "mcEnemyCrabking"}, {BOP01, "mcEnemyBop"}, {BOP02, "mcEnemyBop"}, {CHAR_A, "mcEnemyA"},
    {CRIDERKING, "mcEnemyRiderBoss"}, {G, "mcEnemyRiderBoss"}, {THIEFKING, "mcEnemyThiefKing"},
    {MALLOC, "mcEnemyMalloc"}, {BATKING, "mcEnemyBatking"}, {BATKINGX, "mcEnemyBatking"},
    {MUMMYKING, "mcEnemyMummyKing"}, {MUMMYKINGX, "mcEnemyMummyKing"}, {ZOMBIEKING, "mcEnemyZombieKing"},
    {ZOMBIEKINGX, "mcEnemyZombieKing"}, {LOTUSKING, "mcEnemyLotus01"}, {SNAKEQUEEN, "mcEnemySnakeQueen"},
    {EARTHELEM, "mcEnemyPlaceholder"}, {SPIDERKING, "mcEnemySpiderKing"}, {SPIDERKINGX, "mcEnemySpiderKing"},
    {SKELETONKING, "mcEnemySkeletonKing"}, {SKELETONKINGX, "mcEnemySkeletonKing"}, {QUEENSLIME, "mcEnemyQueenSlime"},
    {QUEENSLIMEX, "mcEnemyQueenSlime"}, {ROCK02, "mcEnemyRock"}, {ENEMYDEZEDA, "mcEnemyDezeda"}, {RITA, "mcEnemyRita"},
    {RITA2, "mcEnemyRita"}, {BIRDKING, "mcEnemyBirdKing"}, {BIRDKINGX, "mcEnemyBirdKing"},
    {DJINNKING, "mcEnemyDjinnKing"}, {DJINNKINGX, "mcEnemyDjinnKing"}, {WORMKING, "mcEnemyWormKing"},
    {WORMKINGX, "mcEnemyWormKing"}, {DARGON_01, "mcEnemyDargonKing"}, {FINAL_01, "mcEnemyDargonKing"},
    {YETIKING, "mcEnemyYetiKing"}, {YETIKINGX, "mcEnemyYetiKing"}, {SAMURAIKING, "mcEnemySamuraiKing"},
    {SAMURAIKINGX, "mcEnemySamuraiKing"}, {WOLFKING, "mcEnemyWolfKing"}, {WOLFKINGX, "mcEnemyWolfKing"},
    {WATERTITAN, "mcEnemyWaterTitan"}, {FURY, "mcEnemyFury"}, {BUNCH, "mcEnemyBunch"}, {BAHUMOT, "mcEnemyBahumot"},
    {KOOHII, "mcEnemyKoohii"}, {EX_KOOHII1, "mcEnemyKoohii"}, {EX_KOOHII2, "mcEnemyKoohii"},
    {EX_KOOHII3, "mcEnemyKoohii"}, {EX_KOOHII4, "mcEnemyKoohii"}, {CALLOC, "mcEnemyCalloc"},
    {MECHASLIME, "mcEnemyMechaslime"}, {CHIMERAGOD, "mcEnemyChimeragod"}, {CHIMERAGOD2, "mcEnemyChimeragod"},
    {MARINKING, "mcEnemyMarinking"}, {MARIN, "mcEnemyMarinking"}, {MEDIMARIN, "mcEnemyMarinking"},
    {SERAPH, "mcEnemySeraph"}, {EX_BOSS_ORC1, "mcEnemyExOrcBoss"}, {EX_BOSS_ORCMINION, "mcEnemyExOrcBoss"},
    {EX_BOSS_ORC2, "mcEnemyExOrcBoss2"}, {EX_BOSS_HYBRID, "mcEnemyExBossBarrens"}, {EX_BOSS_RITA, "mcEnemyExZ"},
    {EX_BOSS_Z, "mcEnemyExZ"}, {EX_BOSS_Z2, "mcEnemyExZ"}, {EX_BOSS_Z2_2, "mcEnemyExZ"},
};
// clang-format on

} // namespace

// An unknown id does not fail but gets a still figure of boss size. SLIME2 gives mcEnemyFireSlime,
// the side for SIZE_NORMAL and the gait {2, 3, 200, 60, 90, 30, false, 150}; KINGSLIME gives
// mcEnemyKingslime, the side for SIZE_BOSS and a gait of zeros that does not move.
Walker getWalker(int id) {
    if (const RoamerRow* row = findRow(roamers, id)) {
        // A copy, so the change on the next line stays with this enemy and does not touch the
        // family's row.
        Gait gait = findRow(gaits, row->family)->gait;
        // `fierce` can add aggression but not take it away: false leaves an aggressive family as
        // it is. Peaceful families have an aggroDistance in their rows too, so a fierce member
        // does not end up with 0.
        gait.aggressive = gait.aggressive || row->fierce;
        return {row->clip, sideOf(row->size), gait};
    }
    // Ids from NORM1_1 on are taken for the arena's, so an ordinary enemy numbered above it would
    // get mcEnemyArena unless a table lists it. Naming only `moving` leaves the rest of the gait
    // at its defaults: speeds, distances and delays of 0, and not aggressive.
    Walker boss{id >= NORM1_1 ? "mcEnemyArena" : "mcEnemyPlaceholder", sideOf(SIZE_BOSS), {.moving = false}};
    // Only the clip is replaced; side and stillness hold for listed and unlisted ids alike.
    if (const BossRow* row = findRow(bosses, id))
        boss.clip = row->clip;
    return boss;
}

} // namespace DB_Enemy
