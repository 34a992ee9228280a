/*
 * Keeps the backdrop and the figures in step with the current page. Figures are matched by picture
 * name, so one that stays across pages keeps its view and is only told to act. Those that leave
 * are taken out of the map but stay in their layer until their fade ends.
 */
#include "cutscenes/screens/Dialogue_Stage.h"

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

using Page = Screenplay::Page;

Dialogue_Stage::Dialogue_Stage() {
    add<Shape>(Stage::SCREEN, 0x000000);
    layerBackdrop = add<Node>();
    layerFigures = add<Node>();
}

void Dialogue_Stage::show(const Page& page) {
    showBackdrop(page.kind == Page::PICTURE ? page.shown : page.backdrop);
    if (page.figures.empty() && page.leaving.empty())
        clear();
    for (const Screenplay::Figure& figure : page.leaving)
        sendOff(figure);
    for (const Screenplay::Figure& figure : page.figures) {
        Ref<Dialogue_Figure>& view = myFigures[figure.picture];
        if (!view)
            view = make<Dialogue_Figure>(figure);
        // Adding a figure again brings it to the front, so the page's order decides who overlaps
        // whom.
        layerFigures->addChild(*view);
        view->act(figure);
    }
}

void Dialogue_Stage::clear() {
    myFigures.clear();
    layerFigures->removeAllChildren();
}

void Dialogue_Stage::showBackdrop(const std::string& name) {
    if (mcBackdrop && mcBackdrop->name() == name)
        return;
    layerBackdrop->removeAllChildren();
    mcBackdrop = layerBackdrop->add<Clip>(name);
}

void Dialogue_Stage::sendOff(const Screenplay::Figure& figure) {
    // Taken out of the map first, so the same picture can enter again with a new view while the
    // old one fades.
    const auto leaving = myFigures.extract(figure.picture);
    if (!leaving)
        return;
    Dialogue_Figure& view = *leaving.mapped();
    if (figure.move != Screenplay::Move::Split)
        return view.leave(figure.move);
    // For a split, a second view with the same role drifts right while the first drifts left.
    layerFigures->add<Dialogue_Figure>(view.role())->leave(Screenplay::Move::OutR);
    view.leave(Screenplay::Move::OutL);
}
