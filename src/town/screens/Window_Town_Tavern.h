#pragma once

#include "town/Game_Town_NPC.h"
#include "ui/Window_Base.h"

class Scene_Town;
class Window_Pager;
class Window_Selection;

/// The tavern: the job board, the people to talk to, and the jukebox.
class Window_Town_Tavern : public Window_Base {
public:
    Window_Town_Tavern(Scene_Town& town, int id);

    void destroy() override;

private:
    void addHeading(std::string_view text, double middleX);
    void createJobBoard();
    void createTalks(int id);
    void showJobs();
    void runJob(int quest);

    Scene_Town& sTown;
    bool changedMusic = false;
    std::vector<int> arrJob;
    std::vector<Game_Town_NPC> arrNPC;
    Ref<Window_Selection> wJob;
    Ref<Window_Pager> wPager;
};
