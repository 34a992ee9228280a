/*
 * Puts a fight on screen and leaves again when it is over. The scene hands itself to the Battle as
 * its view, then drives that Battle once per frame; the Battle calls back to pose battlers, place
 * effects, move the camera and ask for a hero's command. Those calls are mostly passed on to the
 * unit layer, the camera or the HUD. The end screens get callbacks that lead to the dungeon after
 * a victory and to the map after a defeat.
 */
#include "battle/screens/Scene_Battle.h"

#include "battle/screens/Window_Battle_Action.h"
#include "battle/screens/Window_Battle_Defeat.h"
#include "battle/screens/Window_Battle_Victory.h"
#include "runtime/Random.h"
#include "ui/Screens.h"
#include "units/DB_Hero.h"
#include "units/DB_Items.h"
#include "world/Dungeon_Spot.h"

namespace {

// Both points stand for a whole side: attacks without a single target head for them, and effects
// that cover an area are placed on them.
constexpr Point ENEMYAREA = {288, 224};
constexpr Point PARTYAREA = {624, 224};
/// Where fallen enemies go, and with them whatever still lands on them.
constexpr Point OFF_SCREEN = {-1024, -1024};
constexpr double NEXT_FORM_SECONDS = 1.4;

Point areaLoc(Side side) {
    return side == Side::Party ? PARTYAREA : ENEMYAREA;
}

} // namespace

Scene_Battle::Scene_Battle(const Encounter& encounter) : myBattle(encounter, *this) {
    // These layers must let the pointer through. layerEffect is added after the battlers, so an
    // effect playing there could otherwise catch the click meant for a target beneath it.
    myBG->takesPointer = layerEffectUnder->takesPointer = layerEffect->takesPointer = false;
    add<Clip>("mcTransitionOpen");
    playBattleMusic();
    // The intro line is spoken from the callback given to the camera's opening, not at once.
    layerGame->open([this] { letAnyHeroSpeak(Battle_Voice::Occasion::Intro); });
    onFrame([this] { myBattle.runFrame(); });
}

void Scene_Battle::playBattleMusic() {
    // A boss takes precedence over the encounter's own music. With no boss and an empty music name
    // nothing is called, so what is playing is left alone.
    if (const Game_Enemy* boss = myBattle.field().boss())
        Game_System::playMusic(boss->isBoss() == Game_Enemy::FINAL ? "musBattleFinal" : "musBattleBoss");
    else if (!myBattle.encounter().music.empty())
        Game_System::playMusic(myBattle.encounter().music);
}

void Scene_Battle::letAnyHeroSpeak(Battle_Voice::Occasion occasion) {
    const Game_System::Party& heroes = myBattle.field().heroes();
    const Game_Hero& hero = *Random::pick(heroes);
    if (!hero.isDead())
        speak(hero, occasion);
}

void Scene_Battle::pose(const Game_Unit& unit, Pose pose) {
    Game_Battler& battler = battlerOf(unit);
    switch (pose) {
    case Pose::Stand: return battler.animStand();
    case Pose::Idle: return battler.animIdle();
    case Pose::Charge: return battler.animCharge();
    case Pose::Cast: return battler.animCast();
    case Pose::Death: return battler.animDeath();
    }
}

void Scene_Battle::attack(const Game_Unit& attacker, const Game_Unit* target) {
    // A null target means that the attack has no single victim, so the attacker heads for the
    // middle of the opposing side's area.
    battlerOf(attacker).animAttack(target ? battlerOf(*target).getPos() : areaLoc(foesOf(attacker)));
}

void Scene_Battle::changeForm(Game_Enemy& enemy) {
    // The enemy must already hold its new form here, for the HUD reads the marker's graphic, the
    // HP and the next form from it.
    battlerOf(enemy).changeBattler();
    battlerOf(enemy).fadeIn(NEXT_FORM_SECONDS);
    wUI->showNextForm(enemy);
}

