/*
 * Reads an SVG file into its looks and cuts from each look a group that can be rendered by itself.
 * The looks of a file share one parsed tree and point into it; nothing here changes that tree, and
 * what is handed out is a copy. The constructor settles the settings, the framing and the lists of
 * shown and hidden names, and then makes the figure, which depends on them. Later, extract copies
 * the shown shapes, adds the styles and follows references until everything the copy needs is in
 * it.
 */
#include "bake/art/Drawing.h"

#include "bake/Files.h"
#include "bake/Text.h"
#include "bake/art/SvgFile.h"

#include <map>
#include <set>

namespace {

constexpr std::string_view SHAPE_TAGS[] = {"g",        "path",    "rect", "circle", "ellipse", "line",
                                           "polyline", "polygon", "use",  "text",   "image",   "picture"};
constexpr std::string_view CANVAS_ATTRIBUTES[] = {"viewBox", "x", "y", "width", "height", "version"};

bool contains(const auto& items, std::string_view item) {
    return std::ranges::find(items, item) != std::ranges::end(items);
}

bool isVariant(const Element& element) {
    return element.find("data-variant") != nullptr;
}

/// Whether a list of `data-show` or `data-hide` names the element.
bool isNamedIn(const std::vector<std::string>& names, const Element& element) {
    // A missing attribute reads as empty, and split yields no empty names, so an element with
    // neither attribute matches nothing.
    return contains(names, element.get("id")) || contains(names, element.get("data-extra"));
}

/// A childless group that passes on the element's class and paint.
Element groupLike(const Element& svg) {
    Element group{.tag = "g", .attributes = svg.attributes, .place = svg.place};
    // Place and size on a canvas mean nothing on a group, and ArtBaker declares the SVG and xlink
    // namespaces at the head of its document.
    std::erase_if(group.attributes, [](const auto& attribute) {
        return contains(CANVAS_ATTRIBUTES, attribute.first) || attribute.first.starts_with("xmlns");
    });
    return group;
}

Settings settingsOf(const Element& root, const Element& picture, const Element* variant) {
    // The levels run from the outside in. The last, which is the variant if there is one, is where
    // place() points.
    Settings settings{{&root, &picture}};
    if (variant)
        settings.levels.push_back(variant);
    return settings;
}

/// Those of the element's descendants that are `wanted`, within empty copies of their ancestors, for the sake of the
/// styles that select by ancestor.
void keepWanted(const Element& element, const std::map<const Element*, Element>& wanted, Element& into) {
    for (const Element& child : element.children) {
        // A wanted element comes with its shown contents, so the search goes no deeper there. Any
        // other element is kept just for what is found below it: a wanted path in a group with a
        // class gives that group holding the path alone.
        const auto found = wanted.find(&child);
        Element kept = found != wanted.end() ? found->second : Element{};
        if (found == wanted.end())
            keepWanted(child, wanted, kept);
        if (found == wanted.end() && kept.children.empty())
            continue;
        // A child svg becomes a group even when it is wanted itself, so that it brings no viewport
        // of its own.
        if (found == wanted.end() || child.tag == "svg") {
            Element holder = child.tag == "svg" ? groupLike(child) : child.shell();
            holder.children = std::move(kept.children);
            kept = std::move(holder);
        }
        into.children.push_back(std::move(kept));
    }
}

const Element* findById(const Element& element, std::string_view id, bool enterSheets) {
    for (const Element& child : element.children) {
        if (child.tag == "svg" && !enterSheets)
            continue;
        // The flag guards the first level alone: below a child that is entered, any nested svg is
        // searched too.
        if (const Element* found = child.get("id") == id ? &child : findById(child, id, true))
            return found;
    }
    return nullptr;
}

} // namespace

std::vector<Drawing> Drawing::read(const Sources& sources, const std::string& file) {
    // Shared ownership keeps the tree alive for as long as a look of it exists, since myPicture
    // and myVariant are plain pointers into it.
    const auto root = std::make_shared<const Element>(SvgFile::load(sources, file));
    std::vector<Drawing> drawings;
    addLooks(root, *root, drawings);
    for (const Element& child : root->children) {
        if (child.tag == "svg")
            addLooks(root, child, drawings);
    }
    // This is the plain case of a file without names, variants or svg children: it is one picture,
    // called by the file's stem.
    if (drawings.empty())
        drawings.push_back(Drawing(root, *root, nullptr, {Files::stem(file)}));
    return drawings;
}

