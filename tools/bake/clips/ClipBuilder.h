#pragma once

#include "bake/clips/ClipBook.h"
#include "bake/clips/Timeline.h"

/// Turns one clip as it is written into plain layers and keys.
class ClipBuilder {
public:
    ClipBuilder(const Value& clip, const ClipBook& book, const Figures& figures);

    /// The clip, then any that it needs within it.
    std::vector<ClipAsset> build();

private:
    void addLayers(std::string_view setting);
    void addOwnFigure();
    void addLayer(const Value& layer);
    void addParticles(const Value& layer);
    void addFigure(const Value& layer);
    bool mustBeOneChild(const LayerAsset& figure) const;
    void nest(std::vector<LayerAsset> parts, LayerAsset holder);
    LayerAsset readCommon(const Value& layer) const;
    LayerAsset readKeyed(const Value& layer, std::initializer_list<std::string_view> ownSettings) const;
    LayerAsset readText(const Value& layer) const;
    void show(const std::string& name, LayerAsset& layer) const;

    Value mySource;
    const ClipBook& myBook;
    const Figures& myFigures;
    Timeline myTimeline;
    ClipAsset myClip;
    std::vector<ClipAsset> myInnerClips;
    int myEmitterCount = 0;
};
