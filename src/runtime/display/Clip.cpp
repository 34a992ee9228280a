/*
 * Turns a library timeline into a node whose layers follow the current frame. The constructor
 * builds one record per asset layer and shows frame 1. After that, both the scheduler's timeline
 * call and the goto methods end in enter(), which updates the layers, runs the frame's actions and
 * then dispatches FrameEntered. An action may jump and so call enter() again from inside. Layers
 * with a node are asked to draw and hit-test themselves, while plain ones are worked out from
 * their keys each time.
 */
#include "runtime/display/Clip.h"

#include "runtime/Random.h"
#include "runtime/Scheduler.h"
#include "runtime/display/DrawList.h"
#include "runtime/display/Picture.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/Text.h"
#include "runtime/library/MissingAssets.h"

#include <algorithm>

namespace {

// Frames that jump to each other in a ring would otherwise never return.
constexpr int MAX_JUMP_DEPTH = 16;

// Expects at least one key, sorted by frame. Before the first key and after the last, the nearest
// pose holds.
Pose poseAt(const LayerAsset& layer, int frame) {
    const auto next = std::ranges::upper_bound(layer.keys, frame, {}, &Keyframe::frame);
    if (next == layer.keys.begin())
        return next->pose;
    const Keyframe& last = *(next - 1);
    if (next == layer.keys.end() || last.frame == frame)
        return last.pose;

    // The ease belongs to the key being approached. Between keys at frames 10 and 20, frame 15
    // passes 0.5 to eased(); if that comes back as 0.5, an x going from 0 to 100 is 50.
    const double share = eased(next->ease, static_cast<double>(frame - last.frame) / (next->frame - last.frame));
    Pose pose = last.pose;
    for (const auto property :
         {&Pose::x, &Pose::y, &Pose::scaleX, &Pose::scaleY, &Pose::rotation, &Pose::alpha, &Pose::tint, &Pose::reveal})
        pose.*property += (next->pose.*property - pose.*property) * share;
    return pose;
}

// Scales and turns about the pivot. With a pivot of (50, 50), a scale of 2 and a pose at 0, the
// pivot stays put and the layer's origin lands on (-50, -50).
Matrix placementOf(const LayerAsset& layer, const Pose& pose) {
    return Matrix::placement(Point{pose.x, pose.y} + layer.pivot, pose.scaleX, pose.scaleY, pose.rotation) *
           Matrix::translation(-layer.pivot.x, -layer.pivot.y);
}

Rect revealed(const Rect& whole, double share) {
    return {whole.x, whole.y, whole.width * share, whole.height};
}

// A node turns about its own origin and knows no pivot, so it is moved to where the full placement
// sends that origin. For a text the origin is the corner of its area.
void applyPose(Node& node, const LayerAsset& layer, const Pose& pose) {
    const Point corner = layer.kind == LayerAsset::Kind::Text ? Point{layer.area.x, layer.area.y} : Point{};
    node.moveTo(placementOf(layer, pose).apply(corner));
    node.scaleX = pose.scaleX;
    node.scaleY = pose.scaleY;
    node.rotation = pose.rotation;
    node.alpha = pose.alpha;
    node.tint = pose.tint;
    // Only a layer with a reveal somewhere in its keys has its mask managed here; others keep the
    // mask they were made with. The old mask must go before bounds() is read, because bounds() is
    // cut by it and the share would be taken of an already narrowed width.
    if (std::ranges::any_of(layer.keys, [](const Keyframe& key) { return key.pose.reveal < 1; })) {
        node.mask.reset();
        if (pose.reveal < 1)
            node.mask = revealed(node.bounds(), pose.reveal);
    }
}

Ref<Node> makeText(const LayerAsset& layer) {
    auto text = make<Text>(layer.shows);
    text->setSize(layer.size);
    text->setOutline(1.1 + layer.size / 36);
    text->setBox(layer.area.width, layer.area.height);
    text->setWrap(!layer.area.empty());
    // The stored number is cast as it is, so the asset's values must match the order of
    // Text::Align.
    text->setAlign(static_cast<Text::Align>(layer.align));
    return text;
}

} // namespace

