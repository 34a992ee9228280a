#pragma once

#include "runtime/display/Clip.h"

/// Three pages over the title, one to a frame of its clip. Turning the last one closes it.
class cCredits : public Clip {
public:
    cCredits();

private:
    void showLinks();
    void runNext();

    Ref<Node> wLinks;
};
