/*
 * Lays out a sheet of text from top to bottom, with yTxt as the cursor for the next line. The show
 * methods clear the sheet and write through the small add helpers, and the longer ones then fit
 * the result to the paper. write() leaves the cursor alone, so several columns can share a line
 * before nextLine(). It also records the text in myTexts, which foldFrom() and squeezeFrom() go
 * through to move and shrink what is already placed.
 */
#include "ui/Window_Stats.h"

#include "core/DB_Object.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/display/Picture.h"
#include "ui/Equipment_Text.h"
#include "units/DB_Hero.h"
#include "units/Game_Equipment.h"

#include <cmath>

namespace {

using Equipment_Text::STAT_NAMES;
using Equipment_Text::statsOf;

constexpr double LINE = 16;
constexpr double LABEL_X = 16;
constexpr double VALUE_X = 64;
constexpr double NAME_X = 80;
constexpr double CHANGE_X = 128;
constexpr double RIGHT_EDGE = 198;
/// Lines stand 16 apart but need only 13, so in a squeeze the letters shrink later than the gaps.
constexpr double SLACK = LINE / 13;
constexpr double COLUMN = 93;
constexpr double COLUMN_GAP = 5;
constexpr Point PORTRAIT = {8, 8};

constexpr Rgb BETTER = 0x80ff80;
constexpr Rgb WORSE = 0xff8080;

Game_Equipment wornIn(const Game_Hero& hero, int slot) {
    return DB_Object::getEquip(hero.getWorn(slot));
}

} // namespace

Window_Stats::Window_Stats(double posX, double posY, Paper paper) : myPaper(paper) {
    moveTo(posX, posY);
    clearText();
}

// myTexts is emptied along with the children, or a later fold or squeeze would still count the
// texts of the previous sheet. The background goes with the children too, so it is put back before
// anything is written.
void Window_Stats::clearText() {
    removeAllChildren();
    myTexts.clear();
    add<Picture>(myPaper.picture);
    yTxt = LINE;
}

void Window_Stats::showHeroStats(const Game_Hero& hero) {
    addHeroHeader(hero);
    addStat("CHG", hero.getLimit(), hero.getLimit());
    const auto totals = statsOf(hero);
    for (std::size_t i = 0; i < totals.size(); ++i)
        addStat(STAT_NAMES[i], totals[i], totals[i]);

    const double top = yTxt;
    for (int slot = sWEAPON; slot <= sARMOR3; ++slot)
        addSpecial(wornIn(hero, slot));
    // Folding comes first because it sets yTxt to the end of the longer column; squeezeFrom() then
    // shrinks only for what still runs over.
    foldFrom(top);
    squeezeFrom(top);
}

void Window_Stats::showEquipStats(const Game_Hero& hero, const Game_Equipment& equip, int slot) {
    addHeroHeader(hero);
    // A limit of -1 on the piece keeps the hero's own CHG, so no change is shown.
    addStat("CHG", hero.getLimit(), equip.getLimit() == -1 ? hero.getLimit() : equip.getLimit());
    const Game_Equipment worn = wornIn(hero, slot);
    const auto totals = statsOf(hero);
    // The worn piece's share is taken out of the total before the new one's is added: 50 with 12
    // worn and 15 offered becomes 53, drawn in BETTER.
    for (std::size_t i = 0; i < totals.size(); ++i)
        addStat(STAT_NAMES[i], totals[i], totals[i] - statsOf(worn)[i] + statsOf(equip)[i]);

    const double top = yTxt;
    addSpecial(equip, BETTER);
    for (int other = sWEAPON; other <= sARMOR3; ++other)
        if (other != slot)
            addSpecial(wornIn(hero, other));
    nextLine();
    addSpecial(worn, WORSE);
    foldFrom(top);
    squeezeFrom(top);
}

void Window_Stats::showShopStats(Game_Inventory piece) {
    clearText();
    const Game_Equipment ware = DB_Object::getEquip(piece);
    addHeading(ware.getName());
    addBonuses(ware);
    addSpecial(ware);
    for (const auto& hero : Game_System::Hero) {
        // Only a weapon is compared, and only with heroes of its weapon type; for other wares the
        // sheet ends after the piece's own lines.
        if (ware.getType() != DB_Object::tWEAPON || hero->getWeaponType() != ware.getWeaponType())
            continue;
        const Game_Equipment current = wornIn(*hero, sWEAPON);
        nextLine();
        addLine("[CURRENT] " + hero->getUnitName());
        addHeading(current.getName());
        addBonuses(current);
    }
    squeezeFrom(LINE);
}

void Window_Stats::showShopNum(Game_Inventory item) {
    clearText();
    addHeading(item.invName());
    addLine("Owned: " + std::to_string(party().numInventory(item.id)));
}

void Window_Stats::showSkill(Game_Inventory skill) {
    clearText();
    addHeading(skill.invName());
}

