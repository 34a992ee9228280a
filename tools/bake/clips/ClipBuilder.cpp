/*
 * Reads a resolved clip's settings into a ClipAsset, appending its layers in the order under, own
 * figure, layers, over. The timeline is read first, because a layer's frames and keys are checked
 * against its frame count and labels. A layer is sorted by the setting that names its content,
 * then read through readCommon, with keys added by readKeyed except for particles, whose keys
 * count in percent of a life. Figures may need further clips, which gather in myInnerClips until
 * build hands everything over.
 */
#include "bake/clips/ClipBuilder.h"

#include "bake/Text.h"
#include "bake/clips/FigureLayers.h"
#include "bake/clips/Keys.h"
#include "bake/clips/Particles.h"
#include "runtime/library/AssetCodec.h"

namespace {

// What a layer may set whatever it shows. Its reader names the few settings of its own, and
// allowOnly refuses the rest.
const std::initializer_list<std::string_view> LAYER_SETTINGS = {"frames", "name",  "colour", "tint",
                                                                "blend",  "pivot", "keys"};
constexpr double USUAL_TEXT_SIZE = 16;

/// Which of the words a setting is; the first when it is not given.
int choice(const Value* setting, std::initializer_list<std::string_view> words) {
    const auto* found = setting ? std::ranges::find(words, setting->text()) : words.begin();
    // Only a given setting can end up here, as without one the search is skipped and the list has
    // a first word, so `setting` is not null.
    if (found == words.end())
        setting->fail("unknown " + setting->key + " " + Text::quoted(setting->text()));
    // The position is the result: "right" among left, center and right gives 2.
    return static_cast<int>(found - words.begin());
}

} // namespace

// The members are set in the order the class declares them, and that order matters: the timeline
// reads the resolved source, and the clip starts as a copy of the timeline's, with name, frame
// count, labels and actions in place. The book and the figures are held by reference and must
// outlive the builder.
ClipBuilder::ClipBuilder(const Value& clip, const ClipBook& book, const Figures& figures)
    : mySource(book.resolve(clip)), myBook(book), myFigures(figures), myTimeline(mySource), myClip(myTimeline.clip()) {}

// To be called once, since it moves the finished clips out of the builder.
std::vector<ClipAsset> ClipBuilder::build() {
    // A clip that stands in for the figure of its name measures the same.
    if (const auto figure = myFigures.find(myClip.name); figure != myFigures.end())
        myClip.box = figure->second.box;
    // Comes after the figure's box, so that a written box wins.
    if (const Value* box = mySource.find("box"))
        myClip.box = box->rect();
    if (const Value* mask = mySource.find("mask"))
        myClip.mask = mask->rect();
    if (const Value* pointer = mySource.find("pointer"))
        myClip.pointer = pointer->flag();
    addLayers("under");
    addOwnFigure();
    addLayers("layers");
    addLayers("over");
    // The clip goes to the front only now, since nest numbers its clips by how many the list
    // holds.
    myInnerClips.insert(myInnerClips.begin(), std::move(myClip));
    return std::move(myInnerClips);
}

void ClipBuilder::addLayers(std::string_view setting) {
    if (const Value* layers = mySource.find(setting)) {
        for (const Value& layer : layers->list())
            addLayer(layer);
    }
}

void ClipBuilder::addOwnFigure() {
    // The clip's own settings are gathered into a made-up layer, so that addFigure can treat both
    // alike. The clip's `frames` is left out: there it is a count, while on a layer it names a
    // span. Without it the layer lasts the whole clip.
    Value layer{.kind = Value::Kind::Table, .place = mySource.place};
    for (const char* name : {"figure", "parts", "keys", "pivot"}) {
        if (const Value* setting = mySource.find(name))
            layer.set(*setting);
    }
    if (layer.find("figure"))
        addFigure(layer);
    else if (!layer.items.empty())
        layer.items.front().fail("there is no figure for " + Text::quoted(layer.items.front().key) + " to move");
}

void ClipBuilder::addLayer(const Value& layer) {
    // The first of these settings that is found decides the kind, and a second is then refused as
    // unknown: a layer with both show and text fails in readKeyed, which allows show alone beyond
    // the shared settings.
    if (const Value* name = layer.find("show")) {
        show(name->text(), myClip.layers.emplace_back(readKeyed(layer, {"show"})));
    } else if (const Value* area = layer.find("fill")) {
        LayerAsset& fill = myClip.layers.emplace_back(readKeyed(layer, {"fill"}));
        fill.kind = LayerAsset::Kind::Fill;
        fill.area = area->rect();
    } else if (layer.find("text")) {
        myClip.layers.push_back(readText(layer));
    } else if (layer.find("figure")) {
        addFigure(layer);
    } else if (layer.find("particles")) {
        addParticles(layer);
    } else {
        layer.fail("a layer needs one of show, fill, text, figure and particles");
    }
}

LayerAsset ClipBuilder::readCommon(const Value& layer) const {
    LayerAsset asset;
    std::tie(asset.firstFrame, asset.lastFrame) = myTimeline.span(layer.find("frames"));
    if (const Value* name = layer.find("name"))
        asset.name = name->text();
    // A filled list of colours on a particles layer is left for the emitter to pick from. On any
    // other layer it goes to colour(), which fails on a list.
    if (const Value* colour = layer.find("colour"); colour && (colour->items.empty() || !layer.find("particles")))
        asset.colour = colour->colour();
    if (const Value* tint = layer.find("tint"))
        asset.tintColour = tint->colour();
    if (const Value* pivot = layer.find("pivot"))
        asset.pivot = pivot->point();
    asset.additive = choice(layer.find("blend"), {"normal", "add"}) == 1;
    return asset;
}

