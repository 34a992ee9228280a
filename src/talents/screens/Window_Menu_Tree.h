#pragma once

#include "ui/Window_Framed.h"

#include <functional>
#include <vector>

class Game_Hero;
class Picture;
class Window_Hero_Arrows;
class Window_Menu_Tree_Unlock;

/// A hero's class-levels in the order they were unlocked, on a strip that ends with the tokens to unlock more.
class Window_Menu_Tree : public Window_Framed {
public:
    /// `index` is the place in the party of a hero who is no guest. `closing` is called before the focus goes back.
    Window_Menu_Tree(Window_Base* menu, int index, std::function<void()> closing);

    void updateStats();
    /// Reads the hero's talents anew. With `reset` the strip goes to the class-level that was unlocked last.
    void setButtons(bool reset = true);

    void destroy() override;

private:
    Game_Hero& hero() const;
    int numEntries() const;
    void rebuild();
    void createEntries();
    void createUnlockColumn();
    void scroll(int step);
    double stripX() const;

    void runGrid(int position);
    void runUnlock(int level);
    void runUnlockLevel(int tClass);
    void unlock(int tClass, int level);
    void closeChooser();

    std::function<void()> myClosing;
    /// The place on the strip that is in the middle: an entry, the unlock column after them, or -1 before either.
    int currFocus = -1;

    Ref<Picture> mcPortrait;
    Ref<Window_Text> txtName;
    Ref<Window_Text> txtSP;
    Ref<Node> layerStrip;
    Ref<Node> layerMini;
    std::vector<Ref<Clip>> arrMini;
    Ref<Window_Hero_Arrows> wHeroes;
    Ref<Window_Menu_Tree_Unlock> wmUnlockLevel;
    Handle mySlide;
};
