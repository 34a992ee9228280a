/*
 * Turns the drawings under art/ into jobs that each render one picture or one part of a picture.
 * Planning reads the files in parallel, enrols their looks in a table of names one after another,
 * and builds the jobs in parallel once the table is complete. A job holds a plate: an SVG
 * document, its size in pixels and the plates of the pictures placed in it, which plateOf and
 * placePictures build by calling each other. The table points into myDrawings, which must
 * therefore stay as it is while the table is in use.
 */
#include "bake/art/ArtBaker.h"

#include "bake/Files.h"
#include "bake/Text.h"
#include "bake/art/PictureFile.h"
#include "runtime/Parallel.h"

#include <cmath>

namespace {

/// Raise it when the same plate would give another file.
constexpr char VERSION[] = "picture 2\n";

constexpr double FILTER_REACH = 12; ///< in a drawing's own units
constexpr int WIDEST_MARGIN = 128;
constexpr int MOST_PIXELS_ACROSS = 8192;
/// A placed picture seldom falls on whole pixels, so a small one is rendered finer than it is shown.
constexpr double MOST_OVERSAMPLED_PIXELS = 600 * 600;

std::string joined(std::initializer_list<double> numbers) {
    std::string text;
    for (const double number : numbers)
        text += (text.empty() ? "" : " ") + Text::of(number);
    return text;
}

std::string sizeAttributes(double width, double height) {
    return " width=\"" + Text::of(width) + "\" height=\"" + Text::of(height) + "\"";
}

int pixelsAcross(double length) {
    if (length > MOST_PIXELS_ACROSS)
        throw std::runtime_error("this picture would be over " + std::to_string(MOST_PIXELS_ACROSS) + " pixels across");
    // The allowance keeps rounding noise from adding a pixel: 300.0000001 gives 300, while 300.2
    // gives 301. Nothing gets narrower than one pixel.
    return std::max(1, static_cast<int>(std::ceil(length - 1e-6)));
}

/// The most that a transform attribute stretches anything.
double stretchOf(std::string_view transform) {
    // In translate(5 0) scale(2), the translation changes nothing and the missing second number of
    // the scale counts as 0, so the stretch is 2. A number that cannot be read counts as 1. A
    // matrix counts by the longer of its two columns.
    double stretch = 1;
    for (const std::string& step : Text::split(transform, ")")) {
        const std::vector<std::string> words = Text::split(step, "(, \t\r\n");
        const auto number = [&](std::size_t i) { return i < words.size() ? Text::number(words[i]).value_or(1) : 0; };
        if (!words.empty() && words[0] == "scale")
            stretch *= std::max(std::abs(number(1)), std::abs(number(2)));
        else if (!words.empty() && words[0] == "matrix")
            stretch *= std::max(std::hypot(number(1), number(2)), std::hypot(number(3), number(4)));
    }
    return stretch;
}

/// What shows a placed picture in place of its <picture> element.
Element imageFor(const Element& picture, const Rect& view, const std::string& href) {
    // Adding the view's corner makes the placed picture's own origin land on x and y: a view that
    // starts at -50, placed at x 200, gives an image that starts at 150.
    const auto offset = [&](const char* axis) { return picture.find(axis) ? numbersOf(picture, axis, 1).front() : 0; };
    return {.tag = "image",
            .attributes = {{"x", Text::of(view.x + offset("x"))},
                           {"y", Text::of(view.y + offset("y"))},
                           {"width", Text::of(view.width)},
                           {"height", Text::of(view.height)},
                           {"preserveAspectRatio", "none"},
                           {"href", href}}};
}

} // namespace

std::vector<Job> ArtBaker::plan(const Sources& sources, Problems& problems) {
    problems.attempt({Finish::FOLDER}, [&] { myFinish = Finish(sources); });

    std::vector<std::string> files = sources.list("art", ".svg");
    std::erase_if(files,
                  [](auto& file) { return file.starts_with(Finish::FOLDER) || Files::stem(file).starts_with('_'); });
    // The slots exist before the threads start, so each index is filled on its own and the vector
    // does not grow meanwhile.
    myDrawings.resize(files.size());
    inParallel(files.size(), [&](std::size_t i) {
        problems.attempt({files[i]}, [&] { myDrawings[i] = Drawing::read(sources, files[i]); });
    });
    // This runs on one thread because it writes the shared maps, and because the first drawing to
    // use a name keeps it. All names must be in before any job is built, since a picture may place
    // one from another file.
    for (const std::vector<Drawing>& drawings : myDrawings) {
        for (const Drawing& drawing : drawings)
            enrol(drawing, problems);
    }

    std::vector<Job> jobs;
    jobs.reserve(myPictures.size());
    // Name and place are set first, so that a failure while building the job can be reported at
    // its drawing.
    for (const auto& [name, picture] : myPictures)
        jobs.push_back({name, picture.drawing->place()});
    inParallel(jobs.size(), [&](std::size_t i) {
        problems.attempt(jobs[i].place, [&] { jobs[i] = jobFor(jobs[i].name, myPictures.at(jobs[i].name)); });
    });
    // A job whose building threw was not assigned and still has no make.
    std::erase_if(jobs, [](const Job& job) { return !job.make; });
    return jobs;
}

