#include "core/Game_System.h"

#include "core/Arithmetic.h"
#include "core/DB_Achievements.h"
#include "core/Game_Feedback.h"

int Game_System::getAchievementCount(int id) {
    return id >= 0 && id < std::ssize(Achievements) ? Achievements[id] : 0;
}

bool Game_System::achieved(int id) {
    return DB_Achievements::isReached(id, getAchievementCount(id));
}

void Game_System::addAchievement(int id, int val) {
    if (id < 0 || id >= std::ssize(Achievements))
        return;
    // Only one counter goes on past its goal: it doubles as the number of battles won.
    const bool hadIt = achieved(id);
    if (!hadIt || id == DB_Achievements::ACH_FIRSTBATTLE)
        Achievements[id] = addCapped(Achievements[id], val);
    if (!hadIt && achieved(id))
        feedback()->showAchievement(id);
}
