/*
 * Decides which sound a fighter makes at a moment of battle, from two fixed tables: one of lines
 * by hero and occasion, one of opening remarks with possible answers. choose looks in the first
 * table through linesOf, and turns to chooseIntro only when the battle opens and no row was found.
 * A flag in each voice carries over from a spoken wind-up to the blow, which then stays silent.
 * The sounds are views of string literals, so they outlive the voice that chose them.
 */
#include "battle/Battle_Voice.h"

#include "core/DB_Data.h"
#include "core/party/Party_Roster.h"
#include "runtime/Random.h"
#include "units/HeroIds.h"

#include <initializer_list>
#include <utility>

namespace {

using enum Battle_Voice::Occasion;
using enum DB_Hero::Id;

constexpr double INTRO_CHANCE = 25;
constexpr double REPLY_CHANCE = 25;

// linesOf returns the first row that matches, so a second row for the same hero and occasion would
// never be chosen. No row has an empty list, and choose relies on that when it picks.
struct LinesRow {
    int hero;
    Battle_Voice::Occasion occasion;
    std::initializer_list<const char*> lines;
};

struct Reply {
    int hero;
    const char* line;
};

struct IntroRow {
    int hero;
    const char* line;
    std::initializer_list<Reply> replies{};
};

// clang-format off
constexpr LinesRow calls[] = {
    {HERO1, Attack, {"v_d_atk1", "v_d_atk2", "v_d_atk3", "v_d_atk4", "v_d_atk5", "v_d_atk6"}},
    {HERO1, SAttack, {"v_d_atk7", "v_d_atk8", "v_d_atk9", "v_d_atk10"}},
    {HERO1, Hit, {"v_d_hit1", "v_d_hit2", "v_d_hit3", "v_d_hit4", "v_d_hit5", "v_d_hit6"}},
    {HERO1, Charge, {"v_d_charge1", "v_d_takethis", "v_d_hereigo", "v_d_letsdothis", "v_d_iwontholdback"}},
    {HERO1, UltCharge, {"v_d_alrighthereigo", "v_d_dragoncoming", "v_d_imready"}},
    {HERO1, ChargeOnly, {"v_d_charge1"}},
    {HERO1, Victory, {"v_d_victory", "v_d_nosweat", "v_d_alldone"}},
    {HERO1, Buff, {"v_d_holdon"}},
    {HERO1, Thank, {"v_d_thank1", "v_d_thank2", "v_d_thank3", "v_d_thank4"}},

    {HERO2, Attack, {"v_l_atk1", "v_l_atk2", "v_l_atk3", "v_l_atk4", "v_l_atk5"}},
    {HERO2, SAttack, {"v_l_atk6", "v_l_atk7", "v_l_atk8", "v_l_atk9", "v_l_atk10"}},
    {HERO2, Hit, {"v_l_hit1", "v_l_hit2", "v_l_hit3", "v_l_hit4", "v_l_hit5"}},
    {HERO2, Charge, {"v_l_charge", "v_l_norun", "v_l_swiftly", "v_l_hereigo", "v_l_thisone", "v_l_tooslow"}},
    {HERO2, UltCharge, {"v_l_leaf", "v_l_letsfinish", "v_l_dontblink", "v_l_youasked"}},
    {HERO2, ChargeOnly, {"v_l_charge"}},
    {HERO2, Victory, {"v_l_fast", "v_l_harder", "v_l_thief", "v_l_waytogo"}},
    {HERO2, Buff, {"v_l_dontgiveup"}},
    {HERO2, Thank, {"v_l_thanks", "v_l_thanks2", "v_l_thanks3"}},

    {HERO3, Attack, {"v_m_atk1", "v_m_atk2", "v_m_atk3", "v_m_atk4"}},
    {HERO3, SAttack, {"v_m_atk5", "v_m_atk6", "v_m_atk7", "v_m_atk8"}},
    {HERO3, Hit, {"v_m_hit1", "v_m_hit2", "v_m_hit3", "v_m_hit4", "v_m_hit5", "v_m_hit6", "v_m_hit7"}},
    {HERO3, Charge, {"v_m_charge1", "v_m_takethis", "v_m_takethat", "v_m_sorry", "v_m_eatthis", "v_m_ohno"}},
    {HERO3, UltCharge, {"v_m_staystill", "v_m_headshot", "v_m_steady"}},
    {HERO3, ChargeOnly, {"v_m_charge1"}},
    {HERO3, Victory, {"v_m_goodjob", "v_m_imsorry", "v_m_yay1", "v_m_yay2"}},
    {HERO3, Buff, {"v_m_powerup"}},
    {HERO3, Thank, {"v_m_thank1", "v_m_thank2", "v_m_thank3"}},

    {HERO4, Attack, {"v_a_atk1", "v_a_atk2", "v_a_atk3", "v_a_atk4", "v_a_atk5", "v_a_atk6"}},
    {HERO4, SAttack, {"v_a_atk7", "v_a_atk8", "v_a_atk9"}},
    {HERO4, Hit, {"v_a_hit1", "v_a_hit2", "v_a_hit3", "v_a_hit4"}},
    {HERO4, Charge, {"v_a_charge1", "v_a_prepare", "v_a_laugh", "v_a_end", "v_a_dontunderestimate"}},
    {HERO4, UltCharge, {"v_a_truepower", "v_a_justaccordingtoplan", "v_a_thisworld", "v_a_hold"}},
    {HERO4, ChargeOnly, {"v_a_charge1"}},
    {HERO4, Victory, {"v_a_thatsall", "v_a_fight", "v_a_justgettingstarted"}},
    {HERO4, Buff, {"v_a_keepup1", "v_a_keepup2"}},
    {HERO4, Thank, {"v_a_thank1", "v_a_thank2", "v_a_thank3"}},

    {ZOZIZU, Attack, {"v_p_atk1", "v_p_atk2", "v_p_atk3", "v_p_atk4"}},
    {ZOZIZU, SAttack, {"v_p_atk5", "v_p_atk6", "v_p_atk7"}},
    {ZOZIZU, Hit, {"v_p_hit1", "v_p_hit2", "v_p_hit3", "v_p_hit4", "v_p_hit5"}},
    {ZOZIZU, Charge, {"v_p_charge1", "v_p_charge2", "v_p_charge3", "v_p_hammertime", "v_p_woo1", "v_p_woo2",
                      "v_p_woo3"}},
    {ZOZIZU, Thank, {"v_p_woo1", "v_p_woo2", "v_p_woo3"}},

    {DEZEDA, Attack, {"v_r_atk1", "v_r_atk2", "v_r_atk3", "v_r_atk4", "v_r_atk5"}},
    {DEZEDA, SAttack, {"v_r_atk6", "v_r_atk7", "v_r_atk8", "v_r_atk9", "v_r_atk10"}},
    {DEZEDA, Hit, {"v_r_hit1", "v_r_hit2", "v_r_hit3", "v_r_hit4", "v_r_hit5", "v_r_hit6", "v_r_hit7"}},
    {DEZEDA, Charge, {"v_r_laugh", "v_r_thatscold", "v_r_iceice", "v_r_chill"}},
    {DEZEDA, Thank, {"v_r_thank1", "v_r_thank2", "v_r_thank3", "v_r_thank4"}},

    {RITA, Attack, {"v_ri_atk1", "v_ri_atk2"}},
    {RITA, Hit, {"v_ri_hit1", "v_ri_hit2", "v_ri_hit3", "v_ri_hit4"}},
    {RITA, Charge, {"v_ri_fools1", "v_ri_fools2", "v_ri_laugh1", "v_ri_laugh2", "v_ri_useless"}},
};

// Only HERO1 to HERO4 have remarks. ZOZIZU and DEZEDA do not need them, as linesOf finds them a
// Charge row for the opening, and RITA, with neither, opens in silence.
constexpr IntroRow intros[] = {
    {HERO1, "v_d_ready1", {{HERO4, "v_a_no"}, {HERO2, "v_l_ready"}, {HERO3, "v_m_yup1"}}},
    {HERO1, "v_d_letsdothis"},
    {HERO1, "v_d_notthisagain", {{HERO4, "v_a_stopbumping"}, {HERO2, "v_l_goodmoreforme"}}},
    {HERO2, "v_l_dontfallbehind", {{HERO1, "v_d_iwont"}, {HERO3, "v_m_trymybest"}}},
    {HERO2, "v_l_letsendthisquick"},
    {HERO2, "v_l_nobodyblink", {{HERO1, "v_d_goforbroke"}}},
    {HERO3, "v_m_goodluck", {{HERO1, "v_d_thank1"}, {HERO2, "v_l_luckisalwaysgood"}, {HERO4, "v_a_idontneedluck"}}},
    {HERO3, "v_m_idontlikethisatall"},
    {HERO3, "v_m_eep"},
    {HERO3, "v_m_letsgo"},
    {HERO4, "v_a_dontgetin"},
    {HERO4, "v_a_thisone", {{HERO1, "v_d_bemyguest"}, {HERO2, "v_l_notifigettoitfirst"}, {HERO3, "v_m_letsgo"}}},
};
// clang-format on

const LinesRow* linesOf(int hero, Battle_Voice::Occasion occasion) {
    // Comes before the guests' test, so that ZOZIZU2 gets ZOZIZU's battle cries as well as the
    // other lines.
    if (hero == ZOZIZU2)
        hero = ZOZIZU;
    // The guests open and close a battle with their battle cries.
    if ((hero == ZOZIZU || hero == DEZEDA) && (occasion == Intro || occasion == Victory))
        occasion = Charge;
    for (const LinesRow& row : calls)
        if (row.hero == hero && row.occasion == occasion)
            return &row;
    // Null is an ordinary answer: RITA has no Buff row, for one, and choose turns that into
    // silence.
    return nullptr;
}

} // namespace

