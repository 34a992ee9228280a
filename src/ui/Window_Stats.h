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

    struct Paper {
        std::string_view picture = "fMenuStats";
        /// The lines end above this; raise it to keep room for a button.
        double bottomEdge = 322;
    };

    /// Ends above the arrow to the next hero.
    static constexpr Paper SHORT = {.picture = "stat-sheet-short", .bottomEdge = 274};

    Window_Stats(double posX, double posY) : Window_Stats(posX, posY, Paper{}) {}
    Window_Stats(double posX, double posY, Paper paper);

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

    Window_Text& write(std::string_view text, double column, Rgb ink = PLAIN,
                       Window_Text::Format format = Window_Text::LEFT);
    void nextLine(int lines = 1);
    void addLine(std::string_view text, Rgb ink = PLAIN);
    void addHeading(std::string_view text);
    void addStat(std::string_view label, int value, int changedTo);
    void addHeroHeader(const Game_Hero& hero);
    void addBonuses(const Game_Equipment& piece);
    void addSpecial(const Game_Equipment& piece, Rgb ink = PLAIN);
    /// Sets the lines from `top` on in two columns, when one would get too small to read.
    void foldFrom(double top);
    /// Draws the lines from `top` on closer and smaller, when they would run off the sheet.
    void squeezeFrom(double top);

    Paper myPaper;
    double yTxt = 0;
    std::vector<Ref<Window_Text>> myTexts;
};
