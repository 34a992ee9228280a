#pragma once

#include "runtime/display/Node.h"

#include <string>
#include <string_view>

struct PictureAsset;

/// A still picture of the library, with its origin at the node's. An empty name shows nothing; a name that the
/// library lacks shows a labelled stand-in.
class Picture : public Node {
public:
    explicit Picture(std::string_view name = {}, double posX = 0, double posY = 0);

    /// Whether the library has this name, as a picture or as a clip.
    static bool exists(std::string_view name);

    /// Whether a picture is drawn at a point of its own coordinates, to the grain of its hit mask.
    static bool covers(const PictureAsset& picture, Point point);

    void show(std::string_view name);
    const std::string& name() const { return myName; }

protected:
    Rect ownBounds() const override;
    Node* hitOwn(Point local) override;
    void drawOwn(DrawList& list, const DrawState& state) const override;

private:
    std::string myName;
    const PictureAsset* myAsset = nullptr;
    Ref<Node> myStandIn;
};
