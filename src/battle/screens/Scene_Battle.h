/*
 * Declares the scene that is both the owner of a Battle and the view it reports to. Battle_View is
 * inherited privately and its overrides are private, so they are reached through the reference
 * that the constructor gives to the Battle. The members build the layer tree as they are
 * initialised, which makes their order the drawing order as well.
 */
#pragma once

#include "battle/Battle.h"
#include "battle/screens/Battle_Camera.h"
#include "battle/screens/Window_Battle_UI.h"
#include "battle/screens/Window_Battle_Units.h"

/// The screen of one fight. It runs a Battle and shows what that does, and leaves for the dungeon or the world map.
class Scene_Battle : public Node, private Battle_View {
public:
    explicit Scene_Battle(const Encounter& encounter);

    Battle& battle() { return myBattle; }
    Game_Battler& battlerOf(const Game_Unit& unit) const { return wUnits->battlerOf(unit); }

private:
    void playBattleMusic();
    /// One hero is drawn, and keeps quiet if dead.
    void letAnyHeroSpeak(Battle_Voice::Occasion occasion);
    int placeEffect(const Game_Spell& spell, Point at);
    void exitToDungeon();
    void exitToMap();

    void pose(const Game_Unit& unit, Pose pose) override;
    void attack(const Game_Unit& attacker, const Game_Unit* target) override;
    void shake(const Game_Unit& unit) override { battlerOf(unit).animHit(); }
    void speak(const Game_Unit& unit, Battle_Voice::Occasion occasion) override { battlerOf(unit).speak(occasion); }
    void changeForm(Game_Enemy& enemy) override;
    void removeEnemy(const Game_Enemy& enemy) override;

    void showHelp(std::string_view text) override { wUI->getHelpText().setText(text); }
    void showCounters() override { wUI->getTrack().showCounters(); }
    void refreshUI() override { wUI->refreshUI(); }
    void showTurn(const Game_Unit& unit) override;
    void askCommand(Game_Hero& hero) override;
    void endTurn() override;

    void bringForward(const Game_Unit& attacker, const Game_Unit& target) override;
    void showUltimate(const Game_Hero& hero) override;
    int addEffect(const Game_Spell& spell, const Game_Unit& unit) override;
    int addEffectArea(const Game_Spell& spell, Side side) override;
    void lookAtCaster(const Game_Unit& unit) override { layerGame->lookAtCaster(battlerOf(unit).position()); }
    void lookAtTarget(const Game_Unit& unit) override { layerGame->lookAtTarget(battlerOf(unit).position()); }
    void lookAtSide(Side side) override { layerGame->lookAtSide(side); }

    void showVictory() override;
    void showVictoryScreen(const Battle_Spoils& spoils) override;
    void showDefeat() override;
    void showDefeatScreen(int goldLost) override;
    // Flight has no screen of its own and leaves for the dungeon at once.
    void showFlight() override { exitToDungeon(); }

    // Must stay the first member: the background, the battlers and the HUD below read its
    // encounter and field while they are being initialised.
    Battle myBattle;
    // The background, the battlers and the effects are children of the camera and move with it.
    // layerUI is a child of the scene, so camera moves leave it in place.
    Ref<Battle_Camera> layerGame = add<Battle_Camera>();
    Ref<Clip> myBG = layerGame->add<Clip>(myBattle.encounter().background);
    // Added between the background and the battlers, so its effects appear behind the figures,
    // while those in layerEffect appear in front.
    Ref<Node> layerEffectUnder = layerGame->add<Node>();
    Ref<Window_Battle_Units> wUnits = layerGame->add<Window_Battle_Units>(myBattle.field());
    Ref<Node> layerEffect = layerGame->add<Node>();
    Ref<Node> layerUI = add<Node>();
    // The first child of layerUI, so command bars, logos and end windows added later lie over it.
    Ref<Window_Battle_UI> wUI = layerUI->add<Window_Battle_UI>(myBattle.field());
};