void Drawing::addLooks(const std::shared_ptr<const Element>& root, const Element& picture,
                       std::vector<Drawing>& drawings) {
    const bool hasVariants = std::ranges::any_of(picture.children, isVariant);
    // A sheet's picture that has variants gets a plain look only if it has a data-name; otherwise
    // its variants are its only looks. The root always needs a data-name for one here. A look may
    // have several names: a data-name of owl bird gives two.
    if (picture.find("data-name") || (&picture != root.get() && !hasVariants)) {
        const std::string_view names = picture.get(picture.find("data-name") ? "data-name" : "id");
        drawings.push_back(Drawing(root, picture, nullptr, Text::split(names)));
    }
    for (const Element& child : picture.children) {
        if (isVariant(child)) {
            const std::string_view names = child.get(child.find("data-name") ? "data-name" : "data-variant");
            drawings.push_back(Drawing(root, picture, &child, Text::split(names)));
        }
    }
}

// Members are initialised in the order the class declares them, and mySettings has to stay ahead
// of myFraming, myShown and myHidden, which read it.
Drawing::Drawing(std::shared_ptr<const Element> root, const Element& picture, const Element* variant,
                 std::vector<std::string> names)
    : myRoot(std::move(root)), myPicture(&picture), myVariant(variant), myNames(std::move(names)),
      mySettings(settingsOf(*myRoot, picture, variant)), myFraming(mySettings),
      myShown(Text::split(mySettings.get("data-show"))), myHidden(Text::split(mySettings.get("data-hide"))) {
    if (myNames.empty())
        throw SourceError(place(), "this picture has no name");
    checkShowAndHide();
    const std::string_view motion = mySettings.get("data-motion");
    // A motion calls for parts to move, so it makes a figure even without data-parts. The value
    // none counts as no motion.
    const bool moves = !motion.empty() && motion != "none";
    if (moves || mySettings.get("data-parts") == "true")
        myFigure = makeFigure();
    if (moves) {
        myFigure->motion = motion;
        myFigure->place = mySettings.owner("data-motion")->place;
    }
}

void Drawing::checkShowAndHide() const {
    for (const char* attribute : {"data-show", "data-hide"}) {
        for (const std::string& id : Text::split(mySettings.get(attribute))) {
            bool found = false;
            // The whole file is searched, not just this picture, because a list on the root may
            // name something that is in one picture of the sheet alone.
            myRoot->visit([&](const Element& e) { found = found || e.get("id") == id || e.get("data-extra") == id; });
            if (!found)
                throw SourceError(mySettings.owner(attribute)->place, "nothing has the id " + Text::quoted(id));
        }
    }
}

bool Drawing::isShown(const Element& element) const {
    // Hiding outranks showing. An element with data-extra is left out until data-show names it;
    // others are in until data-hide names them.
    return !isNamedIn(myHidden, element) && (!element.find("data-extra") || isNamedIn(myShown, element));
}

bool Drawing::isShape(const Element& element) const {
    // Within a sheet's picture a nested svg is one more shape, but directly under the root it is a
    // picture in its own right.
    return contains(SHAPE_TAGS, element.tag) || (element.tag == "svg" && myPicture != myRoot.get());
}

Element Drawing::shownCopy(const Element& element) const {
    Element copy = element.shell();
    for (const Element& child : element.children) {
        // Styles are left out here because styles() gathers them. The element passed in is not
        // tested itself, so callers check isShown first.
        if (child.tag != "style" && isShown(child))
            copy.children.push_back(shownCopy(child));
    }
    return copy;
}

/// Shapes without an id must not go missing from a figure: each run of them is a part too, such as `_1`.
std::string Drawing::partName(const Element& shape) const {
    if (const std::string* id = shape.find("id"))
        return *id;
    // The shape must be a direct child of myPicture, since the walk compares addresses. Given
    // body, two shapes without an id, wing and one more without an id, the names are body, _1, _1,
    // wing and _2. Hidden shapes count as well, so a run keeps its name from one variant to the
    // next.
    int named = 0;
    for (const Element* before = myPicture->children.data(); before != &shape; ++before)
        named += isShape(*before) && before->find("id") ? 1 : 0;
    return "_" + std::to_string(named);
}