// Gathers both tables as they stand, so a sound used twice is listed twice: v_d_letsdothis comes
// once from HERO1's Charge row and once from the intros.
std::vector<std::string_view> Battle_Voice::allLines() {
    std::vector<std::string_view> all;
    for (const LinesRow& row : calls)
        all.insert(all.end(), row.lines.begin(), row.lines.end());
    for (const IntroRow& row : intros) {
        all.emplace_back(row.line);
        for (const Reply& reply : row.replies)
            all.emplace_back(reply.line);
    }
    return all;
}

Battle_Voice::Line Battle_Voice::choose(Occasion occasion) {
    // The flag is read and cleared only for SAttack, as the first test stops the exchange
    // otherwise. One spoken charge thus silences one blow, and the SAttack after that may roll
    // again.
    if (occasion == SAttack && std::exchange(vChargeFlag, false))
        return {};
    const LinesRow* row = linesOf(myHeroID, occasion);
    if (!row)
        return occasion == Intro ? chooseIntro() : Line{};

    // UltCharge skips the roll and speaks whenever its row exists.
    const bool speaks = occasion == UltCharge || DB_Data::roll(DB_Data::BAT_VOICE);
    // Set anew at each occasion that has a row, so a charge that stayed quiet leaves the coming
    // blow its chance to speak. The occasion tested is the caller's own: linesOf swaps only its
    // copy, so a guest's opening cry does not count as a wind-up.
    vChargeFlag = speaks && (occasion == Charge || occasion == UltCharge);
    return speaks ? Line{Random::pick(row->lines)} : Line{};
}

Battle_Voice::Line Battle_Voice::chooseIntro() {
    std::vector<const IntroRow*> own;
    for (const IntroRow& row : intros)
        if (row.hero == myHeroID)
            own.push_back(&row);
    // The test for empty guards the pick below, which needs at least one remark.
    if (own.empty() || !DB_Data::roll(INTRO_CHANCE))
        return {};

    const IntroRow& intro = *Random::pick(own);
    if (std::empty(intro.replies))
        return {intro.line};
    const Reply& reply = Random::pick(intro.replies);
    // The reply is picked before anyone's presence is known, and no other takes its place. If
    // v_d_ready1 draws HERO4's answer while HERO4 is absent or down, nobody answers, even with
    // HERO2 standing by.
    const bool answered = DB_Data::roll(REPLY_CHANCE) && Party_Roster::inPartyAndAlive(reply.hero);
    // An empty reply makes Game_Battler::speak play the remark alone.
    return {intro.line, answered ? reply.line : ""};
}
