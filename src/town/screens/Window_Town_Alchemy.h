#pragma once

#include "core/Game_Inventory.h"
#include "ui/Window_Base.h"

class Window_Object_Frame;
class Window_Selection;
class Window_Town_Frame;

/// The alchemist's: four tabs of recipes to combine, and one for dismantling equipment from the bag.
class Window_Town_Alchemy : public Window_Base {
public:
    explicit Window_Town_Alchemy(Window_Base* parentWindow);

    void destroy() override { destroyBase(); }

private:
    void runCat(int category);
    void listRecipes(int category);
    void listPieces();

    void showRecipe(int id);
    void combine(int id);
    void showPiece(Game_Inventory piece);
    void dismantle(Game_Inventory piece);

    Ref<Window_Town_Frame> wFrame;
    Ref<Window_Selection> wCat;
    /// All that belongs to the open tab, the details among it.
    Ref<Node> layerTab;
    Ref<Node> fDetails;
    Ref<Window_Object_Frame> wObjectFrame;
};