Figure Drawing::makeFigure() const {
    const auto partCalled = [this](std::string_view id) {
        const auto found = std::ranges::find_if(myPicture->children, [&](auto& e) { return e.get("id") == id; });
        return found == myPicture->children.end() ? nullptr : &*found;
    };
    Figure figure{.box = myFraming.box};
    for (const Element& shape : myPicture->children) {
        if (!isShape(shape) || !isShown(shape))
            continue;
        const std::string name = partName(shape);
        // Hidden shapes have been passed over by now, so alternatives may share an id if just one
        // of them shows. Later shapes of a run without ids add nothing: the first one shown
        // decides its leader and pivot.
        if (std::ranges::count(figure.parts, name, &Figure::Part::name) != 0) {
            if (shape.find("id"))
                throw SourceError(shape.place, "there is already a part " + Text::quoted(name));
            continue;
        }
        const Element* leader = &shape;
        for (std::size_t steps = 0; const std::string* with = leader->find("data-with"); ++steps) {
            leader = partCalled(*with);
            if (!leader)
                throw SourceError(shape.place, "there is no part " + Text::quoted(*with) + " to move with");
            // A chain that does not repeat itself cannot have more links than the picture has
            // children, so a longer one must be a circle.
            if (steps > myPicture->children.size())
                throw SourceError(shape.place, "data-with goes round in a circle");
        }
        // The pivot is that of the last leader in the chain, or the shape's own if it follows
        // nothing. Without data-pivot it is 0, 0, which still goes through the framing like any
        // other point.
        const auto pivot = leader->find("data-pivot") ? numbersOf(*leader, "data-pivot", 2) : std::vector<double>(2);
        figure.parts.push_back({name, partName(*leader), myFraming.apply(Point{pivot[0], pivot[1]})});
    }
    return figure;
}

/// The file's, then the picture's own, then the variant's: the last has the last word.
std::vector<Element> Drawing::styles() const {
    std::vector<Element> styles;
    const auto collect = [&](const Element& element) {
        // Variant styles are held back here, and this look's own is added at the very end.
        if (element.tag == "style" && !isVariant(element))
            styles.push_back(element);
    };
    for (const Element& child : myRoot->children) {
        if (child.tag != "svg")
            child.visit(collect);
    }
    // When the picture is the root, the loop above has already collected its styles, and a second
    // visit would double them.
    if (myPicture != myRoot.get())
        myPicture->visit(collect);
    if (myVariant)
        styles.push_back(*myVariant);
    return styles;
}

Element Drawing::definitionsFor(const Element& drawn) const {
    std::set<std::string> known;
    std::map<const Element*, Element> wanted;
    // Works through a list of copies still to be searched for references. It may point into wanted
    // because entries of a map stay where they are as others are added.
    for (std::vector<const Element*> pending{&drawn}; !pending.empty();) {
        const Element& user = *pending.back();
        pending.pop_back();
        // Ids that are already in the copy need no second definition.
        user.visit([&](const Element& element) { known.emplace(element.get("id")); });
        for (const std::string& id : SvgFile::references(user)) {
            // Looking up an id just once also ends circles, such as two patterns that refer to
            // each other.
            if (!known.insert(id).second)
                continue;
            // The pictures of a sheet may well use the same ids, so the nearest holds.
            const Element* target = findById(*myPicture, id, false);
            // Next comes what the file holds outside its pictures, and last anything in it, the
            // sheet's other pictures included.
            target = target ? target : findById(*myRoot, id, false);
            target = target ? target : findById(*myRoot, id, true);
            if (target && isShown(*target))
                pending.push_back(&wanted.emplace(target, shownCopy(*target)).first->second);
        }
    }
    Element definitions{.tag = "defs"};
    if (!wanted.empty())
        keepWanted(*myRoot, wanted, definitions);
    return definitions;
}

Element Drawing::extract(std::string_view part) const {
    Element picture = groupLike(*myPicture);
    for (const Element& shape : myPicture->children) {
        if (isShape(shape) && isShown(shape) && (part.empty() || partName(shape) == part))
            picture.children.push_back(shownCopy(shape));
    }
    // When the picture is the root, the inner group already has the root's attributes. Repeating
    // them outside would apply an opacity of 0.5 twice and leave 0.25.
    Element whole = myPicture == myRoot.get() ? Element{.tag = "g"} : groupLike(*myRoot);
    whole.children = styles();
    whole.children.push_back(std::move(picture));
    // The definitions come last because they are worked out from the styles and shapes already put
    // into the group.
    whole.children.push_back(definitionsFor(whole));
    return whole;
}