void ArtBaker::enrol(const Drawing& drawing, Problems& problems) {
    for (const std::string& name : drawing.names()) {
        if (const auto [first, isNew] = myPictures.emplace(name, Picture{&drawing}); !isNew) {
            problems.add(drawing.place(),
                         Text::quoted(name) + " is already drawn at " + first->second.drawing->place().text());
        } else if (const std::optional<Figure>& figure = drawing.figure()) {
            myFigures[name] = *figure;
            // The wing of a bird is enrolled as bird/wing, beside the whole, and can be placed by
            // that name.
            for (const Figure::Part& part : figure->parts)
                myPictures.emplace(name + "/" + part.name, Picture{&drawing, part.name});
        }
    }
}

Job ArtBaker::jobFor(const std::string& name, const Picture& picture) const {
    const Framing& framing = picture.drawing->framing();
    const Rect view = framing.view;
    // The box belongs to the whole picture, so a part goes without it and leaves that line of the
    // recipe empty.
    const std::optional<Rect> box = picture.part.empty() ? framing.box : std::nullopt;
    Plate plate = plateOf(picture, framing.pixelsPerUnit, {});
    // The recipe is put together before the plate moves into the closure. Rendering waits until
    // make is called.
    std::string recipe = VERSION + joined({view.x, view.y, view.width, view.height}) + "\n" +
                         (box ? joined({box->x, box->y, box->width, box->height}) : "") + "\n" + plate.recipe();
    return {name, picture.drawing->place(), std::move(recipe),
            [plate = std::move(plate), view, box] { return makePictureFile(plate.render(), view, box); }};
}

Plate ArtBaker::plateOf(const Picture& picture, double pixelsPerUnit, Nesting nesting) const {
    const Framing& framing = picture.drawing->framing();
    const Rect& view = framing.view;
    // At zoom 1 and 3 pixels per unit the margin is 36 pixels; at 20 it would be 240 and is held
    // to 128.
    const double reach = std::min<double>(FILTER_REACH * framing.zoom * pixelsPerUnit, WIDEST_MARGIN);
    Plate plate{.width = pixelsAcross(view.width * pixelsPerUnit),
                .height = pixelsAcross(view.height * pixelsPerUnit),
                .margin = pixelsAcross(reach)};

    // This is the call's own copy, so a picture may be placed twice side by side but not within
    // itself.
    nesting.push_back(&picture);
    Element content = picture.drawing->extract(picture.part);
    placePictures(content, pixelsPerUnit * framing.zoom, nesting, plate);

    // The view's edges fall exactly on the edges of pixels.
    const Point scale{plate.width / view.width, plate.height / view.height};
    // With no zoom, flip or shift, a view that starts at -50, a scale of 2 and a margin of 24, x 0
    // lands on pixel 50 * 2 + 24 = 124.
    const std::string matrix = joined({scale.x * framing.zoom * (framing.flipped ? -1 : 1), 0, 0,
                                       scale.y * framing.zoom, (framing.shift.x - view.x) * scale.x + plate.margin,
                                       (framing.shift.y - view.y) * scale.y + plate.margin});
    // The finish comes ahead of the drawing's own styles, so those win where both are equally
    // specific. The visible overflow of the inner svg lets shapes and their filters reach into the
    // margin.
    std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")" +
                      sizeAttributes(plate.width + 2 * plate.margin, plate.height + 2 * plate.margin) + ">" +
                      myFinish.xml(framing.flipped) + "<g transform=\"matrix(" + matrix +
                      ")\"><svg overflow=\"visible\"" + sizeAttributes(framing.viewBox.width, framing.viewBox.height) +
                      ">";
    content.write(svg);
    // Linking waits until the content is written, so that it covers references in attributes and
    // styles alike.
    plate.svg = Finish::linked(std::move(svg)) + "</svg></g></svg>";
    return plate;
}

void ArtBaker::placePictures(Element& element, double pixelsPerUnit, const Nesting& nesting, Plate& plate) const {
    // Stretches multiply on the way down: a picture inside two groups that each scale by 2 is
    // rendered four times as fine.
    pixelsPerUnit *= stretchOf(element.get("transform"));
    for (Element& child : element.children)
        placePictures(child, pixelsPerUnit, nesting, plate);
    if (element.tag != "picture")
        return;

    const std::string name(element.get("name"));
    const auto found = myPictures.find(name);
    if (found == myPictures.end())
        throw SourceError(element.place, "there is no picture " + Text::quoted(name) + " to place");
    // Without this check plateOf and placePictures would call each other without end.
    if (std::ranges::count(nesting, &found->second) != 0)
        throw SourceError(element.place, Text::quoted(name) + " is placed within itself");

    const Rect& view = found->second.drawing->framing().view;
    // A view of 100 by 100 at 3 pixels per unit covers 90000 pixels, below the limit of 360000, so
    // it is rendered at 6.
    const bool small = view.width * view.height * pixelsPerUnit * pixelsPerUnit <= MOST_OVERSAMPLED_PIXELS;
    Plate placed = plateOf(found->second, pixelsPerUnit * (small ? 2 : 1), nesting);
    // Placings that come to the same recipe share one plate and one placeholder.
    const std::size_t index = std::ranges::find(plate.placed, placed.recipe(), &Plate::recipe) - plate.placed.begin();
    if (index == plate.placed.size())
        plate.placed.push_back(std::move(placed));
    // The element turns into a group so that its transform and paint still apply around the image.
    element.children = {imageFor(element, view, Plate::placeholder(index))};
    element.tag = "g";
}
