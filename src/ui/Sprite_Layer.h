#pragma once

#include "runtime/display/Node.h"

#include <map>

/// Keeps one Sprite for each of a model's things, which tell themselves apart by a `serial`. A Sprite is made from
/// its thing, follows it in `show(thing)`, and takes itself away in `leave()` once the thing is gone.
template <class Sprite>
class Sprite_Layer : public Node {
public:
    template <class Things>
    void follow(const Things& things) {
        ++myPass;
        for (const auto& thing : things) {
            Entry& entry = myEntries[thing.serial];
            if (!entry.sprite)
                entry.sprite = add<Sprite>(thing);
            entry.sprite->show(thing);
            entry.pass = myPass;
        }
        std::erase_if(myEntries, [this](const auto& keyed) {
            const bool gone = keyed.second.pass != myPass;
            if (gone)
                keyed.second.sprite->leave();
            return gone;
        });
    }

private:
    struct Entry {
        Ref<Sprite> sprite;
        int pass = 0;
    };

    std::map<int, Entry> myEntries;
    int myPass = 0;
};
