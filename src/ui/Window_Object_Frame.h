#pragma once

#include "core/Game_Inventory.h"
#include "ui/Window_Pager.h"
#include "ui/Window_Selection.h"

#include <optional>
#include <string>
#include <vector>

class Game_Hero;

/// A framed list of objects, eight to a page. Pointing at a row describes it on the help line; clicking a row other
/// than the focused one focuses it and dispatches SELECTION_CLICKED with its index in the list. The focused row is
/// lit, on whichever page it comes back; a click on it says nothing new, but lights it again if it has been put out.
///
/// It shows the list as it was given, so call refreshArray() once that has changed.
class Window_Object_Frame : public Node {
public:
    using List = std::vector<Game_Inventory>;

    enum Type : int {
        tDEFAULT,
        tBUY,      ///< with prices
        tSELL,     ///< with selling prices; what no shop takes is disabled
        tBATTLE,   ///< without what cannot be used in battle
        tMENU,     ///< what cannot be used in the field is disabled
        tDISABLED, ///< only to look at
    };

    static constexpr int NO_FOCUS = -1;
    static constexpr int WIDTH = 480;
    static constexpr int HEIGHT = 288;

    /// The owner decides which skills can be paid for and which bombs thrown, and has to outlive the frame.
    Window_Object_Frame(List list, Window_Text& helpText, Type type = tDEFAULT, const Game_Hero* owner = nullptr,
                        bool enableKeys = false);

    /// Takes effect at the next refresh.
    void setType(Type type) { myType = type; }
    /// Keeps the page, as far as the list still reaches, and the focus.
    void refreshArray(List list);
    /// Goes back to the first page without a focus. Follow it with refreshArray().
    void resetObjectPage();
    /// Builds the page afresh with no row lit.
    void setupButtons();

    int getObjectFocus() const { return objectFocus; }
    /// The focused entry, if there is one and the list still reaches it.
    std::optional<Game_Inventory> getObject() const;
    /// Moves the focus without an event.
    void selectMove(int index);
    void loseObjectFocus() { selectMove(NO_FOCUS); }

    /// Takes it off the display too.
    void destroy() { retire(); }

private:
    void buildPage();
    void turnPage();
    void createObjectButton(int index);
    void runObject(int index);
    void runObjectOver(int index);

    List myArray;
    Type myType;
    const Game_Hero* myOwner;
    bool bKeys;
    int objectFocus = NO_FOCUS;
    /// Whether the focused row is lit wherever it is shown. Only setupButtons() puts it out, until it is chosen again.
    bool focusLit = true;
    Ref<Window_Text> myHelpText;
    std::string defaultHelp;
    Ref<Window_Pager> wPager;
    Ref<Window_Selection> wObj;
};
