#pragma once

#include "core/party/Party_Bags.h"
#include "core/party/Party_Bestiary.h"
#include "core/party/Party_Cards.h"
#include "core/party/Party_Floor.h"
#include "core/party/Party_Gifts.h"
#include "core/party/Party_Minigames.h"
#include "core/party/Party_Place.h"
#include "core/party/Party_Quests.h"
#include "core/party/Party_Roster.h"

/// All that the party owns and has done, besides the heroes themselves: Game_System::Hero_Data.
/// Each base is one side of it, and knows nothing of the others' fields. A new one is blank, with every bag empty.
class Game_Hero_Data : public Party_Bags,
                       public Party_Bestiary,
                       public Party_Cards,
                       public Party_Floor,
                       public Party_Gifts,
                       public Party_Minigames,
                       public Party_Place,
                       public Party_Quests,
                       public Party_Roster {
public:
    /// Only carried from save to save. The battles won are the counter of ACH_FIRSTBATTLE.
    int getBattle() const { return myBattle; }
    void setBattle(int count) { myBattle = count; }
    void addBattle(int count) { myBattle += count; }

    /// The tutorials already shown (DB_Events::Tutorial).
    const std::vector<int>& getHelp() const { return arrHelp; }
    void setHelp(std::vector<int> ids) { arrHelp = std::move(ids); }
    bool isHelp(int id) const { return hasId(arrHelp, id); }
    void addHelp(int id) { addIdOnce(arrHelp, id); }

private:
    int myBattle = 0;
    std::vector<int> arrHelp;
};
