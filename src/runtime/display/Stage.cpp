/*
 * Turns raw input into events on the display tree and tracks what is hovered, pressed and typed
 * into. Pointer input first updates the position and the hover, then walks a path from the topmost
 * hit node up to the stage. Paths hold strong references, so handlers may remove nodes while an
 * event is under way; what is remembered between inputs is held weakly and tested before use.
 */
#include "runtime/display/Stage.h"

#include "runtime/Injected.h"
#include "runtime/display/Text.h"

#include <algorithm>

Stage::Stage() {
    mask = SCREEN;
}

void Stage::giveKeyboardTo(Text* text) {
    myKeyboardHolder = text;
}

Text* Stage::keyboardHolder() const {
    // A text taken off the display stays remembered but gets no typing; if it is put back while
    // still the holder, typing reaches it again.
    return myKeyboardHolder && contains(*myKeyboardHolder) ? myKeyboardHolder.get() : nullptr;
}

void Stage::handle(const Input& input) {
    using Kind = Input::Kind;
    if (input.kind == Kind::Move || input.kind == Kind::Press || input.kind == Kind::Release) {
        myPointer = input.position;
        myPointerInside = SCREEN.contains(myPointer);
        // Hover comes first, so a node gets Over before the Press that a finger lands on it. The
        // press and release steps look up the path afresh, since hover handlers may have changed
        // the tree.
        updateHover(true);
    }
    switch (input.kind) {
    case Kind::Move: bubble(Pointer::Move, pathUnderPointer()); break;
    case Kind::Press: press(); break;
    case Kind::Release: release(); break;
    case Kind::Leave: myPointerInside = false; break;
    case Kind::Cancel:
        // Clearing this before release() leaves the path empty: ReleaseAnywhere still goes out,
        // with the stage as target, but no Click can follow.
        myPointerInside = false;
        if (myPointerDown)
            release();
        break;
    case Kind::Back: dispatch(Back); break;
    case Kind::Type:
        if (Text* text = keyboardHolder())
            text->type(input.text);
        break;
    case Kind::Erase:
        if (Text* text = keyboardHolder())
            text->eraseLast();
        break;
    }
}

void Stage::press() {
    const Path path = pathUnderPointer();
    if (path.empty())
        return;
    myPointerDown = true;
    myPressed = path.front();
    if (auto* text = dynamic_cast<Text*>(path.front().get()); text && text->editable())
        giveKeyboardTo(text);
    bubble(Pointer::Press, path);
}

void Stage::release() {
    const Path path = pathUnderPointer();
    const Node* pressed = std::exchange(myPressed, nullptr).get();
    myPointerDown = false;
    bubble(Pointer::Release, path);
    dispatch(Pointer::ReleaseAnywhere, {.target = path.empty() ? this : path.front().get(), .position = myPointer});
    // Handlers of the release may have taken the node off the display, so contains() asks again.
    // The comparison must come first: it shows that `pressed` is the node the path keeps alive,
    // and so may be dereferenced.
    if (!path.empty() && path.front() == pressed && contains(*pressed))
        bubble(Pointer::Click, path);
}

void Stage::updateHover(bool pointerActed) {
    const Path path = pathUnderPointer();
    if (std::ranges::equal(path, myHovered, {}, &Ref<Node>::get, &Weak<Node>::get))
        return;
    const auto under = [&path](const Weak<Node>& node) {
        return node && std::ranges::find(path, node.get(), &Ref<Node>::get) != path.end();
    };
    // Both lists run from the target outward. Going from button A to button B in the same panel, A
    // gets Out and B gets Over, while the panel and the stage, being in both lists, get neither.
    auto before = std::exchange(myHovered, {});
    for (const Weak<Node>& node : before)
        if (node && !under(node))
            node->dispatch(Pointer::Out, {.target = node.get(), .position = myPointer});
    if (!pointerActed) {
        // What comes to lie under a pointer at rest waits for the pointer to move before it is hovered.
        std::erase_if(before, [&](const Weak<Node>& node) { return !under(node); });
        myHovered = std::move(before);
        return;
    }
    // Over goes from the outermost node inward, the reverse of Out.
    myHovered.assign(path.begin(), path.end());
    for (auto node = path.rbegin(); node != path.rend(); ++node)
        if (std::ranges::find(before, node->get(), &Weak<Node>::get) == before.end())
            (*node)->dispatch(Pointer::Over, {.target = node->get(), .position = myPointer});
}

bool Stage::wantsHandCursor() const {
    return std::ranges::any_of(myHovered, [](const Weak<Node>& node) { return node && node->handCursor; });
}

Stage::Path Stage::pathUnderPointer() {
    Path path;
    if (myPointerInside) {
        Node* target = hit(myPointer);
        // A point inside the screen that hits nothing still gives a path, holding the stage alone.
        for (Node* node = target ? target : this; node; node = node->parent())
            path.emplace_back(node);
    }
    return path;
}

void Stage::bubble(const EventType<PointerEvent>& type, const Path& path) const {
    const PointerEvent event = {.target = path.empty() ? nullptr : path.front().get(), .position = myPointer};
    for (const Ref<Node>& node : path)
        node->dispatch(type, event);
}

Stage& stage() {
    return Injected<Stage>::get();
}
