#pragma once

#include "runtime/display/Node.h"

#include <string>
#include <string_view>
#include <vector>

struct ClipAsset;
struct FrameAction;
struct LayerAsset;
struct PictureAsset;

/// A timeline of the library, playing from frame 1 as soon as it is made, on or off the display. The name of a
/// picture gives a clip of one frame. Children that code adds lie above its layers.
class Clip : public Node {
public:
    /// Dispatched after the actions of each frame that the clip moves or jumps to.
    static constexpr EventType<Signal> FrameEntered{"frame entered"};

    explicit Clip(std::string_view name, double posX = 0, double posY = 0);
    ~Clip() override;

    /// The length of a clip, without making one.
    static int frameCountOf(std::string_view name);

    const std::string& name() const { return myName; }
    int currentFrame() const { return myFrame; }
    int totalFrames() const;
    bool onLastFrame() const { return myFrame == totalFrames(); }
    bool isPlaying() const { return myPlaying; }
    bool hasLabel(std::string_view label) const { return frameOf(label) != 0; }
    /// The last label at or before the current frame; empty when there is none.
    std::string_view currentLabel() const;

    void play() { myPlaying = true; }
    void stop() { myPlaying = false; }
    // A frame out of range is clamped and an unknown label ignored. The frame's actions run before these return.
    void gotoAndPlay(int frame) { jump(frame, true); }
    void gotoAndStop(int frame) { jump(frame, false); }
    void gotoAndPlay(std::string_view label);
    void gotoAndStop(std::string_view label);

    /// The named layer that the current frame shows, or null. A picture or a clip is a Clip, a text a Text.
    template <class T = Clip>
    T* child(std::string_view layerName) const {
        return dynamic_cast<T*>(findLayer(layerName));
    }

    void removeChild(Node& child) override;

protected:
    Rect ownBounds() const override;
    Node* hitOwn(Point local) override;
    void drawOwn(DrawList& list, const DrawState& state) const override;

private:
    /// Plain pictures and fills, such as an effect's hundred sparks, are drawn straight from their keys. Only a
    /// layer that has a life of its own gets a node, for as long as it shows.
    struct Layer {
        const LayerAsset* asset = nullptr;
        const PictureAsset* picture = nullptr;
        bool needsNode = false;
        bool showing = false;
        Ref<Node> node;
    };

    void stopSubtree() override;
    int frameOf(std::string_view label) const;
    Node* findLayer(std::string_view layerName) const;
    void jump(int frame, bool playOn);
    void enter(int frame);
    void runActions();
    void run(const FrameAction& action);
    void updateLayers();
    Ref<Node> makeNode(const LayerAsset& layer) const;

    std::string myName;
    const ClipAsset* myAsset = nullptr;
    std::unique_ptr<ClipAsset> myPictureAsClip;
    std::vector<Layer> myLayers;
    Handle myFirstActions;
    int myFrame = 1;
    int myJumpDepth = 0;
    bool myPlaying = true;
};
