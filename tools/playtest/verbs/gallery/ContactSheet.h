#pragma once

#include "runtime/display/DrawList.h"

#include <string>
#include <vector>

/// Labelled stills and film strips, laid out like the words on a page.
class ContactSheet {
public:
    struct Shot {
        DrawList drawn;
        std::string caption;
    };

    /// All shots of one name share a view and a scale, so that what moves is seen to move.
    void add(const std::string& name, const std::vector<Shot>& shots);

    /// Throws PlaytestFailure when it cannot.
    void save(const std::string& path) const;

private:
    Rect claim(Point size);
    void startRow();
    void place(const DrawList& drawn, const Matrix& placement);
    void write(const std::string& text, Point at, Rgb colour);

    DrawList myList;
    Point myNext;
    double myBottom = 0;
};
