/*
 * Tests what a town does for the party without its windows: inn, shop, upgrades, alchemy,
 * dismantling and the arena's event list. Each test stocks the shared party through give, fillBag
 * or setGold, calls a service and compares the Outcome with what is left in purse and bag. The
 * tables behind the services are walked too, so that each recipe, ware and event they list can
 * really be used. Steps within a test build on each other, since gold and goods carry over from
 * one call to the next.
 */
#include "town/Town_Services.h"

#include "core/DB_Object.h"
#include "enemies/DB_Enemy.h"
#include "support/FreshGame.h"
#include "town/DB_Alchemy.h"
#include "town/DB_Arena.h"
#include "town/DB_Shop.h"
#include "units/ArmorIds.h"
#include "units/Game_Enemy.h"
#include "units/Game_Equipment.h"
#include "units/Game_Hero.h"
#include "units/HeroIds.h"
#include "units/WeaponIds.h"

namespace {

using namespace Town_Services;
using enum DB_Armors::Id;
using enum DB_Items::Id;
using enum DB_Weapons::Id;
using Goods = std::vector<Game_Inventory>;

class Services : public FreshGame {
protected:
    // The second number of a pair is an amount for stacked goods but a level for equipment, so two
    // equal swords need two entries.
    static void give(const Goods& goods) {
        for (const Game_Inventory pair : goods)
            party().addInventory(pair);
    }