bool Window_Stats::showEquipUpgrade(Game_Inventory piece) {
    clearText();
    const Game_Equipment current = DB_Object::getEquip(piece);
    if (!current.canUpgrade())
        return false;
    const Game_Equipment preview = DB_Object::getEquip(current.getUpgraded(piece.id));

    write(current.getName() + "\nLevel: " + std::to_string(current.getLevel()) + " > " +
              std::to_string(preview.getLevel()),
          LABEL_X);
    nextLine(2);
    for (const auto& [label, before, after] : Equipment_Text::changes(current, preview)) {
        addLine(label);
        write(before, VALUE_X);
        write(after, CHANGE_X);
        nextLine();
    }
    nextLine(2);

    const Game_Inventory cost = current.getUpgradeCost();
    const std::string material = cost.invName();
    write(current.isTopLevel()
              ? "Requirements:\n" + material + "\nto form a new item."
              : "Requirements:\n" + std::to_string(cost.level) + " " + material + "\nto upgrade level.",
          LABEL_X);
    nextLine(3);
    const int held = party().numInventory(cost.id);
    write("Inventory:\n" + std::to_string(held) + " " + material, LABEL_X, held >= cost.level ? BETTER : WORSE);
    nextLine(2);
    squeezeFrom(LINE);
    return held >= cost.level;
}

Window_Text& Window_Stats::write(std::string_view text, double column, Rgb ink, Window_Text::Format format) {
    Window_Text& line = *myTexts.emplace_back(add<Window_Text>(text, column, yTxt, format));
    line.colour = ink;
    return line;
}

void Window_Stats::nextLine(int lines) {
    yTxt += lines * LINE;
}

void Window_Stats::addLine(std::string_view text, Rgb ink) {
    write(text, LABEL_X, ink);
    nextLine();
}

void Window_Stats::addHeading(std::string_view text) {
    Window_Text& heading = write(text, LABEL_X, PLAIN, Window_Text::DOUBLE);
    heading.shrinkToFit(RIGHT_EDGE - LABEL_X);
    nextLine(2);
}

void Window_Stats::addStat(std::string_view label, int value, int changedTo) {
    write(label, LABEL_X);
    write(std::to_string(value), VALUE_X);
    if (changedTo != value)
        write(std::to_string(changedTo), CHANGE_X, changedTo > value ? BETTER : WORSE);
    nextLine();
}

void Window_Stats::addHeroHeader(const Game_Hero& hero) {
    clearText();
    add<Picture>(DB_Hero::getHeroPortrait(hero.getHeroID()), PORTRAIT.x, PORTRAIT.y);
    Window_Text& name =
        write(hero.getUnitName() + "\nSP: " + std::to_string(hero.getEXP()), NAME_X, PLAIN, Window_Text::DOUBLE);
    name.shrinkToFit(RIGHT_EDGE - NAME_X);
    // The name and SP are two lines in double size, and each takes two steps of 16, so what
    // follows starts at 16 + 64 = 80.
    nextLine(4);
}

void Window_Stats::addBonuses(const Game_Equipment& piece) {
    const auto bonuses = statsOf(piece);
    for (std::size_t i = 0; i < bonuses.size(); ++i)
        if (bonuses[i] > 0)
            addStat(STAT_NAMES[i], bonuses[i], bonuses[i]);
}

void Window_Stats::addSpecial(const Game_Equipment& piece, Rgb ink) {
    for (const std::string& line : Equipment_Text::specials(piece))
        addLine(line, ink);
}

void Window_Stats::foldFrom(double top) {
    // With top 176 and bottomEdge 322 the limit is 146 * 16 / 13 + 16, about 195.7: 12 lines (192)
    // stay in one column and 13 (208) fold.
    if (yTxt - top <= (myPaper.bottomEdge - top) * SLACK + LINE)
        return;
    // Rounding up gives the left column the odd line: 13 lines make 7 and 6, so half is 112 and
    // the eighth line, at 288, moves up to 176.
    const double half = std::ceil((yTxt - top) / LINE / 2) * LINE;
    yTxt = top + half;
    for (const auto& text : myTexts) {
        if (text->y < top)
            continue;
        text->shrinkToFit(COLUMN - COLUMN_GAP);
        if (text->y >= yTxt)
            text->moveTo(text->x + COLUMN, text->y - half);
    }
}

void Window_Stats::squeezeFrom(double top) {
    if (yTxt <= myPaper.bottomEdge)
        return;
    // Positions close up by share, while a single line keeps its full size until share drops below
    // 13/16. With top 16, bottomEdge 322 and yTxt 376, share is 0.85: a line at 196 moves to 169
    // and stays at scale 1. A text of several lines takes the whole 0.85, as its inner gaps shrink
    // only with its letters.
    const double share = (myPaper.bottomEdge - top) / (yTxt - top);
    for (const auto& text : myTexts) {
        if (text->y < top)
            continue;
        text->y = top + (text->y - top) * share;
        text->setScale(std::min(1.0, text->lineCount() > 1 ? share : share * SLACK));
    }
}