LayerAsset ClipBuilder::readKeyed(const Value& layer, std::initializer_list<std::string_view> ownSettings) const {
    layer.allowOnly(LAYER_SETTINGS, ownSettings);
    LayerAsset asset = readCommon(layer);
    // A loop's closing key lies one past its last frame, where the first comes round again.
    asset.keys = parseKeys(layer.find("keys"), 1, myTimeline.frameCount() + 1);
    return asset;
}

LayerAsset ClipBuilder::readText(const Value& layer) const {
    LayerAsset text = readKeyed(layer, {"text", "size", "area", "align"});
    text.kind = LayerAsset::Kind::Text;
    text.shows = layer.find("text")->text();
    text.size = layer.find("size") ? layer.find("size")->number() : USUAL_TEXT_SIZE;
    // The words must stand in the order of the Align values, as the position is cast straight to
    // one.
    text.align = static_cast<LayerAsset::Align>(choice(layer.find("align"), {"left", "center", "right"}));
    if (const Value* area = layer.find("area"))
        text.area = area->rect();
    return text;
}

void ClipBuilder::show(const std::string& name, LayerAsset& layer) const {
    layer.shows = name;
    // A clip may bear the name of the picture it stands in for. Its own name therefore means the
    // picture, or the clip would contain itself without end.
    layer.kind = name != myClip.name && myBook.hasClip(name) ? LayerAsset::Kind::Clip : LayerAsset::Kind::Picture;
}

void ClipBuilder::addParticles(const Value& layer) {
    layer.allowOnly(LAYER_SETTINGS, {"particles", "count", "life", "x", "y", "radius", "angle", "speed", "gravity",
                                     "drag", "scale", "rot", "spin", "aim", "wrap"});
    // Does not go through readKeyed, whose range from 1 to one past the frame count does not fit
    // keys that run from 0 to 100.
    LayerAsset model = readCommon(layer);
    show(layer.find("particles")->text(), model);
    // The seed hangs on the clip's name and the layer's place among its particles layers, as in
    // "smoke/0" and "smoke/1". A new particles layer put ahead of others therefore changes the
    // flights of those that follow.
    const std::uint64_t seed = AssetCodec::checksum(myClip.name + "/" + std::to_string(myEmitterCount++));
    std::ranges::move(particleLayers(layer, model, myTimeline.frameCount(), seed), std::back_inserter(myClip.layers));
}

void ClipBuilder::addFigure(const Value& layer) {
    LayerAsset whole = readKeyed(layer, {"figure", "parts"});
    whole.shows = layer.find("figure")->text();
    const auto found = myFigures.find(whole.shows);
    const auto layOut = [&](const LayerAsset& picture) {
        const Figure* figure = found == myFigures.end() ? nullptr : &found->second;
        return figureLayers(picture, figure, layer.find("parts"), myTimeline.frameCount());
    };
    // The first layout works the whole's motion into the parts. When one child is needed, the
    // parts are laid out again under a still whole with a single plain key, and the holder carries
    // the motion, so that it is not applied twice.
    std::vector<LayerAsset> parts = layOut(whole);
    if (parts.size() > 1 && mustBeOneChild(whole))
        nest(layOut({.shows = whole.shows, .keys = {{}}}), whole);
    else
        std::ranges::move(parts, std::back_inserter(myClip.layers));
}

/// Code that finds a figure by name wants one child. So does a fade, or the parts would show through each other; but
/// not at the price of falling out of step when the clip jumps about within the layer's frames.
bool ClipBuilder::mustBeOneChild(const LayerAsset& figure) const {
    // The first frame does not count, as the nested clip starts there with the layer anyway. For a
    // fading layer on frames 5 to 20, a label at 5 still allows nesting and one at 12 rules it
    // out.
    const auto isWithin = [&](int frame) { return frame > figure.firstFrame && frame <= figure.lastFrame; };
    const auto landsWithin = [&](const FrameAction& action) { return std::ranges::any_of(action.frames, isWithin); };
    const bool fades = std::ranges::any_of(figure.keys, [](const Keyframe& key) { return key.pose.alpha < 1; });
    return !figure.name.empty() || (fades && std::ranges::none_of(myClip.labels, isWithin, &FrameLabel::frame) &&
                                    std::ranges::none_of(myClip.actions, landsWithin));
}

/// Adds `holder` as a layer that shows the parts in a clip of their own, which starts when the layer does.
void ClipBuilder::nest(std::vector<LayerAsset> parts, LayerAsset holder) {
    ClipAsset inner = myTimeline.excerpt(holder.firstFrame, holder.lastFrame);
    // The number keeps the names apart when a clip nests several figures: /figure.1, then
    // /figure.2.
    inner.name += "/figure." + std::to_string(myInnerClips.size() + 1);
    inner.layers = std::move(parts);
    for (LayerAsset& part : inner.layers) {
        part.lastFrame = inner.frameCount;
        // The keys were written in the outer clip's frames. With a holder that starts at 10, a key
        // at 12 moves to 3.
        for (Keyframe& key : part.keys)
            key.frame -= holder.firstFrame - 1;
    }
    holder.kind = LayerAsset::Kind::Clip;
    holder.shows = inner.name;
    myClip.layers.push_back(std::move(holder));
    myInnerClips.push_back(std::move(inner));
}