Clip::Clip(std::string_view name, double posX, double posY) : myName(name), myAsset(library().clip(name)) {
    moveTo(posX, posY);
    // A name without a timeline gets a one-layer asset of its own. The clip owns it, since myAsset
    // and the layer records only point into it.
    if (!myAsset) {
        myPictureAsClip = std::make_unique<ClipAsset>();
        myPictureAsClip->layers.push_back({.shows = myName, .keys = {Keyframe{}}});
        myAsset = myPictureAsClip.get();
    }
    mask = myAsset->mask;
    takesPointer = myAsset->pointer;

    myLayers.reserve(myAsset->layers.size());
    for (const LayerAsset& layer : myAsset->layers) {
        const auto* picture = layer.kind == LayerAsset::Kind::Picture ? library().picture(layer.shows) : nullptr;
        // A picture that the library lacks is not plain, so it goes through a node, as does any
        // named layer, which findLayer() must be able to return.
        const bool plain = (picture || layer.kind == LayerAsset::Kind::Fill) && layer.name.empty();
        myLayers.push_back({.asset = &layer, .picture = picture, .needsNode = !plain});
    }
    updateLayers();

    // Deferred, so that a clip that removes itself on frame 1 has been given its parent by then.
    if (!myAsset->actions.empty() && myAsset->actions.front().frame == 1)
        myFirstActions = own(Scheduler::get().addDeferred([this] { runActions(); }));
    if (totalFrames() > 1)
        own(Scheduler::get().addTimeline([this] {
            // The last frame wraps to the first: 10 % 10 + 1 is 1.
            if (myPlaying)
                enter(myFrame % totalFrames() + 1);
        }));
}

// Layer nodes are not among the children that Node's destructor detaches, and one that is still
// held elsewhere must not keep a dead parent.
Clip::~Clip() {
    for (const Layer& layer : myLayers)
        if (layer.node)
            layer.node->myParent = nullptr;
}

int Clip::frameCountOf(std::string_view name) {
    const ClipAsset* asset = library().clip(name);
    return asset ? asset->frameCount : 1;
}

int Clip::totalFrames() const {
    return myAsset->frameCount;
}

// Looks at every label, so their order does not matter. With labels at 1, 10 and 20, frame 15
// gives the one at 10.
std::string_view Clip::currentLabel() const {
    const FrameLabel* latest = nullptr;
    for (const FrameLabel& label : myAsset->labels)
        if (label.frame <= myFrame && (!latest || label.frame > latest->frame))
            latest = &label;
    return latest ? std::string_view(latest->name) : std::string_view();
}

void Clip::gotoAndPlay(std::string_view label) {
    if (const int frame = frameOf(label))
        jump(frame, true);
}

void Clip::gotoAndStop(std::string_view label) {
    if (const int frame = frameOf(label))
        jump(frame, false);
}

// Frames count from 1, which leaves 0 free to mean an unknown label.
int Clip::frameOf(std::string_view label) const {
    const auto found = std::ranges::find(myAsset->labels, label, &FrameLabel::name);
    return found == myAsset->labels.end() ? 0 : found->frame;
}

// Several layers may share a name and take turns on the timeline; the first that has a node now is
// returned.
Node* Clip::findLayer(std::string_view layerName) const {
    for (const Layer& layer : myLayers)
        if (layer.node && layer.asset->name == layerName)
            return layer.node.get();
    return nullptr;
}

// The flag is set before the frame is entered, so a Stop action there still wins over
// gotoAndPlay().
void Clip::jump(int frame, bool playOn) {
    myPlaying = playOn;
    enter(std::clamp(frame, 1, totalFrames()));
}

void Clip::enter(int frame) {
    // Cancels the deferred actions of frame 1. Left pending, they would run the actions of
    // whichever frame is current by then once more.
    myFirstActions.stop();
    // Entering the current frame again leaves the layers alone but still runs its actions. Layers
    // are updated first, so that actions and listeners find the new frame's nodes.
    if (std::exchange(myFrame, frame) != frame)
        updateLayers();
    runActions();
    dispatch(FrameEntered);
}

// Needs actions sorted by frame. The frame is copied because a jump changes myFrame halfway, and
// the remaining actions of the starting frame still run afterwards. Past the depth limit the
// actions are skipped, which ends a ring such as 2 to 5 to 2.
void Clip::runActions() {
    const int frame = myFrame;
    const auto& actions = myAsset->actions;
    auto action = std::ranges::lower_bound(actions, frame, {}, &FrameAction::frame);
    if (++myJumpDepth <= MAX_JUMP_DEPTH)
        for (; action != actions.end() && action->frame == frame; ++action)
            run(*action);
    --myJumpDepth;
}

void Clip::run(const FrameAction& action) {
    switch (action.kind) {
    case FrameAction::Kind::Stop: stop(); break;
    // The clip plays nothing itself; it hands the name to whoever listens on the stage.
    case FrameAction::Kind::Sound: stage().dispatch(Stage::SoundCue, std::string_view(action.sound)); break;
    case FrameAction::Kind::Remove:
        stop();
        removeFromParent();
        break;
    case FrameAction::Kind::Jump:
    case FrameAction::Kind::JumpStop: {
        const int choices = static_cast<int>(action.frames.size());
        // Needs at least one target. A single one draws no random number.
        const int target = action.frames[choices > 1 ? Random::below(choices) : 0];
        myPlaying = action.kind == FrameAction::Kind::Jump;
        // A jump to the frame already showing only sets whether the clip plays; entering it would
        // run this same action again.
        if (target != myFrame)
            enter(target);
        break;
    }
    }
}

