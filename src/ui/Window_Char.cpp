/*
 * Assembles a hero's panel from parts that a derived constructor picks: a plate, a portrait, two
 * gauges and a skill point number. The derived constructor places them first and then calls a turn
 * method, which sets the plate's frame and fills in the numbers. Each redraw reads the hero
 * afresh; no values are kept here.
 */
#include "ui/Window_Char.h"

#include "runtime/display/Picture.h"
#include "ui/Game_Bar_Animate.h"
#include "units/Game_Hero.h"

namespace {

constexpr double LABEL_DROP = 8; // puts a label on the baseline of a double-size number
constexpr double BAR_BELOW_LABEL = 16;
constexpr double NUMBER_HEIGHT = 24;
constexpr Point AP_SIZE = {96, 32};

// The limits belong to the lower step: 51 is white, 50 yellow, 25 red.
Rgb warningColour(int percent) {
    return percent > 50 ? 0xffffff : percent > 25 ? 0xffdc70 : 0xff5959;
}

} // namespace

Window_Char::Window_Char(std::shared_ptr<Game_Hero> hero) : dHero(std::move(hero)) {
    hitAsWhole = true;
}

void Window_Char::addBG(std::string_view clip, Point at) {
    mcBG = add<Clip>(clip, at.x, at.y);
}

void Window_Char::addPortrait(std::string_view picture, Point at) {
    add<Picture>(picture, at.x, at.y);
}

void Window_Char::createHPBar(Point at) {
    myHP = createGauge("mcBarHPThin", "HP", at, at.y + LABEL_DROP, Window_Text::DOUBLERIGHT);
}

void Window_Char::createMPBar(Point at) {
    myMP = createGauge("mcBarMPThin", "MP", at, at.y, Window_Text::RIGHT);
}

void Window_Char::createAP(Point at) {
    add<Window_Text>("SP", at.x, at.y + LABEL_DROP);
    txtAP = add<Window_Text>("", at.x, at.y, AP_SIZE.x, AP_SIZE.y, Window_Text::DOUBLERIGHT);
}

Window_Char::Gauge Window_Char::createGauge(std::string_view clip, std::string_view label, Point at, double labelY,
                                            Window_Text::Format format) {
    // The bar hangs from the label, not from the number. For HP at y -2 the label is at 6 and the
    // bar at 22.
    const auto bar = add<Clip>(clip, at.x, labelY + BAR_BELOW_LABEL);
    add<Window_Text>(label, at.x, labelY);
    return {bar, add<Window_Text>("", at.x, at.y, bar->width(), NUMBER_HEIGHT, format)};
}

void Window_Char::Gauge::show(int value, int percent) const {
    // Frames count from 1, so 0 percent is frame 1 and 100 percent is frame 101.
    bar->gotoAndStop(percent + 1);
    number->setText(std::to_string(value));
    number->colour = warningColour(percent);
}

void Window_Char::refreshHeroStats() {
    // The mark gets the length of the bar's filled part: at 40 percent, 40 of every 100 of its
    // width.
    if (const double change = dHero->getLastDamageTaken(); change != 0)
        add<Game_Bar_Animate>(change, dHero->getHPPercent() * myHP.bar->width() / 100, myHP.bar->x, myHP.bar->y);
    myHP.show(dHero->getHP(), dHero->getHPPercent());
    myMP.show(dHero->getMP(), dHero->getMPPercent());
    // Panels without createAP() have no such number.
    if (txtAP)
        txtAP->setText(std::to_string(dHero->getEXP()));
}

void Window_Char::turn(std::string_view label) {
    if (mcBG)
        mcBG->gotoAndStop(label);
    refreshHeroStats();
}
