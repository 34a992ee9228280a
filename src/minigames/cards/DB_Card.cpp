/*
 * Turns a compact table into finished cards. A row gives a code for the strength and a build for
 * how that strength is split, and getCard() works out attack, defence and tier from them on each
 * request, so no finished card is stored. The families are shared builds, and changing one changes
 * every card whose row uses it. CARD_HIRO stands outside the table because its numbers follow no
 * code, so the lookups and lists have to name it separately.
 */
#include "minigames/cards/DB_Card.h"

#include "core/Id_List.h"
#include "core/ObjectIds.h"
#include "enemies/EnemyIds.h"
#include "units/DB_Hero.h"
#include "units/ElementIds.h"

namespace DB_Card {

namespace {

using enum DB_Enemy::Id;
using DB_Element::EARTH, DB_Element::FIRE, DB_Element::WATER, DB_Element::WIND;

/// How a card spends its points.
struct Build {
    /// The share that goes to attack.
    double ratio;
    // Card_Duel doubles a card's value while its element equals its side's field, so this decides
    // where the card is strong, not how its points are split. An attack of 4 counts as 8 on the
    // matching field.
    int element;

    // Keeps the ratio and swaps the element in a new Build, leaving the family untouched.
    // GENSLIME.as(FIRE) is {0.4, FIRE}, and it still follows a later change of the slimes' ratio.
    constexpr Build as(int otherElement) const { return {ratio, otherElement}; }
};

// The families.
constexpr Build GENSLIME = {0.4, EARTH};
// CARD_GIANTWORM1 has code 23 and so 15 points: 15 * 0.3 is 4.5, which gives attack 4 and defence
// 11.
constexpr Build GENWORM = {0.3, EARTH};
// An even split still favours defence when the points are odd. CARD_GOBLIN1 gets 5 and 5 from 10
// points, but CARD_GOBLIN3 gets attack 9 and defence 10 from 19.
constexpr Build GENGOBLIN = {0.5, WATER};
// CARD_BAT2 has 13 points, of which 9.1 is cut to attack 9, leaving defence 4.
constexpr Build GENBAT = {0.7, WIND};
// The djinns use this build too: CARD_DJINN1 switches it to FIRE, while CARD_DJINNKING keeps
// EARTH. A new ratio here therefore changes them along with the golems, except CARD_WINDGOLEM2,
// which has its own numbers.
constexpr Build GENGOLEM = {0.5, EARTH};
constexpr Build GENSMALLBIRD = {0.6, WIND};
// The same numbers as GENSMALLBIRD, but a separate constant, so either can be tuned without
// touching the other. CARD_CHIMERA1 follows this one as well.
constexpr Build GENBIRD = {0.6, WIND};
constexpr Build GENFLY = {0.4, WIND};
constexpr Build GENWISP = {0.3, FIRE};
constexpr Build GENCAT = {0.5, WIND};
constexpr Build GENIMP = {0.5, FIRE};
constexpr Build GENVULTURE = {0.7, WIND};
// Shared by the dogs, CARD_HYENA1, CARD_CERB2 and CARD_CERB6. CARD_EX_DOG takes the ratio but
// switches the element to EARTH.
constexpr Build GENDOG = {0.7, FIRE};
constexpr Build GENHARPY = {0.6, WIND};
// CARD_THIEFKING does not follow this family; its row spells out a ratio of 0.75.
constexpr Build GENTHIEF = {0.6, FIRE};
// Nearly all attack: CARD_SAMURAI1 turns its 21 points into attack 16 and defence 5, so it is
// worth far less in a round in which its side defends.
constexpr Build GENSAMURAI = {0.8, WIND};
constexpr Build GENSUC = {0.5, FIRE};
// CARD_WAREWOLF3 has the same ratio written out in its own row instead of using as(), so a change
// here does not reach it.
constexpr Build GENWOLF = {0.4, WIND};
constexpr Build GENSNAKE = {0.6, FIRE};
constexpr Build GENFROG = {0.7, WATER};
constexpr Build GENBEHEMOTH = {0.7, FIRE};
// The reverse of an attacker: CARD_CRAB2 has 16 points, of which 3.2 is cut to attack 3, leaving
// defence 13.
constexpr Build GENCRAB = {0.2, WATER};
constexpr Build GENSPHYNX = {0.4, FIRE};
constexpr Build GENSTALKER = {0.3, WATER};
// Also the build of CARD_DEMON1, whose 18 points become attack 10 and defence 8. CARD_MINOTOR2 has
// a build of its own in its row.
constexpr Build GENMINOTOR = {0.6, FIRE};
constexpr Build GENSKELETON = {0.6, WATER};
constexpr Build GENGNOLL = {0.4, EARTH};
constexpr Build GENSKELETONARCHER = {0.8, WATER};
constexpr Build GENENT = {0.6, EARTH};
constexpr Build GENSKELETONARMOR = {0.3, WATER};
// CARD_LOTUS1 uses this build, but CARD_LOTUSKING has its own ratio of 0.4.
constexpr Build GENPLANT = {0.3, EARTH};
constexpr Build GENTURTLE = {0.2, WATER};
constexpr Build GENSCORPION = {0.7, EARTH};
constexpr Build GENSPIDER = {0.4, EARTH};
// CARD_MUMMY1 borrows the ratio with the element FIRE, whereas CARD_MUMMYKING is written out as
// {0.3, EARTH}.
constexpr Build GENZOMBIE = {0.5, EARTH};
// CARD_EX_BOAR shares this with CARD_RAPTOR1. CARD_RAPTOR2 does not: its row holds {0.7, EARTH},
// which makes it an attacker.
constexpr Build GENRAPTOR = {0.3, EARTH};
constexpr Build GENSASQUASH = {0.6, EARTH};
constexpr Build GENORC = {0.7, EARTH};

// A row fills in exactly one source for what it shows: an enemy, a hero, or a fixed name. The
// defaults of -1 mean none, so a row only writes the fields it needs.
struct CardRow {
    int id;
    /// The tier, then the step within it.
    int code;
    // Holds a copy of the family's numbers, or a pair written out in the row for a card that
    // follows no family.
    Build build;
    // A card shows an enemy, or else the portrait of a hero or of someone with a fixed name.
    int enemy = -1;
    // A hero's row has no name, because build() asks DB_Hero for it whenever the card is made. It
    // still has to give a portrait.
    int hero = -1;
    std::string_view name{};
    // Set in the rows of heroes and of fixed names, and left out in those of enemies.
    std::string_view portrait{};
};

// clang-format off
constexpr CardRow cards[] = {
    // Tier 1
    {.id = CARD_SLIME1, .code = 11, .build = GENSLIME, .enemy = SLIME1},
    {.id = CARD_GOBLIN1, .code = 11, .build = GENGOBLIN, .enemy = GOBLIN1},
    {.id = CARD_ENT1, .code = 11, .build = GENENT, .enemy = ENT1},
    {.id = CARD_BAT1, .code = 11, .build = GENBAT, .enemy = BAT1},
    {.id = CARD_WISP1, .code = 11, .build = GENWISP, .enemy = WISP1},
    {.id = CARD_CRAB1, .code = 11, .build = GENCRAB, .enemy = CRAB1},
    {.id = CARD_FROG1, .code = 11, .build = GENFROG, .enemy = FROG1},
    {.id = CARD_DOG1, .code = 11, .build = GENDOG, .enemy = DOG1},
    {.id = CARD_SMALLBIRD1, .code = 11, .build = GENSMALLBIRD, .enemy = SMALLBIRD1},
    {.id = CARD_ZOMBIE1, .code = 12, .build = GENZOMBIE, .enemy = ZOMBIE1},
    {.id = CARD_CAT1, .code = 12, .build = GENCAT, .enemy = CAT1},
    {.id = CARD_BUTTERFLY1, .code = 12, .build = GENFLY, .enemy = BUTTERFLY1},
    {.id = CARD_PLANT1, .code = 12, .build = GENPLANT, .enemy = PLANT1},
    {.id = CARD_SKELETONARMOR1, .code = 13, .build = GENSKELETONARMOR, .enemy = SKELETONARMOR1},
    {.id = CARD_TURTLE1, .code = 13, .build = GENTURTLE, .enemy = TURTLE1},
    {.id = CARD_ORC1, .code = 13, .build = GENORC, .enemy = ORC1},
    {.id = CARD_BEHEMOTH1, .code = 13, .build = GENBEHEMOTH, .enemy = BEHEMOTH1},
    {.id = CARD_EARTHGOLEM1, .code = 13, .build = GENGOLEM, .enemy = EARTHGOLEM1},

    // Tier 2
    {.id = CARD_SLIME2, .code = 21, .build = GENSLIME.as(FIRE), .enemy = SLIME2},
    {.id = CARD_HYENA1, .code = 21, .build = GENDOG, .enemy = HYENA1},
    {.id = CARD_STALKER1, .code = 21, .build = GENSTALKER, .enemy = STALKER1},
    {.id = CARD_BAT2, .code = 21, .build = GENBAT, .enemy = BAT2},
    {.id = CARD_WISP2, .code = 21, .build = GENWISP, .enemy = WISP2},
    {.id = CARD_SCORPION1, .code = 22, .build = GENSCORPION, .enemy = SCORPION1},
    {.id = CARD_CTHIEF1, .code = 22, .build = GENTHIEF, .enemy = CTHIEF1},
    {.id = CARD_BIRD1, .code = 22, .build = GENBIRD, .enemy = BIRD1},
    {.id = CARD_SKELETON1, .code = 22, .build = GENSKELETON, .enemy = SKELETON1},
    {.id = CARD_SKELETONARCHER1, .code = 22, .build = GENSKELETONARCHER, .enemy = SKELETONARCHER1},
    {.id = CARD_VULTURE1, .code = 22, .build = GENVULTURE, .enemy = VULTURE1},
    {.id = CARD_ZOMBIE2, .code = 22, .build = GENZOMBIE, .enemy = ZOMBIE2},
    {.id = CARD_MUMMY1, .code = 22, .build = GENZOMBIE.as(FIRE), .enemy = MUMMY1},
    {.id = CARD_SNAKE1, .code = 22, .build = GENSNAKE, .enemy = SNAKE1},
    {.id = CARD_GIANTWORM1, .code = 23, .build = GENWORM, .enemy = GIANTWORM1},
    {.id = CARD_SPHYNX1, .code = 23, .build = GENSPHYNX, .enemy = SPHYNX1},
    {.id = CARD_SKELETONARMOR2, .code = 23, .build = GENSKELETONARMOR, .enemy = SKELETONARMOR2},
    {.id = CARD_DJINN1, .code = 23, .build = GENGOLEM.as(FIRE), .enemy = DJINN1},

    // Tier 3
    {.id = CARD_GOBLIN2, .code = 31, .build = GENGOBLIN, .enemy = GOBLIN2},
    {.id = CARD_ENT2, .code = 31, .build = GENENT, .enemy = ENT2},
    {.id = CARD_CRAB2, .code = 31, .build = GENCRAB, .enemy = CRAB2},
    {.id = CARD_FROG2, .code = 31, .build = GENFROG, .enemy = FROG2},
    {.id = CARD_DOG2, .code = 31, .build = GENDOG, .enemy = DOG2},
    {.id = CARD_IMP1, .code = 31, .build = GENIMP, .enemy = IMP1},
    {.id = CARD_SPIDER1, .code = 32, .build = GENSPIDER, .enemy = SPIDER1},
    {.id = CARD_BUTTERFLY2, .code = 32, .build = GENFLY, .enemy = BUTTERFLY2},
    {.id = CARD_SNAKE2, .code = 32, .build = GENSNAKE, .enemy = SNAKE2},
    {.id = CARD_LOTUS1, .code = 32, .build = GENPLANT, .enemy = LOTUS1},
    {.id = CARD_SKELETON2, .code = 32, .build = GENSKELETON, .enemy = SKELETON2},
    {.id = CARD_SKELETONARCHER2, .code = 32, .build = GENSKELETONARCHER, .enemy = SKELETONARCHER2},
    {.id = CARD_SUCUBUS, .code = 32, .build = GENSUC, .enemy = SUCUBUS},
    {.id = CARD_TURTLE2, .code = 33, .build = GENTURTLE, .enemy = TURTLE2},
    {.id = CARD_ORC2, .code = 33, .build = GENORC, .enemy = ORC2},
    {.id = CARD_WAREWOLF1, .code = 33, .build = GENWOLF, .enemy = WAREWOLF1},
    {.id = CARD_SKELETONARMOR3, .code = 33, .build = GENSKELETONARMOR, .enemy = SKELETONARMOR3},
    {.id = CARD_DEMON1, .code = 33, .build = GENMINOTOR, .enemy = DEMON1},

    // Tier 4
    {.id = CARD_GNOLL1, .code = 41, .build = GENGNOLL, .enemy = GNOLL1},
    {.id = CARD_SMALLBIRD2, .code = 41, .build = GENSMALLBIRD, .enemy = SMALLBIRD2},
    {.id = CARD_SLIME3, .code = 41, .build = GENSLIME.as(WIND), .enemy = SLIME3},
    {.id = CARD_CTHIEF2, .code = 41, .build = GENTHIEF, .enemy = CTHIEF2},
    {.id = CARD_IMP2, .code = 41, .build = GENIMP, .enemy = IMP2},
    {.id = CARD_WISP3, .code = 41, .build = GENWISP, .enemy = WISP3},
    {.id = CARD_SLIME4, .code = 41, .build = GENSLIME.as(WATER), .enemy = SLIME4},
    {.id = CARD_GNOLL2, .code = 41, .build = GENGNOLL.as(WATER), .enemy = GNOLL2},
    {.id = CARD_BAT3, .code = 41, .build = GENBAT.as(WATER), .enemy = BAT3},
    {.id = CARD_GOBLIN3, .code = 41, .build = GENGOBLIN, .enemy = GOBLIN3},
    {.id = CARD_SMALLBIRD3, .code = 41, .build = GENSMALLBIRD, .enemy = SMALLBIRD3},
    {.id = CARD_PLANT2, .code = 42, .build = GENPLANT, .enemy = PLANT2},
    {.id = CARD_BUTTERFLY3, .code = 42, .build = GENFLY, .enemy = BUTTERFLY3},
    {.id = CARD_RAPTOR1, .code = 42, .build = GENRAPTOR, .enemy = RAPTOR1},
    {.id = CARD_CHIMERA1, .code = 42, .build = GENBIRD, .enemy = CHIMERA1},
    {.id = CARD_HARPY1, .code = 42, .build = GENHARPY, .enemy = HARPY1},
    {.id = CARD_SCORPION2, .code = 42, .build = GENSCORPION, .enemy = SCORPION2},
    {.id = CARD_BIRD2, .code = 42, .build = GENBIRD, .enemy = BIRD2},
    {.id = CARD_VULTURE2, .code = 42, .build = GENVULTURE, .enemy = VULTURE2},
    {.id = CARD_CERB2, .code = 42, .build = GENDOG, .enemy = CERB2},
    {.id = CARD_SUCUBUS2, .code = 42, .build = GENSUC, .enemy = SUCUBUS2},
    {.id = CARD_HARPY2, .code = 42, .build = GENHARPY.as(WATER), .enemy = HARPY2},
    {.id = CARD_CHIMERA2, .code = 42, .build = {0.7, WATER}, .enemy = CHIMERA2},
    {.id = CARD_SPIDER2, .code = 42, .build = GENSPIDER.as(WATER), .enemy = SPIDER2},
    {.id = CARD_BIRD4, .code = 42, .build = GENBIRD.as(WATER), .enemy = BIRD4},
    {.id = CARD_RAPTOR2, .code = 42, .build = {0.7, EARTH}, .enemy = RAPTOR2},
    {.id = CARD_SASQUASH1, .code = 43, .build = GENSASQUASH, .enemy = SASQUASH1},
    {.id = CARD_SAMURAI1, .code = 43, .build = GENSAMURAI, .enemy = SAMURAI1},
    {.id = CARD_GIANTWORM2, .code = 43, .build = GENWORM, .enemy = GIANTWORM2},
    {.id = CARD_WINDGOLEM1, .code = 43, .build = GENGOLEM.as(WIND), .enemy = WINDGOLEM1},
    {.id = CARD_WAREWOLF2, .code = 43, .build = GENWOLF, .enemy = WAREWOLF2},
    {.id = CARD_MINOTOR1, .code = 43, .build = GENMINOTOR, .enemy = MINOTOR1},
    {.id = CARD_BEHEMOTH2, .code = 43, .build = GENBEHEMOTH, .enemy = BEHEMOTH2},
    {.id = CARD_EARTHGOLEM2, .code = 43, .build = GENGOLEM, .enemy = EARTHGOLEM2},
    {.id = CARD_FIREGOLEM1, .code = 43, .build = GENGOLEM.as(FIRE), .enemy = FIREGOLEM1},
    {.id = CARD_SASQUASH2, .code = 43, .build = GENSASQUASH.as(WATER), .enemy = SASQUASH2},
    {.id = CARD_WAREWOLF3, .code = 43, .build = {0.4, FIRE}, .enemy = WAREWOLF3},
    {.id = CARD_SAMURAI2, .code = 43, .build = GENSAMURAI.as(WATER), .enemy = SAMURAI2},
    {.id = CARD_MINOTOR2, .code = 43, .build = {0.7, WATER}, .enemy = MINOTOR2},
    {.id = CARD_SPHYNX2, .code = 43, .build = GENSPHYNX, .enemy = SPHYNX2},
    {.id = CARD_WINDGOLEM2, .code = 43, .build = {0.6, WIND}, .enemy = WINDGOLEM2},
    {.id = CARD_WATERELEM, .code = 43, .build = GENGOLEM.as(WATER), .enemy = WATERELEM},

    // Tier 5
    {.id = CARD_CRAB6, .code = 51, .build = GENCRAB, .enemy = CRAB6},
    {.id = CARD_FROG6, .code = 51, .build = GENFROG, .enemy = FROG6},
    {.id = CARD_STALKER6, .code = 51, .build = GENSTALKER, .enemy = STALKER6},
    {.id = CARD_THIEF6, .code = 51, .build = GENTHIEF, .enemy = THIEF6},
    {.id = CARD_ENT6, .code = 51, .build = GENENT, .enemy = ENT6},
    {.id = CARD_GNOLL6, .code = 51, .build = GENGNOLL, .enemy = GNOLL6},
    {.id = CARD_WISP6, .code = 51, .build = GENWISP, .enemy = WISP6},
    {.id = CARD_IMP6, .code = 51, .build = GENIMP, .enemy = IMP6},
    {.id = CARD_EX_BAT, .code = 51, .build = GENBAT, .enemy = EX_BAT},
    {.id = CARD_SKELETON6, .code = 52, .build = GENSKELETON, .enemy = SKELETON6},
    {.id = CARD_SPIDER6, .code = 52, .build = GENSPIDER, .enemy = SPIDER6},
    {.id = CARD_SNAKE6, .code = 52, .build = GENSNAKE, .enemy = SNAKE6},
    {.id = CARD_HARPY6, .code = 52, .build = GENHARPY, .enemy = HARPY6},
    {.id = CARD_SCORPION6, .code = 52, .build = GENSCORPION, .enemy = SCORPION6},
    {.id = CARD_BIRD6, .code = 52, .build = GENBIRD, .enemy = BIRD6},
    {.id = CARD_CERB6, .code = 52, .build = GENDOG, .enemy = CERB6},
    {.id = CARD_STALKER62, .code = 52, .build = GENSTALKER.as(EARTH), .enemy = STALKER62},
    {.id = CARD_SUCCUBUS6, .code = 52, .build = GENSUC, .enemy = SUCCUBUS6},
    {.id = CARD_EX_BIRD, .code = 52, .build = GENBIRD.as(EARTH), .enemy = EX_BIRD},
    {.id = CARD_EX_VULTURE, .code = 52, .build = GENVULTURE, .enemy = EX_VULTURE},
    {.id = CARD_EX_DOG, .code = 52, .build = GENDOG.as(EARTH), .enemy = EX_DOG},
    {.id = CARD_EX_BOAR, .code = 52, .build = GENRAPTOR, .enemy = EX_BOAR},
    {.id = CARD_TURTLE6, .code = 53, .build = GENTURTLE, .enemy = TURTLE6},
    {.id = CARD_ORC6, .code = 53, .build = GENORC, .enemy = ORC6},
    {.id = CARD_SAMURAI6, .code = 53, .build = GENSAMURAI, .enemy = SAMURAI6},
    {.id = CARD_ICEGOLEM6, .code = 53, .build = GENGOLEM.as(WATER), .enemy = ICEGOLEM6},
    {.id = CARD_BEHEMOTH6, .code = 53, .build = GENBEHEMOTH, .enemy = BEHEMOTH6},
    {.id = CARD_SAMURAI62, .code = 53, .build = GENSAMURAI.as(FIRE), .enemy = SAMURAI62},
    {.id = CARD_MINOTOR6, .code = 53, .build = GENMINOTOR, .enemy = MINOTOR6},
    {.id = CARD_EX_ORC, .code = 53, .build = GENORC.as(FIRE), .enemy = EX_ORC},
    {.id = CARD_EX_SASQUASH, .code = 53, .build = GENSASQUASH, .enemy = EX_SASQUASH},
    {.id = CARD_EX_SKELETONARMOR, .code = 53, .build = GENSKELETONARMOR, .enemy = EX_SKELETONARMOR},

    // Tier 6
    {.id = CARD_KINGSLIME, .code = 61, .build = GENSLIME.as(FIRE), .enemy = KINGSLIME},
    {.id = CARD_FROGKING, .code = 61, .build = GENFROG, .enemy = FROGKING},
    {.id = CARD_CRABKING, .code = 61, .build = GENCRAB, .enemy = CRABKING},
    {.id = CARD_BATKING, .code = 61, .build = GENBAT, .enemy = BATKING},
    {.id = CARD_MUMMYKING, .code = 61, .build = {0.3, EARTH}, .enemy = MUMMYKING},
    {.id = CARD_ZOMBIEKING, .code = 61, .build = GENZOMBIE, .enemy = ZOMBIEKING},
    {.id = CARD_MARIN, .code = 61, .build = {0.65, FIRE}, .enemy = MARIN},
    {.id = CARD_MEDIMARIN, .code = 61, .build = {0.25, WATER}, .enemy = MEDIMARIN},
    {.id = CARD_THIEFKING, .code = 61, .build = {0.75, FIRE}, .enemy = THIEFKING},
    {.id = CARD_LOTUSKING, .code = 61, .build = {0.4, EARTH}, .enemy = LOTUSKING},
    {.id = CARD_EX_BOSS_ORC2, .code = 61, .build = {0.35, EARTH}, .enemy = EX_BOSS_ORC2},
    {.id = CARD_EX_BOSS_HYBRID, .code = 61, .build = {0.65, FIRE}, .enemy = EX_BOSS_HYBRID},
    {.id = CARD_SPIDERKING, .code = 62, .build = GENSPIDER, .enemy = SPIDERKING},
    {.id = CARD_SKELETONKING, .code = 62, .build = GENSKELETON, .enemy = SKELETONKING},
    {.id = CARD_QUEENSLIME, .code = 62, .build = GENSLIME, .enemy = QUEENSLIME},
    {.id = CARD_BIRDKING, .code = 62, .build = GENBIRD, .enemy = BIRDKING},
    {.id = CARD_DJINNKING, .code = 62, .build = GENGOLEM, .enemy = DJINNKING},
    {.id = CARD_WORMKING, .code = 62, .build = GENWORM, .enemy = WORMKING},
    {.id = CARD_YETIKING, .code = 62, .build = GENSASQUASH, .enemy = YETIKING},
    {.id = CARD_SAMURAIKING, .code = 62, .build = GENSAMURAI, .enemy = SAMURAIKING},
    {.id = CARD_WOLFKING, .code = 62, .build = GENWOLF, .enemy = WOLFKING},
    {.id = CARD_CALLOC, .code = 62, .build = {0.75, FIRE}, .enemy = CALLOC},
    {.id = CARD_MECHASLIME, .code = 62, .build = {0.35, WIND}, .enemy = MECHASLIME},
    {.id = CARD_CHIMERAGOD, .code = 63, .build = {0.45, EARTH}, .enemy = CHIMERAGOD},
    {.id = CARD_MARINKING, .code = 63, .build = {0.8, FIRE}, .enemy = MARINKING},
    {.id = CARD_G, .code = 64, .build = {0.8, WIND}, .enemy = G},
    {.id = CARD_FURY, .code = 64, .build = {0.35, WIND}, .enemy = FURY},
    {.id = CARD_BUNCH, .code = 64, .build = {0.65, EARTH}, .enemy = BUNCH},
    {.id = CARD_ROCK, .code = 64, .build = {0.3, EARTH}, .name = "Rock", .portrait = "sprCardRock"},
    {.id = CARD_BOP, .code = 64, .build = {0.7, FIRE}, .name = "Bop", .portrait = "sprCardBop"},
    {.id = CARD_SNAKEQUEEN, .code = 64, .build = {0.65, WATER}, .name = "Sylandra", .portrait = "sprCardSnake"},
    {.id = CARD_BENGAL, .code = 64, .build = {0.35, EARTH}, .name = "Bengal", .portrait = "sprCardBengal"},
    {.id = CARD_GUIDE, .code = 64, .build = {0.4, WIND}, .name = "Guide", .portrait = "sprCardGuide"},
    {.id = CARD_SHERIFF, .code = 64, .build = {0.6, FIRE}, .name = "Sheriff", .portrait = "sprCardSheriff"},
    {.id = CARD_KING, .code = 64, .build = {0.45, WIND}, .name = "King", .portrait = "sprCardKing"},
    {.id = CARD_GIRL, .code = 64, .build = {0.65, WATER}, .name = "Aerie", .portrait = "sprCardGirl"},
    {.id = CARD_CARL, .code = 64, .build = {0.2, EARTH}, .name = "Carl", .portrait = "sprCardCarl"},
    {.id = CARD_ORCRACLE, .code = 64, .build = {0.7, EARTH}, .name = "Orcracle", .portrait = "sprCardOrcracle"},
    {.id = CARD_NINJA, .code = 64, .build = {0.75, WIND}, .name = "Ninja", .portrait = "sprCardNinja"},
    {.id = CARD_SERAPH, .code = 65, .build = {0.75, WIND}, .enemy = SERAPH},
    {.id = CARD_BAHUMOT, .code = 65, .build = {0.25, FIRE}, .enemy = BAHUMOT},
    {.id = CARD_RITA, .code = 65, .build = {0.8, WIND}, .name = "Rita", .portrait = "sprCardRita"},
    {.id = CARD_DARGONKING, .code = 65, .build = {0.3, WATER}, .name = "Dargon King", .portrait = "sprCardDargonKing"},
    {.id = CARD_Z, .code = 65, .build = {0.15, FIRE}, .name = "Z", .portrait = "sprCardZ"},
    {.id = CARD_KOOHII, .code = 65, .build = {0.9, WIND}, .name = "Koohii", .portrait = "sprCardKoohii"},
    {.id = CARD_MALLOC, .code = 65, .build = {0.7, FIRE}, .name = "Malloc", .portrait = "sprCardMalloc"},
    {.id = CARD_ORRORA, .code = 65, .build = {0.2, EARTH}, .name = "Orrora", .portrait = "sprCardOrrora"},
    {.id = CARD_LIRRA, .code = 65, .build = {0.45, WIND}, .name = "Namina", .portrait = "sprCardLirra"},
    {.id = CARD_KORAS, .code = 65, .build = {0.6, WATER}, .name = "Koras", .portrait = "sprCardKoras"},
    {.id = CARD_DEZEDA, .code = 66, .build = {0.4, WATER}, .name = "Dezeda", .portrait = "sprCardDezeda"},
    {.id = CARD_ZOZIZU, .code = 66, .build = {0.85, EARTH}, .name = "ZOZIZU", .portrait = "sprCardZozizu"},
    {.id = CARD_DODIR, .code = 66, .build = {0.35, WIND}, .name = "Dodir", .portrait = "sprCardDodir"},
    {.id = CARD_DUZERAZ, .code = 66, .build = {0.7, FIRE}, .name = "Duzeraz", .portrait = "sprCardDuzeraz"},
    {.id = CARD_KAZ, .code = 66, .build = {0.25, WATER}, .hero = DB_Hero::HERO4, .portrait = "sprCardKaz"},
    {.id = CARD_MARI, .code = 66, .build = {0.8, EARTH}, .hero = DB_Hero::HERO3, .portrait = "sprCardMari"},
    {.id = CARD_LINA, .code = 66, .build = {0.15, WIND}, .hero = DB_Hero::HERO2, .portrait = "sprCardLina"},
    {.id = CARD_D, .code = 66, .build = {0.95, FIRE}, .hero = DB_Hero::HERO1, .portrait = "sprCardD"},
};
// clang-format on

/// Attack plus defence: 10 at code 11, and one more with each step, of which a tier below the last has three.
constexpr int pointsOf(int code) {
    // Integer division splits the code: 43 is tier 4, step 3, so 10 + 9 + 2 = 21 points, and 51
    // follows with 22. A fourth step in a lower tier would tie with the first of the next one, as
    // 44 would also come to 22. The last tier has no such limit and runs up to code 66, worth 30.
    return 10 + 3 * (code / 10 - 1) + (code % 10 - 1);
}

// Works out the numbers and copies the rest from the row. The card is not finished when this
// returns: getCard() still has to run setupCard() and set the type, so cards should be made
// through getCard().
Game_Card build(const CardRow& row) {
    // Tested with >= 0 because -1 is the mark for no hero. In an enemy's row both hero and name
    // are left at their defaults, and the enemy is passed on through enID below.
    Game_Card card(row.hero >= 0 ? DB_Hero::getHeroNameID(row.hero) : std::string(row.name));
    const int points = pointsOf(row.code);
    card.invID = row.id;
    // The cast drops the fraction. For CARD_D, 30 * 0.95 is 28.5, which gives attack 28.
    card.atk = static_cast<int>(points * row.build.ratio);
    // Taken as the remainder instead of from a second ratio, so attack and defence always add up
    // to the points and the dropped fraction goes to defence. CARD_D is left with 2.
    card.def = points - card.atk;
    card.ele = row.build.element;
    card.tier = row.code / 10;
    card.enID = row.enemy;
    card.port = row.portrait;
    return card;
}

/// The Number One Card, in every sense.
Game_Card hiro() {
    Game_Card card("Hiro");
    card.invID = CARD_HIRO;
    // Two points in all, while the weakest row of the table has ten. No code could give this,
    // since pointsOf() starts at 10, so the card is filled in by hand. On an EARTH field it is
    // worth 2.
    card.atk = 1;
    card.def = 1;
    card.ele = EARTH;
    card.tier = T6;
    card.port = "sprCardHiro";
    return card;
}

} // namespace

bool isCard(int id) {
    // CARD_HIRO has no row, so findRow() alone would miss it.
    return id == CARD_HIRO || findRow(cards, id) != nullptr;
}

std::vector<int> allCards() {
    // The one card without a row has to be put in by hand, or the list would lack it.
    std::vector<int> ids = {CARD_HIRO};
    for (const CardRow& row : cards)
        ids.push_back(row.id);
    // The table is ordered by tier and step, not by id, and CARD_HIRO was put in front, so the
    // ascending order has to be made here.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A tier or step that no row has gives an empty list, so a caller that draws from the result must
// ask for one that exists. Tier 0 is no exception: Card_Hall::collection() treats 0 as all tiers
// before it would come here.
std::vector<int> cardsOfTier(int tier, std::optional<int> step) {
    std::vector<int> ids;
    // CARD_HIRO belongs to the last tier but has no step, so it is listed only when the whole tier
    // is asked for.
    if (tier == T6 && !step)
        ids.push_back(CARD_HIRO);
    // Without a step the tens of the code decide alone. With T4 and step 3, only rows with code 43
    // pass.
    for (const CardRow& row : cards)
        if (row.code / 10 == tier && (!step || row.code % 10 == *step))
            ids.push_back(row.id);
    std::sort(ids.begin(), ids.end());
    return ids;
}

Game_Card getCard(int id) {
    const CardRow* row = findRow(cards, id);
    // The table is tried first, then the card without a row. An unknown id ends in a default
    // Game_Card, so a caller always gets a card and must use isCard() to learn whether the id was
    // real.
    Game_Card card = row ? build(*row) : id == CARD_HIRO ? hiro() : Game_Card();
    // Runs after the fields are filled in, and for all three kinds of card, the empty one
    // included.
    card.setupCard();
    card.setType(DB_Object::tCARD);
    return card;
}

} // namespace DB_Card