void Scene_Battle::removeEnemy(const Game_Enemy& enemy) {
    // The battler is moved away, not destroyed, so battlerOf can still be asked about a fallen
    // enemy, as the command bar does when it withdraws its targets.
    battlerOf(enemy).moveTo(OFF_SCREEN);
}

void Scene_Battle::showTurn(const Game_Unit& unit) {
    wUI->charTurn(unit);
    wUnits->showTurn(battlerOf(unit));
}

void Scene_Battle::askCommand(Game_Hero& /*hero*/) {
    // The window finds its hero through the battle's activeHero(), so that must be set before the
    // battle asks.
    layerUI->add<Window_Battle_Action>(myBattle, *wUI, *wUnits);
}

void Scene_Battle::endTurn() {
    layerGame->reset();
    // This wipes the cost that the command bar left on the gauge and restores the value the track
    // starts with.
    wUI->getTrack().setBarTime(1);
    wUnits->hideTurn();
    wUnits->initPosition();
}

void Scene_Battle::bringForward(const Game_Unit& attacker, const Game_Unit& target) {
    wUnits->switchPosition(battlerOf(attacker), battlerOf(target));
}

void Scene_Battle::showUltimate(const Game_Hero& hero) {
    layerUI->add<Clip>(DB_Hero::getHeroUltPortrait(hero.getHeroID()));
}

int Scene_Battle::addEffect(const Game_Spell& spell, const Game_Unit& unit) {
    return placeEffect(spell, battlerOf(unit).position());
}

int Scene_Battle::addEffectArea(const Game_Spell& spell, Side side) {
    return placeEffect(spell, areaLoc(side));
}

// The result is the length in frames of the upper effect; the one under the battlers does not
// count toward it. The pet effect comes as a plain node without a frame count, so it answers 0.
int Scene_Battle::placeEffect(const Game_Spell& spell, Point at) {
    const auto place = [&](Node& layer, const Ref<Node>& effect) {
        effect->moveTo(at);
        effect->setScale(spell.getEffectScale());
        layer.addChild(*effect);
    };
    if (!spell.getBattleEffectUnder().empty())
        place(*layerEffectUnder, make<Clip>(spell.getBattleEffectUnder()));
    if (spell.getBattleEffect() == DB_Items::PET_EFFECT) {
        place(*layerEffect, Screens::get().petEffect());
        return 0;
    }
    const auto clip = make<Clip>(spell.getBattleEffect());
    place(*layerEffect, clip);
    return clip->totalFrames();
}

void Scene_Battle::showVictory() {
    // Just the HUD is hidden, not layerUI, which still has to show the logo and the victory
    // window.
    wUI->visible = false;
    layerGame->lookAtVictors();
    for (const Game_Unit* hero : myBattle.field().living(Side::Party))
        battlerOf(*hero).animVictory();
    letAnyHeroSpeak(Battle_Voice::Occasion::Victory);
    layerUI->add<Clip>("mcVictoryLogo");
    Game_System::playIntroMusic("musVictoryIntro", "musVictory");
}

void Scene_Battle::showVictoryScreen(const Battle_Spoils& spoils) {
    layerUI->add<Window_Battle_Victory>(spoils, [this] { exitToDungeon(); });
}

void Scene_Battle::showDefeat() {
    layerUI->add<Clip>("mcDefeatLogo");
    Game_System::playMusic("Music_Defeat", true);
}

void Scene_Battle::showDefeatScreen(int goldLost) {
    layerUI->add<Window_Battle_Defeat>(goldLost, [this] { exitToMap(); });
}

void Scene_Battle::exitToDungeon() {
    // Victory and flight both end here. The spot is rebuilt from the floor, cell and hero position
    // that the encounter carries.
    const Encounter& at = myBattle.encounter();
    const Dungeon_Spot spot{at.dungeon, at.floor, at.cellX, at.cellY, at.heroX, at.heroY};
    Game_System::sceneChange(*Screens::get().dungeon(spot, false));
}

void Scene_Battle::exitToMap() {
    // After a defeat just the dungeon's id is passed on; the floor and the cell are dropped.
    Game_System::sceneChange(*Screens::get().map(myBattle.encounter().dungeon));
}
