#pragma once

#include "minigames/pet/screens/Game_Pet.h"
#include "ui/Window_Framed.h"
#include "ui/Window_Selection.h"

/// The visit to the pet, over a town: dressing it, and collecting what it has found. It calls back once closed.
class Scene_Pet : public Window_Framed {
public:
    Scene_Pet(Window_Base* town, std::function<void()> closed);

    void destroy() override;

private:
    void createTabs();
    void createPageButtons();
    void selectSlot(DB_Pet::Slot slot);
    int lastPage() const;
    void turnPage(int step);
    void showParts();
    void wear(int number);
    void showPet();
    void giveWhistle();
    void showGifts();
    void collectGift();

    std::function<void()> myClosed;
    DB_Pet::Slot mySlot = DB_Pet::BODY;
    int myPage = 0;
    Ref<Node> layerPet;
    Ref<Game_Pet> myPet;
    Ref<Window_Selection> wGifts;
    Ref<Node> myParts;
    std::vector<Ref<Window_Button>> myTabs;
    Ref<Window_Button> bBack;
    Ref<Window_Button> bNext;
    Ref<Window_Text> txtPage;
};
