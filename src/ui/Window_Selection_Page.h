#pragma once

#include "core/Game_Inventory.h"
#include "ui/Window_Pager.h"
#include "ui/Window_Selection.h"

#include <functional>
#include <vector>

/// A long list of ids in one column, a page at a time. A row reports its index in the whole list.
class Window_Selection_Page : public Window_Selection {
public:
    /// A row that looks disabled still reports its value.
    struct Row {
        Ref<Window_Button> button;
        int value;
    };

    /// Builds the row of the id at an index of the list.
    using RowKind = std::function<Row(int id, int index)>;

    /// The row of an enemy: numbered and named once it has been beaten, and until then "???" with the value -1.
    static Row bestiaryRow(int enemy, int index);
    static constexpr auto TYPE_BESTIARY = &bestiaryRow;

    /// A recipe's result, greyed while the party lacks any of its requirements.
    static Row recipeRow(Game_Inventory result, const std::vector<Game_Inventory>& requirements, int index);

    Window_Selection_Page(std::vector<int> ids, int rowsPerPage, RowKind kind);

    /// Shows the page that holds an index.
    void gotoItem(int index);
    /// Builds the page anew, after what its rows show has changed.
    void setupButtons();

private:
    std::vector<int> arrObj;
    RowKind wType;
    Ref<Window_Pager> wPager;
};
