#pragma once

#include "bake/Sources.h"
#include "bake/art/Figure.h"
#include "bake/clips/Value.h"

#include <map>

/// The clips as they are written, in all files, with those that the figures' motions add.
class ClipBook {
public:
    ClipBook(const Sources& sources, const Figures& figures, Problems& problems);

    /// Those that are baked, which templates are not.
    std::vector<const Value*> clips() const;
    bool hasClip(const std::string& name) const;

    /// The clip with all that it takes after, and its vars filled in.
    Value resolve(const Value& clip) const;

private:
    void add(Value clip);
    Value inherited(const Value& clip, std::size_t depth) const;

    std::map<std::string, Value> myTables;
};
