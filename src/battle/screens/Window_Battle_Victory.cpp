/*
 * Builds the whole victory screen in its constructor and afterwards only waits for the exit
 * button. The help line is made before the item frame because the frame is handed a reference to
 * it. The boss line and the logos are added last, and only if the spoils call for them.
 */
#include "battle/screens/Window_Battle_Victory.h"

#include "battle/Battle_Outcome.h"
#include "battle/screens/Window_Battle_UI.h"
#include "core/Game_System.h"
#include "enemies/DB_Enemy.h"
#include "runtime/display/Picture.h"
#include "ui/Window_Object_Frame.h"

namespace {

constexpr Point FRAME = {160, 80};
constexpr Point EXIT_BUTTON = {640, -16};
constexpr Point HEADING = {160, 56};
constexpr Point BOSS_LINE = {160, 32};
/// How far a line's ribbon begins before its text, for the stud at its end.
constexpr double RIBBON_LEAD = 16;

} // namespace

Window_Battle_Victory::Window_Battle_Victory(const Battle_Spoils& spoils, std::function<void()> exit) {
    // The ribbon is added before the text so that it lies underneath. For HEADING it starts at x
    // 144, the text at 160.
    const auto addLine = [this](const std::string& text, Point at) {
        add<Picture>("spoils-ribbon", at.x - RIBBON_LEAD, at.y);
        add<Window_Text>(text, at.x, at.y);
    };
    const auto txtItem = Window_Battle_UI::addHelpLine(*this);
    addLine("ITEMS RECEIVED:", HEADING);
    add<Window_Object_Frame>(spoils.received, *txtItem, Window_Object_Frame::tDISABLED)->moveTo(FRAME);
    // The handler outlives the constructor, so it takes ownership of the callback instead of
    // referring to the parameter.
    listen(*add<Window_Button>("EXIT", EXIT_BUTTON.x, EXIT_BUTTON.y), Pointer::Click, [exit = std::move(exit)] {
        Game_System::playSoundClick();
        exit();
    });

    if (spoils.boss) {
        addLine("BOSS DEFEATED: " + DB_Enemy::getEnemy(*spoils.boss)->getUnitName(), BOSS_LINE);
        add<Clip>("mcQuestLogo");
    }
    // Any unlock other than U_NONE and U_ACCESSORY shows the class logo, so a new kind of unlock
    // would need its own case here.
    if (spoils.unlock != Game_Quest::U_NONE)
        add<Clip>(spoils.unlock == Game_Quest::U_ACCESSORY ? "mcCArmorLogo" : "mcClassLogo");
}
