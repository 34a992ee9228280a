#pragma once

#include "core/Game_Inventory.h"
#include "ui/Window_Text.h"

#include <string>
#include <vector>

class Game_Equipment;
class Game_Hero;

/// The stat sheet beside a list: a hero, a comparison, a ware or an upgrade. It changes nothing.
class Window_Stats : public Node {
public:
    enum Slot : int { sWEAPON, sARMOR1, sARMOR2, sARMOR3 };

    static constexpr double BOTTOM_EDGE = 322;

    /// The lines end above `bottomEdge`; raise it to keep room for a button.
    Window_Stats(double posX, double posY, double bottomEdge = BOTTOM_EDGE);

    // Each of these starts from an empty sheet.

    void showHeroStats(const Game_Hero& hero);
    /// The hero's sheet with what would change if `equip` were worn in a slot.
    void showEquipStats(const Game_Hero& hero, const Game_Equipment& equip, int slot);
    void showShopStats(Game_Inventory piece);
    void showShopNum(Game_Inventory item);
    void showSkill(Game_Inventory skill);
    /// Answers whether the party holds the material. A piece that cannot grow shows nothing.
    bool showEquipUpgrade(Game_Inventory piece);

    /// Removes all but the background, whoever added it.
    void clearText();
    void destroy() { clearText(); }

private:
    static constexpr Rgb PLAIN = 0xffffff;

    Window_Text& write(std::string_view text, double column, Rgb ink = PLAIN);
    void nextLine(int lines = 1);
    void addLine(std::string_view text, Rgb ink = PLAIN);
    void addHeading(std::string_view text);
    void addStat(std::string_view label, int value, int changedTo);
    void addHeroHeader(const Game_Hero& hero);
    void addBonuses(const Game_Equipment& piece);
    void addSpecial(const Game_Equipment& piece, Rgb ink = PLAIN);
    /// Draws the lines from `top` on closer and smaller, when they would run off the sheet.
    void squeezeFrom(double top);

    double myBottomEdge;
    double yTxt = 0;
    std::vector<Ref<Window_Text>> myTexts;
};
