#pragma once

#include "runtime/display/Node.h"
#include "world/Game_Exploration.h"

#include <functional>

class Dungeon_View;
class Game_DMiniMap;
class Window_DungeonUI;
class Window_Menu_Background;
class Window_Text;

/// One floor of a dungeon: the room, the side menu and the minimap, and the ways on to every other scene.
class Scene_Dungeon : public Node, private Game_Exploration::Observer {
public:
    static constexpr int COUNTDOWN_TIMER = 30;
    static constexpr bool NEW = true;

    /// With `enData` the floor is filled anew, which is so unless the party is back from a battle.
    Scene_Dungeon(const Dungeon_Spot& spot, bool enData);
    ~Scene_Dungeon() override;

    const Game_Exploration& exploration() const { return myExploration; }
    Game_DHero& getHero() { return myExploration.getHero(); }
    /// Where on the screen a point of the room is.
    Point roomToScreen(Point inRoom) const;
    bool isMenuOpen() const { return wMenu != nullptr; }
    bool isCutscenePlaying() const { return bCutscene; }

    // One window at a time, and none once the party is leaving. Each calls destroyMenu() when it closes.
    void runMenu();
    void runSave();
    void runOption();
    void runMap();
    void runSkill();
    void runDebugMenu();
    void destroyMenu();

    void createWarpCell() { myExploration.createWarpCell(); }
    void useTownPortal() { myExploration.leave(Game_Exploration::EXITTOMAP); }
    void startLockpick() { myExploration.leave(Game_Exploration::EXITTOLOCKPICK); }

private:
    void onRoom() override;
    void onCutscene(std::string_view name) override;
    void onWarp() override;
    void onDestination(Point inRoom) override;
    void onEmote(std::size_t enemy, Game_DEnemy::Emote emote) override;
    void onChest(Game_DTreasure::Answer answer) override;
    void onLeave() override;

    void createInterface();
    void update();
    void playMusic() const;
    void showTitle();
    void showItem(Game_Inventory item, int index);
    void endCutscene(int town);
    void openMenu(const std::function<Ref<Node>()>& makeWindow);
    void keepNameClearOfBack(const Node& window);
    static const Window_Menu_Background* findFrame(const Node& within);
    void countDown();
    Ref<Node> nextScene() const;

    Game_Exploration myExploration;
    Ref<Dungeon_View> layerGame;
    Ref<Node> layerInterface;
    Ref<Window_Text> txtName;
    Ref<Node> layerUI;
    Ref<Game_DMiniMap> myMiniMap;
    Ref<Window_DungeonUI> wSideMenu;
    Ref<Node> wMenu;
    bool bCutscene = false;
    int myCountdown = COUNTDOWN_TIMER;
};
