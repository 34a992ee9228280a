/*
 * Keeps the one node in which scenes are swapped and zoomed. It is made on first use and made anew
 * if the stage has let go of it. Zooming scales and moves this node, or a given target, and
 * zoomOut() undoes both.
 */
#include "core/Game_System.h"

#include "runtime/display/Stage.h"

Node& Game_System::scene() {
    // The stage owns it, beneath all else, so that it goes when the runtime does.
    static Weak<Node> container;
    if (!container) {
        const auto made = make<Node>();
        stage().addChildAt(*made, 0);
        container = made;
    }
    return *container;
}

void Game_System::sceneChange(Node& next) {
    stopShake();
    // Keeps next alive between leaving its old parent and joining the scene. It has to leave
    // first, or it would be retired with the old children if it was one of them.
    const Ref<Node> held(&next);
    next.removeFromParent();
    scene().retireChildren();
    scene().addChild(next);
}

void Game_System::zoomIn(Point point, double scale, Node* target) {
    // The setting turns off zooming in alone; zoomOut() still resets the layer.
    if (opZoom == 0)
        return;
    Node& layer = target ? *target : scene();
    layer.setScale(scale);
    // Keeps the point where it was: at x = 100 and scale 2 the layer moves to -100, and 100 * 2 -
    // 100 is 100 again.
    layer.moveTo(point.x * (1 - scale), point.y * (1 - scale));
}

void Game_System::zoomInClip(const Node& mc, double scale, Node* target) {
    // With a target, the clip's position within its parent is used; for the whole scene it has to
    // be the global one.
    zoomIn(target ? mc.position() : mc.localToGlobal(), scale, target);
}

void Game_System::zoomOut(Node* target) {
    Node& layer = target ? *target : scene();
    layer.setScale(1);
    layer.moveTo(0, 0);
}