    // Fills up with level 1 HP1 pieces until freeSlots are left. It takes nothing out, so a bag
    // that is already fuller stays as it is.
    static void fillBag(int freeSlots) {
        while (party().getNumEquip() < Party_Bags::INV_SLOTS - freeSlots)
            party().addInventory({HP1, 1});
    }
};

TEST_F(Services, TheInnRevivesTheActivePartyOnly) {
    const auto benched = Game_System::Hero.back();
    party().removeParty(DB_Hero::HERO4);
    benched->setHP(1);
    hero(0).dmgHP(9999);
    // One fee exactly: the first night empties the purse, so the second must be refused and leave
    // the gold at 0.
    party().setGold(INN_FEE);

    EXPECT_EQ(sleepAtInn(), Outcome::Done);
    EXPECT_FALSE(hero(0).isDead());
    EXPECT_EQ(benched->getHP(), 1);
    EXPECT_EQ(sleepAtInn(), Outcome::Lacking);
    EXPECT_EQ(party().getGold(), 0);
}

TEST_F(Services, EveryWareHasAPriceAndLiesOnItsOwnShelf) {
    // The number beside each town is how many kinds of goods it stocks, not how many wares. The
    // arena sells nothing and must give an empty stock.
    const std::pair<int, std::size_t> shelves[] = {{DB_Map::SMALLTOWN, 3}, {DB_Map::DESERTTOWN, 3},
                                                   {DB_Map::PORTTOWN, 4},  {DB_Map::CASTLE, 5},
                                                   {DB_Map::SNOWTOWN, 5},  {DB_Map::ARENA, 0}};
    for (const auto& [town, count] : shelves) {
        const auto stock = DB_Shop::getShop(town).byKind();
        EXPECT_EQ(stock.size(), count);
        for (const auto& [kind, wares] : stock) {
            for (const Game_Inventory ware : wares) {
                EXPECT_EQ(DB_Object::getType(ware.id), kind);
                EXPECT_GT(DB_Object::getObject(ware.id).getPrice(), 0) << ware.id;
            }
        }
    }
}

TEST_F(Services, DealsFollowThePerksAndStopAtWhatIsThere) {
    party().getInvHeal().clear();
    party().setGold(100);
    give({{G_BUY, 1}, {G_SELL, 1}});
    // With the perks a potion costs 37 and sells for 25. Two cost 74 of the 100 gold, three would
    // cost 111. That leaves 26, and selling both brings it to 76.
    EXPECT_EQ(mostToBuy(HPOT1), 2);
    EXPECT_EQ(buy(HPOT1, 3), Outcome::Lacking);
    EXPECT_EQ(buy(HPOT1, 2), Outcome::Done);
    EXPECT_EQ(party().getGold(), 100 - 2 * 37);

    // Asking for more than the bag holds sells nothing at all, rather than the two that are there.
    EXPECT_EQ(sell({HPOT1, 2}, 3), Outcome::Lacking);
    EXPECT_EQ(sell({HPOT1, 2}, 2), Outcome::Done);
    EXPECT_EQ(party().getGold(), 26 + 2 * 25);
    EXPECT_TRUE(party().getInvHeal().empty());

    // Two of the three swords are alike. Selling one must remove a single level 4 copy and leave
    // the level 1 sword alone.
    give({{SWD_ATK1, 1}, {SWD_ATK1, 4}, {SWD_ATK1, 4}});
    EXPECT_EQ(sell({SWD_ATK1, 4}, 1), Outcome::Done);
    EXPECT_EQ(party().getInvWeapon(), (Goods{{SWD_ATK1, 1}, {SWD_ATK1, 4}}));

    // Gold is no longer what holds the number back; the count stops at 99.
    party().setGold(1'000'000);
    EXPECT_EQ(mostToBuy(HPOT1), 99);
}

TEST_F(Services, AnUpgradeChangesTheWornPieceAndItsWearer) {
    hero(0).equipArmor2({ATK1, 1});
    const int attack = hero(0).getAttack();
    // Slot 2 is the second armour here. Without the material the piece stays at level 1, which the
    // later step to level 2 relies on.
    EXPECT_EQ(upgrade(hero(0), 2), Outcome::Lacking);

    give({DB_Object::getEquip({ATK1, 1}).getUpgradeCost()});
    EXPECT_EQ(upgrade(hero(0), 2), Outcome::Done);
    EXPECT_EQ(hero(0).getEArmor2(), (Game_Inventory{ATK1, 2}));
    EXPECT_GT(hero(0).getAttack(), attack);
    EXPECT_TRUE(party().getInvComponent().empty());

    // Plenty of material does not help where there is nothing to upgrade to: the level 99 sword
    // and slot 3 both answer Lacking.
    hero(0).equipWeapon({SWD_ATK4, 99});
    give({{UPGRADE1, 9999}, {COMPONENT1, 1}});
    EXPECT_EQ(upgrade(hero(0), 0), Outcome::Lacking);
    EXPECT_EQ(upgrade(hero(0), 3), Outcome::Lacking);
}

TEST_F(Services, EveryListedRecipeCanBeMadeFromExactlyItsRequirements) {
    // Indexed by the category number, so the categories must lie within 0 to 4. One with a count
    // of 0 still has to return a list, because value() is called on it.
    const std::size_t lengths[] = {14, 33, 21, 6, 0};
    for (int category = DB_Alchemy::C_BOMB; category <= DB_Alchemy::C_GEM; ++category) {
        const std::vector<int> ids = DB_Alchemy::getList(category).value();
        EXPECT_EQ(ids.size(), lengths[category]);
        for (const int id : ids) {
            const Game_Alchemy recipe = DB_Alchemy::getAlchemy(id);
            // The refusal before each give shows that earlier recipes left no full set of
            // requirements behind.
            EXPECT_EQ(combine(recipe), Outcome::Lacking) << id;
            give(recipe.getRequirements());
            EXPECT_EQ(combine(recipe), Outcome::Done) << id;
            EXPECT_TRUE(party().holds({id, 1})) << id;

            // A level that the armory cannot reach would make a recipe impossible.
            for (const Game_Inventory need : recipe.getRequirements())
                EXPECT_TRUE(!DB_Object::isEquipment(need.id) || DB_Object::getEquip(need).getLevel() == need.level);
        }
    }
    EXPECT_TRUE(party().getInvIngredient().empty());
    EXPECT_TRUE(party().getInvComponent().empty());
    // What stays is one piece for each recipe in the categories of 33 and 21, 54 in all; equipment
    // given as a requirement has been used up.
    EXPECT_EQ(party().getNumEquip(), 33 + 21);
    EXPECT_EQ(DB_Alchemy::getAlchemy(GUN_MPMINUS1).getRequirements().size(), 5);
}

TEST_F(Services, ARecipeTakesNoWornPieceAndNoneOfAnotherLevel) {
    // The bag holds an HP3 of level 10 while the level 11 one is worn, so neither counts. Once a
    // second level 11 piece lies in the bag, that one is taken and the level 10 piece remains.
    hero(0).equipArmor1({HP3, 11});
    give({{HP3, 10}, {MP3, 11}, {COMPONENT6, 1}});
    EXPECT_EQ(combine(DB_Alchemy::getAlchemy(HPMP1)), Outcome::Lacking);
    give({{HP3, 11}});
    EXPECT_EQ(combine(DB_Alchemy::getAlchemy(HPMP1)), Outcome::Done);
    EXPECT_EQ(party().getInvArmor(), (Goods{{HP3, 10}, {HPMP1, 1}}));
}

TEST_F(Services, DismantlingYields) {
    const std::pair<int, Goods> yields[] = {
        {DGR_BAL1, {{UPGRADE1, 7}}},
        {SWD_MPMINUS2, {{UPGRADE1, 37}, {COMPONENT1, 1}}},
        {GUN_BAL3, {{UPGRADE1, 120}, {COMPONENT2, 1}}},
        {SCY_MPMINUS4, {{UPGRADE1, 612}, {COMPONENT3, 1}}},
        {MDEF1, {{UPGRADE1, 3}}},
        {HP2, {{UPGRADE1, 27}, {COMPONENT4, 1}}},
        {SPD3, {{UPGRADE1, 83}, {COMPONENT5, 1}}},
        {DEF4, {{UPGRADE1, 195}, {COMPONENT6, 1}}},
        {EVA, {{UPGRADE1, 33}, {COMPONENT5, 1}}},
        {REGENC, {{UPGRADE1, 67}}},
        {FULLDEF4, {{DEF3, 1}, {MDEF3, 1}, {COMPONENT6, 1}}},
    };
    for (const auto& [id, yield] : yields)
        EXPECT_EQ(DB_Alchemy::getDismantle(id), yield) << id;
}

TEST_F(Services, AFullBagRefusesBeforeAnythingIsUsedUp) {
    const Game_Alchemy sword = DB_Alchemy::getAlchemy(SWD_VAMPIRIC1);
    give(sword.getRequirements());
    give({{STAT1, 1}});
    party().setGold(1000);

    // Two free slots are too few for what STAT1 breaks into. The refusal has to come before the
    // piece is taken or COMPONENT4 is added, or the party would lose goods for nothing.
    fillBag(2);
    EXPECT_EQ(dismantle({STAT1, 1}), Outcome::BagFull);
    EXPECT_TRUE(party().holds({STAT1, 1}));
    EXPECT_FALSE(party().holds({COMPONENT4, 1}));

    // A bag full of equipment turns away even a potion, and the gold must still be 1000
    // afterwards.
    fillBag(0);
    EXPECT_EQ(combine(sword), Outcome::BagFull);
    EXPECT_EQ(buy(HPOT1, 1), Outcome::BagFull);
    EXPECT_EQ(party().getGold(), 1000);

    // Scrap takes no room, so dismantling is a way to make some.
    EXPECT_EQ(dismantle({HP1, 1}), Outcome::Done);
    EXPECT_EQ(combine(sword), Outcome::Done);
}

TEST_F(Services, AnArenaEventOpensWithTheLastOfItsQuests) {
    for (const auto& ids : {DB_Arena::createNormalEvent(), DB_Arena::createBossEvent()}) {
        EXPECT_EQ(ids.size(), 10);
        for (const int id : ids) {
            // Quests completed for the previous event would open this one early, so each event
            // starts from an empty record. With two required quests it must be closed at none and
            // at one, and open after the second.
            party().setQuestArr({});
            const Game_Arena_Event event = DB_Arena::getEvent(id);
            for (const int quest : event.getPreq()) {
                EXPECT_FALSE(DB_Arena::getEvent(id).isEventOk()) << id;
                party().completeQuest(quest);
            }
            EXPECT_TRUE(DB_Arena::getEvent(id).isEventOk()) << id;
            for (const Game_Troop& member : event.getTroop())
                EXPECT_NE(DB_Enemy::getEnemy(member.getID())->getUnitName(), "") << id;
        }
    }
}

} // namespace
