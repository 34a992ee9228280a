/*
 * Shows a short text in the colour of its kind, in double size unless it is a buff.
 */
#include "ui/Game_Battle_CombatText.h"

#include "ui/Window_Text.h"

Game_Battle_CombatText::Game_Battle_CombatText(std::string_view text, Unit_View::TextKind kind, double posX,
                                               double posY) {
    // Indexed by the kind's value, so the order must match TextKind.
    constexpr Rgb colours[] = {0xffffff, 0x80ff80, 0x8080ff, 0x8080ff, 0x8080ff};
    moveTo(posX, posY);
    add<Window_Text>(text, 0, 0, kind == BUFF ? Window_Text::CENTER : Window_Text::DOUBLE)->colour = colours[kind];
}
