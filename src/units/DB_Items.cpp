/*
 * Turns an item id into a new Game_Item, using a large constant table for what an item is and
 * does, and a small one for the permanent stat gains. getItem applies the row, then sets the
 * object type, which is worked out from the id and is not a column of the table, and finally adds
 * the gains if the id has any. Rows share behaviour through preset functions, and getBombType uses
 * the preset to recognise a bomb and its strength. The tables are constant and no function here
 * keeps state between calls.
 */
#include "units/DB_Items.h"

#include "core/Id_List.h"
#include "core/ObjectIds.h"
#include "units/Item_Presets.h"
#include "units/SpellIds.h"

namespace DB_Items {
namespace {

namespace Element = DB_Element;
namespace Status = DB_StatusEffects;
using enum ActionRow::Lifts;
using enum Game_Spell::DamageType;
using enum Game_Spell::Occasion;
using enum Game_Spell::Scope;

// Takes its value from Game_Object, so the rows below follow if that changes. It stands in the
// price column but is a marker and not an amount of Gold. The pet, the stat gains, the key items
// and the mercenary coupons carry it.
constexpr int UNSELLABLE = Game_Object::UNSELLABLE;
/// How long the statuses of a rare fish last.
constexpr int FEAST = 2 * Status::AVG_DURATION;

// Unless its row or preset says otherwise, an item is used on one ally, anywhere, and takes a third of a turn.
// clang-format off
constexpr ActionRow items[] = {
    // Potions and revives
    {.id = HPOT1, .name = "Heal Potion I", .preset = cHPOT, .price = 50, .amount = 75, .icon = "iconPot01"},
    {.id = HPOT2, .name = "Heal Potion II", .preset = cHPOT, .price = 200, .amount = 200, .icon = "iconPot08"},
    {.id = HPOT3, .name = "Heal Potion III", .preset = cHPOT, .price = 500, .amount = 400, .icon = "iconPot04"},
    {.id = HPOT4, .name = "Heal Potion IV", .preset = cHPOT, .price = 1000, .amount = 700, .icon = "iconPot11"},
    {.id = HPOT5, .name = "Heal Potion V", .preset = cHPOT, .price = 2000, .amount = 100, .percentage = true,
     .icon = "iconPot14", .help = "Restores 100% of HP."},
    {.id = HAPOT1, .name = "Tonic I", .preset = cHAPOT, .price = 50, .amount = 50, .icon = "iconPot01"},
    {.id = HAPOT2, .name = "Tonic II", .preset = cHAPOT, .price = 200, .amount = 150, .icon = "iconPot08"},
    {.id = HAPOT3, .name = "Tonic III", .preset = cHAPOT, .price = 500, .amount = 300, .icon = "iconPot04"},
    {.id = HAPOT4, .name = "Tonic IV", .preset = cHAPOT, .price = 1000, .amount = 500, .icon = "iconPot11"},
    {.id = HAPOT5, .name = "Tonic V", .preset = cHAPOT, .price = 2000, .amount = 100, .percentage = true,
     .icon = "iconPot14", .help = "Restores 100% of HP."},
    {.id = MPOT1, .name = "Mana Potion I", .preset = cMPOT, .price = 100, .gainMP = 20, .icon = "iconPot02"},
    {.id = MPOT2, .name = "Mana Potion II", .preset = cMPOT, .price = 400, .gainMP = 50, .icon = "iconPot09"},
    {.id = MPOT3, .name = "Mana Potion III", .preset = cMPOT, .price = 1000, .gainMP = 200, .icon = "iconPot05"},
    {.id = MPOT4, .name = "Mana Potion IV", .preset = cMPOT, .price = 2000, .gainMP = 500, .icon = "iconPot12"},
    {.id = MPOT5, .name = "Mana Potion V", .preset = cMPOT, .price = 4000, .percentage = true, .gainMP = 100,
     .icon = "iconPot15", .help = "Restores 100% of MP."},
    {.id = HMPOT1, .name = "Elixir I", .preset = cHMPOT, .price = 500, .amount = 50, .icon = "iconPot03"},
    {.id = HMPOT2, .name = "Elixir II", .preset = cHMPOT, .price = 1000, .amount = 100, .icon = "iconPot06"},
    {.id = HMPOT3, .name = "Elixir Brew I", .preset = cHMPOT, .price = 2000, .amount = 50, .scope = scALLALLIES,
     .icon = "iconPot13", .help = "Restores 50% of HP and MP to all allies."},
    {.id = HMPOT4, .name = "Elixir Brew II", .preset = cHMPOT, .price = 10000, .amount = 100, .scope = scALLALLIES,
     .icon = "iconPot16", .help = "Restores 100% of HP and MP to all allies."},
    {.id = REVIVE1, .name = "Revive", .preset = cREVIVE, .price = 500, .amount = 25, .icon = "iconItemRaise"},
    {.id = REVIVE2, .name = "Full Revive", .preset = cREVIVE, .price = 1000, .amount = 100, .icon = "iconItemRaise"},

    // Cures
    {.id = REMEDY, .name = "Cure Potion", .price = 100, .lifts = NERFS, .icon = "iconPot07", .effect = "ef_cure",
     .under = "ef_Circle3", .help = "Removes all negative status."},
    {.id = PANACEA, .name = "Panacea", .price = 100, .scope = scALLALLIES, .lifts = NERFS, .icon = "iconPot07",
     .effect = "ef_cure", .under = "ef_Circle3", .spread = true, .help = "Cures all negative status on all allies."},

    // The pet and the summons
    {.id = SUMPET, .name = "Pet", .preset = cPET, .price = UNSELLABLE, .mult = 1, .scope = scALLENEMIES,
     .occasion = ocBATTLE, .icon = "iconWistle", .effect = PET_EFFECT, .help = "Summon your pet Slime."},
    {.id = BAHUMOT, .name = "RS Bahumot", .rank = 4, .scope = scALLALLIES,
     .statuses = {{Status::REGEN, 5}, {Status::ATKUP, 5}, {Status::MAGUP, 5}, {Status::DEFUP, 5}, {Status::MDEFUP, 5}},
     .icon = "iconBahumot", .effect = "ef_bahumot", .under = "ef_bahumot_under", .help = "Summons a Bahumot"},
    {.id = BUNCH, .name = "RS Bunch", .type = tHIGHEST, .mult = 1.4, .variance = 0.2, .rank = 4, .scope = scALLENEMIES,
     .icon = "iconBunch", .effect = "ef_bunch", .under = "ef_bunch_under", .help = "Summons a Bunch"},
    {.id = FURY, .name = "RS Fury", .type = tHIGHEST, .mult = 2, .variance = 0.2, .rank = 4, .scope = scONEENEMY,
     .icon = "iconFury", .effect = "ef_fury", .help = "Summons a Fury"},

    // Permanent gains, whose amounts are in the next table
    {.id = STATHP, .name = "Stat HP", .preset = cSTAT, .price = UNSELLABLE, .help = "Increases HP by 10"},
    {.id = STATMP, .name = "Stat MP", .preset = cSTAT, .price = UNSELLABLE, .help = "Increases MP by 5"},
    {.id = STATATK, .name = "Stat ATK", .preset = cSTAT, .price = UNSELLABLE, .help = "Increases ATK by 3"},
    {.id = STATMAG, .name = "Stat MAG", .preset = cSTAT, .price = UNSELLABLE, .help = "Increases MAG by 3"},
    {.id = STATSPD, .name = "Stat SPD", .preset = cSTAT, .price = UNSELLABLE, .help = "Increases SPD by 3"},
    {.id = STATALL, .name = "Stat ALL", .preset = cSTAT, .price = UNSELLABLE,
     .help = "Increases HP by 10, MP by 5, and ATK, MAG and SPD by 3"},

    // Flasks
    {.id = SPOTATK, .name = "ATK Flask", .preset = cFLASK, .price = 2000, .statuses = {{Status::ATKUP, 5}},
     .help = "Improves ATK of those who drink it. Can only be used in battle."},
    {.id = SPOTMAG, .name = "MAG Flask", .preset = cFLASK, .price = 2000, .statuses = {{Status::MAGUP, 5}},
     .help = "Improves MAG of those who drink it. Can only be used in battle."},
    {.id = SPOTDEF, .name = "DEF Flask", .preset = cFLASK, .price = 2000, .statuses = {{Status::DEFUP, 5}},
     .help = "Improves DEF of those who drink it. Can only be used in battle."},
    {.id = SPOTMDEF, .name = "MDEF Flask", .preset = cFLASK, .price = 2000, .statuses = {{Status::MDEFUP, 5}},
     .help = "Improves MDEF of those who drink it. Can only be used in battle."},
    {.id = SPOTSPD, .name = "SPD Flask", .preset = cFLASK, .price = 2000, .statuses = {{Status::SPDUP, 5}},
     .help = "Improves SPD of those who drink it. Can only be used in battle."},
    {.id = SPOTEVA, .name = "Evade Flask", .preset = cFLASK, .price = 2000, .statuses = {{Status::EVAUP, 5}},
     .help = "Improves Evade of those who drink it. Can only be used in battle."},
    {.id = SPOTREGEN, .name = "Regen Flask", .preset = cFLASK, .price = 2000, .statuses = {{Status::REGEN, 6}},
     .help = "Casts Regen to those who drink it. Can only be used in battle."},

    // Fish
    {.id = FISH1, .name = "Old Boot", .preset = cFISH, .price = 200, .occasion = ocNEVER,
     .help = "An old boot. Can be sold for Gold."},
    {.id = FISH2, .name = "Jelly", .preset = cFISH, .price = 120, .amount = 50, .mult = 1, .heal = true,
     .help = "Restores 50 HP."},
    {.id = FISH3, .name = "Flounder", .preset = cFISH, .price = 150, .occasion = ocMENU, .gainSP = 10,
     .help = "Adds 10 SP."},
    {.id = FISH4, .name = "Skrill", .preset = cFISH, .price = 300, .amount = 100, .mult = 1, .heal = true,
     .help = "Restores 100 HP."},
    {.id = FISH5, .name = "Catfish", .preset = cFISH, .price = 275, .occasion = ocMENU, .gainSP = 20,
     .help = "Adds 20 SP."},
    {.id = FISH6, .name = "Shiny Boot", .preset = cFISH, .price = 800, .occasion = ocNEVER,
     .help = "The current has polished it so well that shops pay real Gold for it."},
    {.id = FISH7, .name = "Eel", .preset = cFISH, .price = 500, .type = tMAGIC, .element = Element::WIND, .mult = 1.4,
     .variance = 0.2, .rank = 4, .scope = scONEENEMY, .occasion = ocBATTLE, .help = "Casts lightning."},
    {.id = FISH8, .name = "Carp", .preset = cFISH, .price = 275, .occasion = ocMENU, .gainSP = 75,
     .help = "Adds 75 SP."},
    {.id = FISH10, .name = "Bass", .preset = cFISH, .price = 250, .amount = 250, .mult = 1, .heal = true,
     .help = "Restores 250 HP."},
    {.id = FISH11, .name = "Trout", .preset = cFISH, .price = 275, .occasion = ocMENU, .gainSP = 150,
     .help = "Adds 150 SP."},
    {.id = FISH12, .name = "Gold Fish", .preset = cFISH, .price = 2000, .occasion = ocNEVER,
     .help = "Gold all the way through, and far too valuable to eat."},
    {.id = FISH13, .name = "Tuna", .preset = cFISH, .price = 275, .occasion = ocMENU, .gainSP = 200,
     .help = "Adds 200 SP."},
    {.id = FISH14, .name = "Mega Shark", .preset = cFISH, .price = 2000, .occasion = ocBATTLE,
     .statuses = {{Status::ATKUP, FEAST}, {Status::MAGUP, FEAST}, {Status::SPDUP, FEAST}},
     .help = "One bite lends an ally a shark's strength, cunning and speed."},
    {.id = FISH15, .name = "Carp Dime", .preset = cFISH, .price = 2000, .occasion = ocBATTLE,
     .statuses = {{Status::DEFUP, FEAST}, {Status::MDEFUP, FEAST}, {Status::REGEN, FEAST}},
     .help = "Its coin-hard scales shield an ally while their wounds close."},
    {.id = FISH16, .name = "Angel Fish", .preset = cFISH, .price = 150, .occasion = ocBATTLE,
     .statuses = {{Status::AUTOLIFE, Status::PERMANENT}},
     .help = "Watches over an ally, and lifts them back up when they fall."},
    {.id = FISH17, .name = "Princess Jelly", .preset = cFISH, .price = 150, .scope = scONEENEMY, .occasion = ocBATTLE,
     .statuses = {{Status::POISON, FEAST}, {Status::STUN, FEAST}, {Status::BLIND, FEAST}},
     .help = "Her royal sting leaves an enemy poisoned, stunned and blind."},
    {.id = FISH18, .name = "Super Fish", .preset = cFISH, .price = 150, .amount = 100, .heal = true,
     .percentage = true, .gainMP = 100, .help = "Restores HP and MP to full."},

    // Bombs
    {.id = BOMB1, .name = "Grenade", .preset = cBOMB1, .price = 100, .help = "Deals explosive fire damage. (BURST L1)"},
    {.id = BOMB2, .name = "Super Grenade", .preset = cBOMB2, .price = 500,
     .help = "Deals explosive fire damage to all enemies. (BURST L2)"},
    {.id = BOMB3, .name = "Rocket", .preset = cBOMB3, .price = 1000, .help = "Deals explosive fire damage. (BURST L3)"},
    {.id = BPOISON, .name = "Bio Vile", .preset = cBOMB1, .price = 100, .statuses = {{Status::POISON, 10}},
     .help = "Deals explosive fire damage and poisons an enemy. (BURST L1)"},
    {.id = BSILENCE, .name = "Wave Emiter", .preset = cBOMB1, .price = 100, .statuses = {{Status::SILENCE, 5}},
     .help = "Deals explosive fire damage and silences an enemy. (BURST L1)"},
    {.id = BCONFUSE, .name = "Hypno Wave", .preset = cBOMB1, .price = 100, .statuses = {{Status::CONFUSE, 5}},
     .help = "Deals explosive fire damage and confuses an enemy. (BURST L1)"},
    {.id = BSLEEP, .name = "Tranq Bomb", .preset = cBOMB1, .price = 100, .statuses = {{Status::SLEEP, 5}},
     .help = "Deals explosive fire damage and sedates an enemy. (BURST L1)"},
    {.id = BSTUN, .name = "Stun Grenade", .preset = cBOMB1, .price = 100, .statuses = {{Status::STUN, 2}},
     .help = "Deals explosive fire damage and stuns an enemy. (BURST L1)"},
    {.id = BBLIND, .name = "Smoke Grenade", .preset = cBOMB1, .price = 100, .statuses = {{Status::BLIND, 5}},
     .help = "Deals explosive fire damage and blinds an enemy. (BURST L1)"},
    {.id = BSLOW, .name = "Slug Bomb", .preset = cBOMB1, .price = 100, .statuses = {{Status::SPDDOWN, 5}},
     .help = "Deals explosive fire damage and slows an enemy. (BURST L1)"},
    {.id = BPOISON2, .name = "Bio Vile All", .preset = cBOMB2, .price = 500, .statuses = {{Status::POISON, 10}},
     .help = "Deals explosive fire damage and poisons all enemies. (BURST L2)"},
    {.id = BSILENCE2, .name = "Wave Emiter All", .preset = cBOMB2, .price = 500, .statuses = {{Status::SILENCE, 5}},
     .help = "Deals explosive fire damage and silences all enemies. (BURST L2)"},
    {.id = BCONFUSE2, .name = "Hypno Wave All", .preset = cBOMB2, .price = 500, .statuses = {{Status::CONFUSE, 5}},
     .help = "Deals explosive fire damage and confuses all enemies. (BURST L2)"},
    {.id = BSLEEP2, .name = "Tranq Bomb All", .preset = cBOMB2, .price = 500, .statuses = {{Status::SLEEP, 5}},
     .help = "Deals explosive fire damage and sedates all enemies. (BURST L2)"},
    {.id = BSTUN2, .name = "Stun Grenade All", .preset = cBOMB2, .price = 500, .statuses = {{Status::STUN, 2}},
     .help = "Deals explosive fire damage and stuns all enemies. (BURST L2)"},
    {.id = BBLIND2, .name = "Smoke Grenade All", .preset = cBOMB2, .price = 500, .statuses = {{Status::BLIND, 5}},
     .help = "Deals explosive fire damage and blinds all enemies. (BURST L2)"},
    {.id = BSLOW2, .name = "Slug Bomb All", .preset = cBOMB2, .price = 500, .statuses = {{Status::SPDDOWN, 5}},
     .help = "Deals explosive fire damage and slows all enemies. (BURST L2)"},

    // Scrap Metal raises a level. The first three gems evolve weapons, the others armour.
    {.id = UPGRADE1, .name = "Scrap Metal", .preset = cUP, .price = 100, .icon = "iconUpgrade01"},
    {.id = COMPONENT1, .name = "Emerald", .preset = cUP, .price = 1000, .icon = "iconEmerald"},
    {.id = COMPONENT2, .name = "Topaz", .preset = cUP, .price = 10000, .icon = "iconTopaz"},
    {.id = COMPONENT3, .name = "Ruby", .preset = cUP, .price = 100000, .icon = "iconRuby"},
    {.id = COMPONENT4, .name = "Amethyst", .preset = cUP, .price = 1000, .icon = "iconAmethyst"},
    {.id = COMPONENT5, .name = "Aquamarine", .preset = cUP, .price = 10000, .icon = "iconAquamarine"},
    {.id = COMPONENT6, .name = "Sapphire", .preset = cUP, .price = 100000, .icon = "iconSapphire"},

    // Alchemy ingredients
    {.id = IPOISON, .name = "Root", .preset = cING, .price = 100, .help = "A dried poisonous root."},
    {.id = ISILENCE, .name = "Tear", .preset = cING, .price = 100, .help = "Shed by a monster too sad to speak."},
    {.id = ICONFUSE, .name = "Mushroom", .preset = cING, .price = 100, .help = "Do not eat!"},
    {.id = ISLEEP, .name = "Powder", .preset = cING, .price = 100,
     .help = "Just reading the label of this sweet dust makes you yawn."},
    {.id = ISTUN, .name = "Shell", .preset = cING, .price = 100, .help = "Hold it to your ear and it shouts."},
    {.id = IBLIND, .name = "Smoke", .preset = cING, .price = 100,
     .help = "Bottled while it was still thick, so keep the cork in."},
    {.id = ISLOW, .name = "Slug", .preset = cING, .price = 100,
     .help = "It has been trying to escape the bag for days."},
    {.id = IPOISON2, .name = "Venom", .preset = cING, .price = 500,
     .help = "Green, bitter and slowly eating through its vial."},
    {.id = ISILENCE2, .name = "Iron Shell", .preset = cING, .price = 500,
     .help = "So thick that no sound gets in or out."},
    {.id = ICONFUSE2, .name = "Fur", .preset = cING, .price = 500, .help = "It bristles whichever way you stroke it."},
    {.id = ISLEEP2, .name = "Feather", .preset = cING, .price = 500,
     .help = "So soft that one alone is as good as a pillow."},
    {.id = ISTUN2, .name = "Bone", .preset = cING, .price = 500, .help = "Heavy enough to make anyone see stars."},
    {.id = IBLIND2, .name = "Ash", .preset = cING, .price = 500,
     .help = "Still warm, and always blows into someone's eyes."},
    {.id = ISLOW2, .name = "Oil", .preset = cING, .price = 500, .help = "Black, sticky and in no hurry to be poured."},
    {.id = ISPHYNX, .name = "Refined Feather", .preset = cING, .price = 1600,
     .help = "Preened for a thousand years, with not a barb out of place."},
    {.id = ISKELETON, .name = "Ancient Bone", .preset = cING, .price = 1600,
     .help = "It rattles by itself on quiet nights."},
    {.id = IBEHEMOTH, .name = "Horn", .preset = cING, .price = 1600,
     .help = "Snapped from a beast that never once stepped aside."},
    {.id = IGOLEM, .name = "Essence", .preset = cING, .price = 1600,
     .help = "The spark that persuades a heap of stone to walk."},
    {.id = ISAMURAI, .name = "Broken Sword", .preset = cING, .price = 1600,
     .help = "Half a blade, kept as sharp as if it were whole."},
    {.id = IWOLF, .name = "Blood", .preset = cING, .price = 1600, .help = "It simmers whenever the moon is full."},
    {.id = IMINOTOR, .name = "Axe Handle", .preset = cING, .price = 1600,
     .help = "As long as a door, and that is without the axe."},

    // Key items
    {.id = QUEST_FIRE, .name = "Crystal of Fire", .price = UNSELLABLE, .icon = "iconLoot"},
    {.id = QUEST_EARTH, .name = "Crystal of Earth", .price = UNSELLABLE, .icon = "iconLoot"},
    {.id = QUEST_WIND, .name = "Crystal of Wind", .price = UNSELLABLE, .icon = "iconLoot"},
    {.id = QUEST_WATER, .name = "Crystal of Water", .price = UNSELLABLE, .icon = "iconLoot"},
    {.id = G_BUY, .name = "[Shop] Neck Tie", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "A blue neck tie that makes you appear smart. Lowers the prices when buying in shops."},
    {.id = G_SELL, .name = "[Shop] Gold Paint", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "Can be used on items. Increases the prices when selling in shops."},
    {.id = SP_G1, .name = "Generic Stone", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "A perfectly ordinary stone. It seems to tug toward a fork in the road."},
    {.id = SP_G2, .name = "Generic Ice", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "Perfectly ordinary ice. It points to where boats land in the snow."},
    {.id = SP_G3, .name = "Generic Water", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "Perfectly ordinary lake water. Someone at a tavern may know the taste."},
    {.id = SP_G4, .name = "Generic Fire", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "A perfectly ordinary flame, all that is left of the trouble at the lake."},
    {.id = Q_AUTOGRAPH, .name = "Hiro's Autograph", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "\"To my biggest fans: try not to die. - Hiro\""},
    {.id = Q_WHISTLE, .name = "Wind Wistle", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "Its one clear note calls up the wind that blows to Aurora Island."},
    {.id = Q_SKELETONKEY, .name = "Skeleton Key", .price = UNSELLABLE, .icon = "iconLoot",
     .help = "Opens locked chests."},
    {.id = Q_CORRUPTCARD, .name = "Scribbled Card", .price = UNSELLABLE, .icon = "iconCard",
     .help = "It reads: \"At the top rank, the cards in your deck decide who comes to duel.\""},

    // Mercenary coupons and upgrades
    {.id = RTS_WAR, .name = "Warrior Coupon", .preset = cTOWER, .price = UNSELLABLE},
    {.id = RTS_GUARD, .name = "Guard Coupon", .preset = cTOWER, .price = UNSELLABLE},
    {.id = RTS_ARCHER, .name = "Fire Coupon", .preset = cTOWER, .price = UNSELLABLE},
    {.id = RTS_ICE, .name = "Ice Coupon", .preset = cTOWER, .price = UNSELLABLE},
    {.id = RTS_LIGHTNING, .name = "Lightning Coupon", .preset = cTOWER, .price = UNSELLABLE},
    {.id = RTS_HEAL, .name = "Healer Coupon", .preset = cTOWER, .price = UNSELLABLE},
    {.id = RTS_FARM, .name = "Miner Coupon", .preset = cTOWER, .price = UNSELLABLE},
    {.id = RTS_UP_WAR01, .name = "Merc Axe", .preset = cTOWERUP, .price = 5000,
     .help = "Increases the attack damage of all mercenary Warriors."},
    {.id = RTS_UP_WAR02, .name = "Warrior Up II", .preset = cTOWERUP, .price = 3000,
     .help = "Increases the movement speed of all mercenary Warriors."},
    {.id = RTS_UP_GUARD01, .name = "Merc Shield", .preset = cTOWERUP, .price = 6000,
     .help = "Increases the HP of all mercenary Guards."},
    {.id = RTS_UP_GUARD02, .name = "Guard Up II", .preset = cTOWERUP, .price = 3000,
     .help = "Increases the attack speed of all mercenary Guards."},
    {.id = RTS_UP_ARCHER01, .name = "Merc Wand", .preset = cTOWERUP, .price = 4000,
     .help = "Increases the attack of all mercenary Fire Mages."},
    {.id = RTS_UP_ARCHER02, .name = "Fire Up II", .preset = cTOWERUP, .price = 4000,
     .help = "Increases the attack speed of all mercenary Fire Mages."},
    {.id = RTS_UP_ICE01, .name = "Merc Sweater", .preset = cTOWERUP, .price = 5000,
     .help = "Increases the attack speed of all mercenary Ice Mages."},
    {.id = RTS_UP_ICE02, .name = "Ice Upgrade", .preset = cTOWERUP, .price = 3000,
     .help = "Increases the movement speed of all mercenary Ice Mages."},
    {.id = RTS_UP_LIGHTNING01, .name = "Merc Rod", .preset = cTOWERUP, .price = 7000,
     .help = "Increases the range of all mercenary Lightning Mages."},
    {.id = RTS_UP_LIGHTNING02, .name = "Lightning Up II", .preset = cTOWERUP, .price = 7000,
     .help = "Increases the attack of all mercenary Lightning Mages."},
    {.id = RTS_UP_HEAL01, .name = "Merc Meds", .preset = cTOWERUP, .price = 5000,
     .help = "Increases the healing of all mercenary Healers."},
    {.id = RTS_UP_HEAL02, .name = "Healing Up II", .preset = cTOWERUP, .price = 7000,
     .help = "Increases the range of all mercenary Healers."},
    {.id = RTS_UP_FARM01, .name = "Merc Pick", .preset = cTOWERUP, .price = 7000,
     .help = "Increases the maximum amount of mercenary Miners to 5."},
    {.id = RTS_UP_FARM02, .name = "Miner Up II", .preset = cTOWERUP, .price = 7000,
     .help = "Increases the gold mined by mercenary Miners."},
};
// clang-format on

struct GainRow {
    // Ties the gains to an item of the main table, which must have a row for the same id. There is
    // no default here, unlike in the armour and hero rows, where a forgotten id becomes -1: a gain
    // row without an id would silently get 0.
    int id;
    // What one use adds for good, in points. A row names just the stats it raises, and the zeros
    // stand for no change. getItem passes on all five, so a stat added here also needs a setter
    // call there.
    int hp = 0, mp = 0, attack = 0, magic = 0, speed = 0;
};

// The same amounts appear as plain text in the help lines of the items table, and nothing connects
// the two. If STATHP were raised from 10 to 15 here, its help line would still promise 10, so
// change both together. STATALL repeats the amounts of the five single items, namely 10 HP, 5 MP
// and 3 each of ATK, MAG and SPD, and has to be kept in step with them by hand as well.
constexpr GainRow gains[] = {
    {.id = STATHP, .hp = 10},     {.id = STATMP, .mp = 5},
    {.id = STATATK, .attack = 3}, {.id = STATMAG, .magic = 3},
    {.id = STATSPD, .speed = 3},  {.id = STATALL, .hp = 10, .mp = 5, .attack = 3, .magic = 3, .speed = 3},
};

} // namespace

// Looks at the items table alone. An id that had a row in gains but none in items would count as
// not existing, although getItem would still put the gains on an otherwise bare record. The six
// ids in gains have a row in both tables, so the two functions agree as things stand.
bool exists(int id) {
    return findRow(items, id) != nullptr;
}

// Fills one record in up to three steps: the row with its preset, the object type, and the
// permanent gains. An id in neither table passes through both conditions untouched, and the caller
// gets a default item with no error raised. As that result cannot be told from the return value
// alone, code that handles ids from outside should ask exists first. Items have no level, so the
// id is all that is needed, unlike in getArmor.
Game_Item getItem(int id) {
    Game_Item item;
    // The pointer is declared in the condition, so it can be used just where a row was found. The
    // row is part of the constant table and is read in place. Its numbers are not enough to tell
    // what the item does, since many rows leave the rest to their preset.
    if (const ActionRow* row = findRow(items, id)) {
        row->applyTo(item);
        // This is the kind of object, such as tHEAL or tKEY, and the value that isItemType is
        // meant to be asked about. It is not the .type of a row, which is a kind of damage: the
        // Eel has tMAGIC there. Since the kind follows from the id, a new item needs an id that
        // DB_Object::getType puts in the right group; nothing in the row can correct it. An
        // unknown id does not get this far and keeps the type of a default item.
        item.setType(DB_Object::getType(id));
    }
    // A second search, separate from the first and not an else branch, because a stat item needs
    // both rows: its name, price and help line come from items, and its amounts from here. For a
    // Heal Potion the search finds nothing and the five setters are skipped, so its gains stay as
    // a default Game_Item has them. It comes after applyTo, so the amounts in gains have the last
    // word.
    if (const GainRow* gain = findRow(gains, id)) {
        // All five are set, zeros included. STATATK passes 0, 0, 3, 0 and 0, and STATALL passes
        // 10, 5, 3, 3 and 3. These gains are separate from the .amount and .gainMP of a row, which
        // restore HP and MP when a potion is used.
        item.setStatHP(gain->hp);
        item.setStatMP(gain->mp);
        item.setStatAtk(gain->attack);
        item.setStatMag(gain->magic);
        item.setStatSpd(gain->speed);
    }
    return item;
}

// Takes an object type, as DB_Object::getType returns it, and not an item id. Passing an id would
// compile, as both are plain ints, and give a meaningless answer. The using directive is kept
// inside the function so that the object types do not mix with the damage types used by the table,
// whose names begin with the same letter.
bool isItemType(int type) {
    using namespace DB_Object;
    // Four kinds count as items. Equipment does not: a piece from getArmor has the type tARMOR,
    // which is not in the list. A new kind of item has to be added here by hand, or it will be
    // treated as something else.
    return type == tHEAL || type == tTHROW || type == tCOMPONENT || type == tKEY;
}

// Gives the id of the bomb spell whose strength matches a bomb item, or -1 for an item that is no
// bomb and for an unknown id. It looks at which preset function the row points to and not at the
// name, the price or the "BURST" note in the help line. Bio Vile uses cBOMB1 and gives TBOMB1,
// Stun Grenade All uses cBOMB2 and gives TBOMB2, Rocket gives TBOMB3, and a Heal Potion with its
// cHPOT gives -1.
int getBombType(int id) {
    const ActionRow* row = findRow(items, id);
    // An unknown id is turned into a null preset so that the comparisons below need no case of
    // their own for it. Null equals none of the three functions, so such an id falls through to
    // -1. The presets are compared by address and are not called here.
    ActionRow::Preset* const preset = row ? row->preset : nullptr;
    // Covers the plain Grenade and the seven single-target bombs that add a status, from Bio Vile
    // to Slug Bomb. A further bomb built on this preset is recognised without a change here,
    // whatever status it carries.
    if (preset == cBOMB1)
        return DB_Spells::TBOMB1;
    // The stronger bombs that hit all enemies: Super Grenade and the seven whose names end in
    // "All". The status is again left out of account, so a caller who needs it has to read it from
    // the item.
    if (preset == cBOMB2)
        return DB_Spells::TBOMB2;
    // Rocket is the one row with cBOMB3. What is left after the three comparisons ends as -1, so a
    // fourth bomb preset would be reported as no bomb until it gets a comparison of its own.
    // Callers must check for -1 before they use the result as a spell id.
    return preset == cBOMB3 ? DB_Spells::TBOMB3 : -1;
}

} // namespace DB_Items
