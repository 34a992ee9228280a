#include "runtime/Ref.h"

#include <vector>

namespace {
std::vector<Counted*> queue;
}

void Counted::letGo() {
    if (--myHolders == 0 && !std::exchange(myQueued, true))
        queue.push_back(this);
}

void Counted::freeAbandoned() {
    // Freeing a parent abandons its children, so the queue grows while it is emptied.
    while (!queue.empty()) {
        Counted* counted = queue.back();
        queue.pop_back();
        if (counted->abandoned()) {
            counted->myLife.reset();
            delete counted;
        } else {
            counted->myQueued = false;
        }
    }
}
