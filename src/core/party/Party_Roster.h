#pragma once

/// Who is in the party, and what all heroes gain together. The heroes themselves live in Game_System.
class Party_Roster {
public:
    /// From the bench to the end of the party, when it has room. The same room bounds a guest.
    static void addParty(int heroID);
    /// From the party to the end of the bench.
    static void removeParty(int heroID);
    static bool inParty(int heroID);
    static bool inPartyAndAlive(int heroID);

    /// A guest joins fresh and leaves for good.
    static void addGuest(int heroID);
    static void removeGuest(int heroID);

    // These reach the bench too.

    static void healParty();
    static void addPartyAP(int points);
    static void addPartyArmor(int slots);
    /// Lets every hero open one more talent class of this level.
    static void addPartyClass(int level);
};
