/*
 * Works out where a drawing lands in the finished picture. Each setting is looked up on the
 * innermost element that has it, so a variant overrides the picture around it. The constructor
 * reads the flip and the zoom first, then lets data-fit replace the zoom and set the shift, and
 * maps the view and the box after that, because apply depends on all three.
 */
#include "bake/art/Framing.h"

#include "bake/Text.h"

namespace {

std::optional<Rect> rectOf(const Settings& settings, std::string_view attribute) {
    const Element* owner = settings.owner(attribute);
    // An empty value counts as not given, so an inner element can switch off a rectangle that an
    // outer one sets.
    if (!owner || owner->get(attribute).empty())
        return std::nullopt;
    const std::vector<double> n = numbersOf(*owner, attribute, 4);
    if (n[2] <= 0 || n[3] <= 0)
        throw SourceError(owner->place, std::string(attribute) + " needs a width and a height above 0");
    return Rect{n[0], n[1], n[2], n[3]};
}

double factorOf(const Settings& settings, std::string_view attribute, double otherwise) {
    const Element* owner = settings.owner(attribute);
    const double factor = owner ? numbersOf(*owner, attribute, 1).front() : otherwise;
    // Both callers pass a default above 0, so a factor that fails here came from an element and
    // owner is not null.
    if (factor <= 0)
        throw SourceError(owner->place, std::string(attribute) + " must be above 0");
    return factor;
}

bool isFlipped(const Settings& settings) {
    const std::string_view flip = settings.get("data-flip");
    if (!flip.empty() && flip != "x" && flip != "none")
        throw SourceError(settings.owner("data-flip")->place, "data-flip is 'x' or 'none'");
    return flip == "x";
}

} // namespace

const Element* Settings::owner(std::string_view attribute) const {
    const auto found =
        std::find_if(levels.rbegin(), levels.rend(), [&](auto* level) { return level->find(attribute); });
    return found == levels.rend() ? nullptr : *found;
}

std::string_view Settings::get(std::string_view attribute) const {
    const Element* element = owner(attribute);
    return element ? element->get(attribute) : std::string_view();
}

std::vector<double> numbersOf(const Element& element, std::string_view attribute, std::size_t count) {
    const std::vector<std::string> words = Text::split(element.get(attribute), " ,\t\r\n");
    std::vector<double> numbers;
    for (const std::string& word : words) {
        if (const std::optional<double> number = Text::number(word))
            numbers.push_back(*number);
    }
    // Words that are not numbers were dropped above, so both counts matter: "1 2 x 4" has four
    // words but three numbers.
    if (words.size() != count || numbers.size() != count)
        throw SourceError(element.place, std::string(attribute) + " takes " + std::to_string(count) + " number" +
                                             (count == 1 ? "" : "s") + ", not " + Text::quoted(element.get(attribute)));
    return numbers;
}

Framing::Framing(const Settings& settings)
    : flipped(isFlipped(settings)), zoom(factorOf(settings, "data-zoom", 1)), box(rectOf(settings, "data-box")),
      pixelsPerUnit(factorOf(settings, "data-scale", 2)) {
    const std::optional<Rect> drawnIn = rectOf(settings, "viewBox");
    if (!drawnIn)
        throw SourceError(settings.levels.back()->place, "this picture has no viewBox");
    viewBox = *drawnIn;
    const Rect cut = rectOf(settings, "data-view").value_or(viewBox);
    const std::optional<Rect> fit = rectOf(settings, "data-fit");
    if (fit) {
        // The larger ratio makes the cut cover the whole of data-fit: 100 by 50 into 200 by 200
        // gives max(2, 4) = 4. This replaces data-zoom.
        zoom = std::max(fit->width / cut.width, fit->height / cut.height);
        // Needs the new zoom, and must come before the view is mapped.
        shift = fit->centre() - apply(cut.centre());
    } else if (box) {
        // With data-fit the box stays as written; only without it is the box mapped from the
        // drawing's coordinates.
        box = apply(*box);
    }
    view = fit.value_or(apply(cut));
    // A view that starts at 0, 0 is its own box. One that starts elsewhere leaves the box unset,
    // so the drawn pixels decide.
    if (const Rect stated = fit.value_or(cut); !box && stated.x == 0 && stated.y == 0)
        box = view;
}

Rect Framing::apply(const Rect& rect) const {
    // A flip negates x, so the right edge becomes the left one: x 10 and width 30 at zoom 2 run
    // from -80 to -20.
    const Point corner = apply(Point{flipped ? rect.right() : rect.x, rect.y});
    return {corner.x, corner.y, rect.width * zoom, rect.height * zoom};
}