void Clip::updateLayers() {
    for (Layer& layer : myLayers) {
        const LayerAsset& asset = *layer.asset;
        // Both ends of the layer's range are included. The old value is kept to notice the frame
        // on which it comes or goes.
        const bool wasShowing = std::exchange(layer.showing, myFrame >= asset.firstFrame && myFrame <= asset.lastFrame);
        if (!layer.needsNode)
            continue;
        // Made only on arrival. A node that code has removed therefore stays away until the layer
        // has left and shows again.
        if (layer.showing && !wasShowing) {
            layer.node = makeNode(asset);
            layer.node->myParent = this;
        } else if (!layer.showing && layer.node) {
            // Retiring comes back through removeChild(), which clears layer.node.
            layer.node->retire();
        }
        // A layer that stands still is placed once, which leaves code free to move it.
        if (layer.node && (!wasShowing || asset.keys.size() > 1))
            applyPose(*layer.node, asset, poseAt(asset, myFrame));
    }
}

// A picture normally becomes a one-frame Clip, so that child() can find it as one. It must be a
// Picture when its name is this clip's own, or clips would nest without end, and when a timeline
// has the same name, which a Clip would play instead.
Ref<Node> Clip::makeNode(const LayerAsset& layer) const {
    Ref<Node> node;
    if (layer.kind == LayerAsset::Kind::Text)
        node = makeText(layer);
    else if (layer.kind == LayerAsset::Kind::Fill)
        node = make<Shape>(layer.area, 0xffffff);
    else if (layer.kind == LayerAsset::Kind::Picture && (layer.shows == myName || library().clip(layer.shows)))
        node = make<Picture>(layer.shows);
    else
        node = make<Clip>(layer.shows);
    node->colour = layer.colour;
    node->tintColour = layer.tintColour;
    node->additive = layer.additive;
    return node;
}

// Layer nodes have this clip as parent but are not in the child list, so their reference is
// dropped here. The base call may already have destroyed an added child, so only its address is
// used after it.
void Clip::removeChild(Node& child) {
    Node::removeChild(child);
    for (Layer& layer : myLayers)
        if (layer.node == &child)
            layer.node.reset();
}

// The base class walks the added children only and would miss the layers.
void Clip::stopSubtree() {
    Node::stopSubtree();
    for (const Layer& layer : myLayers)
        if (layer.node)
            layer.node->stopSubtree();
}

// Without a fixed box the bounds follow the current frame. A plain layer counts whole, even while
// only part of it is revealed.
Rect Clip::ownBounds() const {
    if (myAsset->box)
        return *myAsset->box;
    Rect all;
    for (const Layer& layer : myLayers) {
        if (layer.node)
            all = all.united(layer.node->transform().apply(layer.node->bounds()));
        else if (layer.showing && !layer.needsNode)
            all = all.united(placementOf(*layer.asset, poseAt(*layer.asset, myFrame))
                                 .apply(layer.picture ? layer.picture->box : layer.asset->area));
    }
    return all;
}

// Goes from the last layer to the first, since later ones are drawn on top.
Node* Clip::hitOwn(Point local) {
    for (auto layer = myLayers.rbegin(); layer != myLayers.rend(); ++layer) {
        if (layer->node) {
            // Unnamed layers come and go with the frames, and a click must outlast them.
            if (Node* found = layer->node->hit(local))
                return layer->asset->name.empty() && found == layer->node.get() ? this : found;
        } else if (layer->showing && !layer->needsNode) {
            const Matrix placement = placementOf(*layer->asset, poseAt(*layer->asset, myFrame));
            // A layer scaled to nothing has no inverse, and nothing to click.
            if (!placement.invertible())
                continue;
            const Point point = placement.inverse().apply(local);
            if (layer->picture ? Picture::covers(*layer->picture, point) : layer->asset->area.contains(point))
                return this;
        }
    }
    return nullptr;
}

void Clip::drawOwn(DrawList& list, const DrawState& state) const {
    for (const Layer& layer : myLayers) {
        if (layer.node)
            layer.node->draw(list, state);
        if (!layer.showing || layer.needsNode)
            continue;
        const LayerAsset& asset = *layer.asset;
        const Pose pose = poseAt(asset, myFrame);
        // The cap matches layers with nodes, where an alpha above 1 is treated as 1.
        DrawState inner = state.enter(placementOf(asset, pose), {.alpha = std::min(pose.alpha, 1.0),
                                                                 .colour = asset.colour,
                                                                 .tintColour = asset.tintColour,
                                                                 .tint = pose.tint,
                                                                 .additive = asset.additive});
        // The clip is given in the layer's own coordinates, so it must follow enter().
        if (pose.reveal < 1)
            inner = inner.clippedTo(revealed(layer.picture ? layer.picture->drawn : asset.area, pose.reveal));
        if (layer.picture)
            list.addPicture(inner, *layer.picture);
        else
            list.addFill(inner, asset.area, 0xffffff);
    }
}
