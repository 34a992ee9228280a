/*
 * Holds, for four heroes, what each of the 30 class-levels offers: five stat raises, a string of
 * node letters, and the spells to slot in among them. rowsOf() picks the hero's table, and
 * getTalents() finds the row by its id, reads the letters from left to right and then inserts the
 * spells. The letters H, P, A, M and S stand for the raise columns in that order, so P takes the
 * MP raise and M the MAG raise. Brackets hold a choice, which counts as one node. Prices are not
 * kept here, since tap() derives them from a node's place in the string.
 */
#include "talents/TalentRow.h"

#include "units/HeroIds.h"
#include "units/SpellIds.h"

namespace DB_Talent {

namespace {

using namespace DB_Spells;

// clang-format off
constexpr TalentRow rowsOfD[NUM_TALENTS] = {
    //          HP MP ATK MAG SPD
    {FIGHTER1, {19, 3,  3,  5,  3}, "AAAM(H/A)ASH(A/H)HSA(H/A)SAA(S/A)HHP(S/A)A",    {{FLAMESTRIKE, 0}, {BASH, 6}}},
    {FIGHTER2, {19, 3,  4,  3,  4}, "HHHA(A/M)AMA(A/S)PHS(H/A)ASS(M/A)SAA(H/S)A",    {{FROSTSTRIKE, 5}, {CLEAVE, 16}}},
    {FIGHTER3, {21, 4,  4,  7,  4}, "APAH(S/A)AHS(M/S)SHH(S/A)SAA(A/H)AHH(A/H)A",    {{IMPALE, 11}}},
    {FIGHTER4, {24, 4,  4,  7,  5}, "AHPM(A/S)AHA(S/A)SAA(H/A)HHH(S/A)SAA(A/H)",     {{SHOCKWAVE, 10}}},
    {FIGHTER5, {29, 5,  6,  9,  5}, "SHSA(H/A)ASP(A/H)AHH(A/S)AHM(A/S)ASH(S/A)A",    {{ENRAGE, 11}}},
    {TANK1,    {20, 5,  4,  4,  4}, "HAHA(M/S)HMM(A/S)AHS(A/P)SAH(P/A)SHS(H/S)S",    {{GUARD, 4}, {ATKUP1, 8}, {ATKDOWN1, 12}}},
    {TANK2,    {21, 5,  4,  5,  4}, "AASS(A/S)HMH(M/A)AMH(H/A)SSP(S/M)AHH(A/S)H",    {{MAGUP1, 5}, {MAGDOWN1, 11}, {USERREGEN, 16}}},
    {TANK3,    {22, 5,  4,  5,  4}, "AHHS(P/H)HAS(S/P)AHA(A/H)HMH(M/H)MSH(S/M)A",    {{ATKUP2, 7}, {TRANSFERMP, 14}}},
    {TANK4,    {25, 7,  5,  5,  5}, "SAHA(M/S)SMS(H/S)HHA(H/S)SPM(A/P)HAA(H/A)S",    {{CONCENTRATE, 7}, {ATKDOWN2, 14}}},
    {TANK5,    {31, 9,  6,  7,  6}, "HHMS(A/H)SAA(M/S)HHS(S/P)AHA(S/M)HPA(H/A)M",    {{MAGUP2, 7}, {REINFORCE, 14}}},
    {THIEF1,   {19, 4,  4,  4,  4}, "SAHP(H/M)AMA(H/S)SAS(S/A)HSM(H/S)ASM(A/S)",     {{TBOMB1, 4}, {STEAL, 12}}},
    {THIEF2,   {20, 4,  4,  5,  4}, "AMHA(A/H)MAS(S/A)SAA(A/S)HSH(S/M)SMH(H/A)SP",   {{QUICKATTACK, 5}, {FLEE, 11}, {HIDE, 17}}},
    {THIEF3,   {22, 4,  5,  5,  5}, "HPHM(H/A)ASM(S/H)AAA(A/S)HSH(M/P)SSA(S/A)",     {{SPDUP1, 5}, {TBOMB2, 10}, {SPRINT, 15}}},
    {THIEF4,   {25, 6,  5,  5,  5}, "ASHM(M/A)SPA(S/M)HSA(A/H)MSH(A/S)ASH(H/A)",     {{PILFER, 6}, {REFLEX, 14}}},
    {THIEF5,   {30, 7,  7,  7,  7}, "AASM(A/S)HPS(M/S)HAS(A/S)SHH(H/A)MSA(S/A)",     {{TBOMB3, 6}, {SPDUP2, 14}}},
    {MAGE1,    {18, 3,  5,  3,  3}, "PMSH(M/S)MMM(S/M)MHS(M/S)MMS(H/M)MAP(S/M)H",    {{FIRE1, 4}, {WATER1, 8}, {WIND1, 12}}},
    {MAGE2,    {18, 4,  5,  4,  3}, "SMMS(M/H)SMM(M/S)PMM(S/M)HPA(S/M)HMM(H/S)H",    {{EARTH1, 5}, {FIREALL1, 11}, {WATERALL1, 16}}},
    {MAGE3,    {20, 4,  7,  4,  4}, "MSSS(M/P)PSM(M/H)PHH(M/H)HMM(A/M)MMS(M/H)H",    {{WINDALL1, 5}, {EARTHALL1, 11}, {FIRE2, 16}}},
    {MAGE4,    {22, 4,  7,  4,  4}, "HPHM(M/H)HMS(M/S)MMH(S/H)SPM(A/S)SSM(M/H)M",    {{WATER2, 7}, {FIREALL2, 14}}},
    {MAGE5,    {27, 6,  9,  5,  5}, "HMMS(P/M)HMS(P/H)MHM(M/H)MMA(S/M)HMM(S/M)S",    {{WATERALL2, 7}, {FIRE3, 14}}},
    {ROGUE1,   {19, 6,  4,  4,  4}, "MMSH(S/M)AHS(S/A)ASH(M/A)AHA(P/M)MMM(H/A)A",    {{DEFDOWN1, 4}, {POISON1, 8}, {SILENCE1, 12}, {SLEEP1, 16}}},
    {ROGUE2,   {20, 6,  5,  4,  5}, "SPMA(M/P)SHM(A/M)MSM(H/M)SSH(H/A)AAH(M/S)",     {{BLIND1, 5}, {MDEFDOWN1, 10}, {SPDDOWN1, 15}}},
    {ROGUE3,   {22, 6,  4,  4,  4}, "MSPH(M/H)MAH(S/A)AHM(S/P)ASH(M/H)SSA(M/P)HA",   {{POISON2, 5}, {SILENCE2, 11}, {SLEEP2, 17}}},
    {ROGUE4,   {25, 8,  5,  5,  6}, "MHHP(M/S)HAA(H/M)SMA(S/H)MAH(M/S)SAM(S/H)S",    {{MDEFDOWN2, 7}, {DEFDOWN2, 14}}},
    {ROGUE5,   {31, 9,  6,  6,  7}, "MMAP(A/H)AMH(A/S)SHM(H/A)SMA(H/S)HSS(M/S)S",    {{SPDDOWN2, 7}, {BLIND2, 14}}},
    {HEALER1,  {21, 4,  4,  3,  3}, "HMSM(S/P)MMS(H/M)HMP(S/M)HAP(A/M)SMM(M/S)A",    {{HEAL1, 4}, {CURE1, 9}, {DEFUP1, 14}}},
    {HEALER2,  {22, 4,  4,  4,  4}, "SMSP(A/M)MPM(M/A)ASH(H/M)MMA(H/M)HSM",          {{MDEFUP1, 5}, {RAISE1, 10}, {HEALALL1, 15}}},
    {HEALER3,  {23, 4,  4,  4,  4}, "HPMS(M/S)SMM(S/M)HMH(A/S)MAS(S/M)MAH(P/S)",     {{REGEN1, 5}, {HEAL2, 10}, {DEFUP2, 15}}},
    {HEALER4,  {27, 5,  5,  5,  5}, "PMMP(S/A)AHH(S/P)MHS(A/S)MAH(M/S)MMS",          {{MDEFUP2, 6}, {RAISE2, 13}}},
    {HEALER5,  {33, 7,  6,  6,  7}, "AASM(P/H)MMS(H/M)MHH(A/S)MMS(H/S)MPS",          {{HEAL3, 6}, {RAISE3, 13}}},
};

// A digit behind a letter replaces the row's raise for that one option. THIEF1 raises ATK and SPD
// by 4, yet its first choice (S/A5) offers SPD +4 or ATK +5, and its last one (S5/A) offers SPD +5
// or ATK +4. takeRaise() reads a single digit, so such a raise cannot go above 9; larger ones have
// to come from the columns. The string of that row makes 16 single nodes and 5 choices, and its
// three spells bring the list to 24.
constexpr TalentRow rowsOfLina[NUM_TALENTS] = {
    //          HP MP ATK MAG SPD
    {FIGHTER1, {17, 4,  3,  3,  3}, "AASA(S/A)AHP(S/A)HSH(S/H)ASA(H/M)AAM(M/S)HH",   {{EARTHSTRIKE, 4}, {BASH, 12}}},
    {FIGHTER2, {18, 4,  3,  4,  3}, "AHSA(M/A)SSH(A/H)AAH(H/M)SMA(S/H)HHA(P/M)SA",   {{LIGHTNINGSTRIKE, 7}, {CLEAVE, 15}}},
    {FIGHTER3, {19, 6,  4,  4,  4}, "ASAA(M/A)SAH(H/A)SHS(M/S)HPA(S/H)HAA(A/S)H",    {{IMPALE, 11}}},
    {FIGHTER4, {22, 6,  4,  4,  5}, "AAHH(H/A)SAA(S/H)AHM(P/H)HMS(H/S)SAS(A/S)A",    {{ENRAGE, 11}}},
    {FIGHTER5, {27, 7,  5,  6,  6}, "HHMM(H/A)HAA(S/A)ASA(S/H)ASH(A/H)ASH(A/S)P",    {{SHOCKWAVE, 11}}},
    {TANK1,    {19, 5,  4,  4,  4}, "AMSM(S/A)AHS(H/S)HMH(A/M)SSH(M/H)SHA(P/A)",     {{GUARD, 4}, {ATKDOWN1, 8}, {MAGUP1, 12}}},
    {TANK2,    {20, 6,  4,  4,  4}, "HMSP(M/A)HMH(S/H)SHA(H/A)SAA(A/H)MSS(H/S)",     {{ATKUP1, 5}, {MAGDOWN1, 10}, {USERREGEN, 15}}},
    {TANK3,    {21, 7,  5,  4,  4}, "SSAM(M/S)SAH(H/S)MSA(P/S)HSS(H/S)HAH(M/S)",     {{MAGDOWN2, 6}, {TRANSFERMP, 14}}},
    {TANK4,    {24, 7,  5,  5,  5}, "SHAS(H/A)HAS(S/M)AHM(P/A)HAM(S/H)MHM(S/A)",     {{ATKUP2, 14}, {CONCENTRATE, 6}}},
    {TANK5,    {30, 9,  6,  6,  6}, "APHM(S/A)AAS(S/M)HMS(M/P)HSH(A/M)SHH(M/S)",     {{MAGUP2, 6}, {REINFORCE, 14}}},
    {THIEF1,   {20, 5,  4,  5,  4}, "HHSS(S/A5)AAH(H/M)SAA(S/H)MAA(S/H)SMP(S5/A)",   {{TBOMB1, 0}, {STEAL, 5}, {QUICKATTACK, 10}}},
    {THIEF2,   {21, 5,  4,  5,  4}, "SHAA(P/S)SHS(S/A)MMH(S/A)HAA(S/M)ASS(A/H)",     {{FLEE, 6}, {SPRINT, 14}}},
    {THIEF3,   {22, 5,  5,  6,  5}, "SSAS(M/S)SSA(A/S)MPS(H/S)HAH(S/M)HSA(A/H)",     {{SPDUP1, 5}, {TBOMB2, 10}, {PILFER, 15}}},
    {THIEF4,   {25, 7,  5,  6,  5}, "SPHM(S/P)SAM(A/P)SAH(S/H)SAH(A/M)HAS(S/A)",     {{HIDE, 6}, {REFLEX, 14}}},
    {THIEF5,   {31, 8,  6,  8,  6}, "SAHA(H/S)AAS(H/A)APH(A/S)SSS(M/H)SMS(S/A)",     {{TBOMB3, 6}, {SPDUP2, 14}}},
    {MAGE1,    {19, 4,  4,  4,  4}, "AMMP(M/H)MMS(M/S)MSS(M/P)SHH(P/M)SHM(M/H)",     {{EARTH1, 4}, {WIND1, 8}, {WATER1, 12}}},
    {MAGE2,    {20, 4,  5,  4,  4}, "MMMP(H/S)PSA(H/S)SMM(M/P)SSH(M/H)MMM(S/M)",     {{FIRE1, 5}, {EARTHALL1, 10}, {WINDALL1, 15}}},
    {MAGE3,    {21, 4,  6,  4,  4}, "SHHM(M/A)MMP(M/S)AHM(M/P)PSM(S/M)SMS(M/H)",     {{WATERALL1, 5}, {FIREALL1, 10}, {WIND2, 15}}},
    {MAGE4,    {24, 5,  6,  5,  5}, "MHPM(M/S)SPM(H/S)MSS(M/H)MSM(M/H)MSA(H/M)",     {{EARTH2, 14}, {WINDALL2, 6}}},
    {MAGE5,    {30, 6,  7,  6,  6}, "MPMM(H/S)PMA(M/S)MSM(H/P)MSS(S/P)HSM(M/H)",     {{EARTHALL2, 6}, {WIND3, 14}}},
    {ROGUE1,   {20, 7,  4,  4,  4}, "SSSM(M/H)HHA(A/S)MSS(A/M)MMM(H/A)HSM(P/M)A",    {{DEFDOWN1, 4}, {POISON1, 8}, {SILENCE1, 12}, {SLEEP1, 16}}},
    {ROGUE2,   {21, 7,  4,  4,  4}, "SPMM(S/H)MSA(S/M)HAH(M/S)SHA(H/A)MAM(M/S)S",    {{BLIND1, 5}, {MDEFDOWN1, 11}, {SPDDOWN1, 16}}},
    {ROGUE3,   {22, 7,  5,  5,  5}, "PASM(M/H)SSH(S/M)MAH(M/S)MSA(H/P)HMS(A/M)M",    {{POISON2, 5}, {SILENCE2, 11}, {SLEEP2, 16}}},
    {ROGUE4,   {25, 8,  5,  5,  5}, "PMMM(S/A)SHM(A/H)HMS(A/M)SHA(A/M)SSM(H/M)M",    {{MDEFDOWN2, 7}, {DEFDOWN2, 14}}},
    {ROGUE5,   {31,11,  6,  7,  7}, "HMMM(S/P)ASA(S/A)MSH(M/H)AAS(H/S)MMP(S/H)H",    {{SPDDOWN2, 7}, {BLIND2, 14}}},
    {HEALER1,  {23, 4,  5,  4,  4}, "SHMM(S/M)AAM(M/H)MMH(S/H)HSS(S/H)PPM(M/S)",     {{HEAL1, 4}, {CURE1, 9}, {DEFUP1, 14}}},
    {HEALER2,  {24, 5,  5,  4,  4}, "ASMA(H/M)HMS(P/M)PSS(M/S)HSM(M/H)MMM(S/M)",     {{MDEFUP1, 5}, {RAISE1, 10}, {HEALALL1, 15}}},
    {HEALER3,  {25, 5,  6,  5,  4}, "MMSH(P/M)MHS(M/P)HMP(A/M)MMS(S/H)SSA(M/S)",     {{REGEN1, 5}, {HEAL2, 10}, {DEFUP2, 15}}},
    {HEALER4,  {29, 6,  6,  5,  5}, "HMMA(H/S)MMS(S/P)AMH(P/M)SPS(S/M)MSM(M/S)",     {{CURE2, 6}, {RAISE2, 14}}},
    {HEALER5,  {36, 7,  8,  6,  6}, "AHSM(M/H)MSM(M/A)SHS(M/S)MSP(A/M)HMP(S/M)",     {{HEAL3, 6}, {HEALALL2, 14}}},
};

// A spell's index is its place in the list at the moment it goes in, counted from 0. In MAGE1,
// FIRE1 at 0 becomes the first node and pushes the letters back by one, so MPMH stands at 1 to 4
// and the choice (M/P) at 5. WIND1 at 6 then follows that choice, and EARTH1 at 10 lands just
// before the second one. An index must not exceed the length that the list has by then. A hero
// stores only how many nodes are learned, so moving a spell or adding a letter changes what that
// count stands for in a class-level already begun.
constexpr TalentRow rowsOfMari[NUM_TALENTS] = {
    //          HP MP ATK MAG SPD
    {FIGHTER1, {16, 3,  3,  4,  3}, "SAHA(A/H)HMA(P/S)HSS(H/P)ASA(M/A)HHS(A/H)H",    {{LIGHTNINGSTRIKE, 4}, {EARTHSTRIKE, 12}}},
    {FIGHTER2, {16, 3,  3,  4,  3}, "AHMH(A/H)SHA(A/S)SAA(P/M)HAM(H/A)HSS(S/H)H",    {{BASH, 7}, {CLEAVE, 14}}},
    {FIGHTER3, {18, 4,  4,  4,  4}, "AAAA(S/A)MPA(H/A)HMH(S/H)HSH(H/A)SAA(H/P)",     {{IMPALE, 10}}},
    {FIGHTER4, {20, 6,  4,  5,  4}, "AHHA(A/M)SSH(S/H)HAH(S/A)MHS(H/A)AMP(A/S)A",    {{SHOCKWAVE, 11}}},
    {FIGHTER5, {25, 7,  5,  7,  5}, "ASSH(A/P)HPM(A/H)ASS(M/A)AHH(A/S)HAS(H/S)H",    {{ENRAGE, 11}}},
    {TANK1,    {18, 5,  3,  3,  4}, "SHHA(H/A)MMH(M/H)ASA(S/M)MSA(H/S)PAS(H/A)H",    {{GUARD, 4}, {MAGUP1, 8}, {ATKDOWN1, 12}}},
    {TANK2,    {18, 5,  3,  3,  4}, "SHAH(H/S)HHP(H/S)MMA(H/S)SMS(S/M)ASA(A/S)M",    {{ATKUP1, 5}, {MAGDOWN1, 11}, {USERREGEN, 16}}},
    {TANK3,    {20, 7,  4,  5,  4}, "PSHM(H/A)ASS(A/M)SSA(A/S)MHH(H/S)AMH(H/A)",     {{MAGUP2, 6}, {TRANSFERMP, 14}}},
    {TANK4,    {23, 7,  5,  6,  5}, "PHSH(A/H)AAS(A/H)ASH(H/S)HHS(M/A)MMS(H/A)",     {{CONCENTRATE, 6}, {MAGDOWN2, 14}}},
    {TANK5,    {28, 9,  6,  7,  6}, "AHSH(M/P)ASS(A/S)HHH(H/A)MAS(S/A)PMA(H/A)",     {{ATKDOWN2, 6}, {REINFORCE, 14}}},
    {THIEF1,   {17, 3,  3,  3,  3}, "HHSM(H/S)MMS(A/M)ASM(A/S)SHP(S/H)ASA(S/M)HA",   {{TBOMB1, 4}, {FLEE, 12}}},
    {THIEF2,   {17, 3,  4,  3,  4}, "AMHH(H/A)PAS(S/H)AMS(A/H)HSA(M/A)SHA(M/S)SS",   {{HIDE, 5}, {QUICKATTACK, 11}, {STEAL, 17}}},
    {THIEF3,   {18, 5,  4,  4,  4}, "SASM(M/H)MSH(P/S)SAH(M/S)SAA(H/A)HSH(A/H)SA",   {{TBOMB2, 5}, {SPRINT, 11}, {SPDUP1, 17}}},
    {THIEF4,   {21, 5,  4,  4,  4}, "PHAS(M/H)MSM(H/A)SAA(A/P)MSH(A/S)HSH(A/H)SS",   {{PILFER, 7}, {REFLEX, 15}}},
    {THIEF5,   {32, 6,  5,  5,  5}, "SHMA(S/H)AAA(S/A)HSH(M/H)MPS(M/H)HSA(A/H)S",    {{TBOMB3, 7}, {SPDUP2, 14}}},
    {MAGE1,    {23, 4,  7,  4,  4}, "MPMH(M/P)SHH(M/P)MAS(S/M)MMM(P/M)MMM(M/P)",     {{FIRE1, 0}, {WIND1, 6}, {EARTH1, 10}}},
    {MAGE2,    {24, 5,  4,  4,  5}, "MHPP(M/A)MMH(S/H)MMM(M/S)HAM(S/A)MSM(M/A)A",    {{WATER1, 5}, {EARTHALL1, 11}, {FIREALL1, 16}}},
    {MAGE3,    {26, 5,  7,  4,  5}, "MMMM(H/M)MHM(M/P)PMM(A/P)SMS(S/M)PHM(M/P)",     {{WINDALL1, 5}, {WATERALL1, 10}, {FIRE2, 15}}},
    {MAGE4,    {29, 6,  9,  5,  5}, "HMAM(M/S)SMM(M/H)MMM(M/S)SSH(M/P)HPP(M/H)",     {{EARTH2, 6}, {FIREALL2, 14}}},
    {MAGE5,    {36, 7,  6,  6,  7}, "HHPM(P/H)MMM(M/S)HMS(M/H)MSM(A/H)MSM(M/S)A",    {{EARTHALL2, 7}, {EARTH3, 14}}},
    {ROGUE1,   {21, 4,  4,  4,  4}, "SPHH(A/S)SHM(S/H)AMS(A/H)MMM(S/M)AMH(P/H)MM",   {{MDEFDOWN1, 4}, {POISON1, 8}, {SILENCE1, 12}, {DEFDOWN1, 16}}},
    {ROGUE2,   {21, 4,  5,  4,  4}, "MSMH(S/A)MSA(P/M)ASM(P/M)SMH(M/S)HMH(A/M)M",    {{SPDDOWN1, 5}, {BLIND1, 11}, {SLEEP1, 16}}},
    {ROGUE3,   {23, 4,  5,  4,  5}, "MMSM(M/A)SAH(S/M)SMM(S/M)MMA(P/S)HAH(H/S)P",    {{MDEFDOWN2, 5}, {SILENCE2, 11}, {SLEEP2, 16}}},
    {ROGUE4,   {26, 5,  6,  5,  5}, "APSM(H/M)SMH(H/M)MMS(M/P)MPA(S/M)MAH(S/M)M",    {{BLIND2, 7}, {POISON2, 14}}},
    {ROGUE5,   {32, 6,  6,  6,  7}, "AHSA(A/M)MMM(S/M)HSP(P/M)SHM(M/H)SMH(A/M)MM",   {{SPDDOWN2, 7}, {DEFDOWN2, 15}}},
    {HEALER1,  {23, 5,  5,  4,  4}, "MMMM(A/M)AHM(M/A)MHH(M/S)PMP(M/P)SSS(M/P)",     {{HEAL1, 4}, {CURE1, 9}, {MDEFUP1, 14}}},
    {HEALER2,  {24, 4,  5,  4,  5}, "HMPP(P/H)MAH(M/S)MHM(M/P)MAS(S/H)MMS(M/A)",     {{RAISE1, 5}, {DEFUP1, 10}, {HEALALL1, 15}}},
    {HEALER3,  {26, 4,  6,  5,  5}, "MHPM(M/P)MMM(M/H)PPM(H/A)ASS(A/P)HMS(M/P)",     {{REGEN1, 5}, {HEAL2, 10}, {CURE2, 15}}},
    {HEALER4,  {29, 7,  6,  5,  5}, "SAMA(M/A)MSP(M/A)MHH(M/H)MPS(M/P)MMM(H/S)",     {{MDEFUP2, 6}, {RAISE2, 14}}},
    {HEALER5,  {36, 6,  8,  6,  7}, "SMMP(P/H)SMA(M/P)MMM(M/P)MMA(M/A)HPH(S/M)H",    {{HEAL3, 7}, {REGEN2, 14}}},
};

// Spells take no part in the numbering that sets prices. ROGUE1 has 21 nodes from its letters,
// numbered 1 to 21 for tap(), so the last one is charged at the rate of 1.2. Its spells at 4, 8,
// 12 and 16 are all priced as a 16th node, at 1.15, so SILENCE1 costs as much as SLEEP1 although
// it comes far earlier. Together that makes a list of 25. The grid's path is shared by all heroes
// and levels of a class and has to stay longer than the longest list, so check getLayout() before
// a row grows.
constexpr TalentRow rowsOfKaz[NUM_TALENTS] = {
    //          HP MP ATK MAG SPD
    {FIGHTER1, {19, 3,  4,  6,  4}, "AHAA(H/A)AAH(H/S)AHS(H/A)ASM(S/A)APS(A/M)AH",   {{BASH, 6}, {CLEAVE, 14}}},
    {FIGHTER2, {20, 3,  4,  6,  4}, "AHHP(S/A)HAA(H/A)SAA(S/A)HMH(S/A)AAH(A/P)AA",   {{FROSTSTRIKE, 7}, {LIGHTNINGSTRIKE, 15}}},
    {FIGHTER3, {22, 4,  4,  6,  6}, "ASHA(A/S)HHA(A/S)AMP(H/A)AAH(A/H)HSH(S/A)A",    {{IMPALE, 11}}},
    {FIGHTER4, {25, 4,  5,  8,  5}, "HAAH(S/H)AAP(H/M)AAS(A/H)SAH(A/H)SMA(H/S)HH",   {{SHOCKWAVE, 11}}},
    {FIGHTER5, {30, 5,  6, 10,  6}, "AAAM(A/S)AHS(H/P)HHS(A/H)AHA(A/S)SAS(H/P)HP",   {{ENRAGE, 11}}},
    {TANK1,    {21, 4,  4,  4,  4}, "AAPM(M/H)SAH(H/M)SHH(A/H)HSH(M/S)HHS(A/P)A",    {{GUARD, 4}, {ATKUP1, 8}, {MAGUP1, 12}}},
    {TANK2,    {22, 4,  5,  4,  4}, "HHAH(H/M)SAA(S/A)HSA(A/H)MSH(A/M)MHP(H/S)M",    {{ATKDOWN1, 5}, {MAGDOWN1, 11}, {USERREGEN, 16}}},
    {TANK3,    {24, 4,  5,  4,  5}, "MHSS(H/A)HHM(H/S)APM(A/M)HSA(H/A)AAH(S/A)A",    {{TRANSFERMP, 7}, {ATKUP2, 14}}},
    {TANK4,    {27, 5,  6,  5,  6}, "AHSM(A/H)HAH(S/H)MAH(H/S)AMA(S/H)HHS(P/H)H",    {{CONCENTRATE, 7}, {MAGDOWN2, 14}}},
    {TANK5,    {33, 6,  7,  7,  7}, "AHHS(P/H)HAH(M/S)AAS(M/H)AHA(M/S)HSH(S/A)H",    {{ATKDOWN2, 7}, {REINFORCE, 14}}},
    {THIEF1,   {20, 4,  4,  4,  5}, "AMSS(A/H)AHA(A/M)PHH(H/S)SSS(M/A)HAM(H/P)A",    {{QUICKATTACK, 4}, {STEAL, 12}}},
    {THIEF2,   {21, 4,  4,  4,  5}, "PHSA(M/A)SHA(S/H)ASA(H/S)MAH(H/M)MAA(H/A)S",    {{TBOMB1, 5}, {SPRINT, 11}, {HIDE, 16}}},
    {THIEF3,   {26, 4,  5,  4,  5}, "SHSS(P/A)AAA(A/P)ASM(S/A)MHM(H/A)AHH(A/H)",     {{TBOMB2, 5}, {FLEE, 10}, {SPDUP1, 15}}},
    {THIEF4,   {25, 5,  5,  5,  6}, "ASSM(A/H)HAM(A/H)HSH(A/H)HAA(H/A)SPA(M/A)HS",   {{PILFER, 7}, {REFLEX, 15}}},
    {THIEF5,   {37, 6,  7,  7,  7}, "HSMA(S/H)HAH(H/M)AAS(M/S)AAP(S/A)ASH(M/A)",     {{SPDUP2, 6}, {TBOMB3, 14}}},
    {MAGE1,    {17, 5,  3,  3,  4}, "SMHS(M/H)HAM(M/A)HHM(M/A)SMM(P/S)SHA(M/A)",     {{WIND1, 4}, {WATER1, 8}, {FIRE1, 12}}},
    {MAGE2,    {18, 3,  4,  3,  4}, "MSMA(H/M)SSH(P/M)HAM(H/M)MHM(S/H)MMP(M/S)M",    {{EARTH1, 5}, {WINDALL1, 11}, {WATERALL1, 16}}},
    {MAGE3,    {19, 7,  4,  4,  4}, "SAMM(M/S)MHM(M/H)AHS(H/S)PSM(H/A)SHM(M/S)",     {{FIREALL1, 5}, {EARTHALL1, 10}, {WATER2, 15}}},
    {MAGE4,    {22, 7,  4,  4,  5}, "MSMM(H/M)MSM(H/M)MHM(M/S)SAS(M/H)AHP(H/M)",     {{WIND2, 6}, {WATERALL2, 14}}},
    {MAGE5,    {27, 9,  6,  5,  6}, "SASM(A/M)HMS(H/M)MPM(H/A)MMM(S/M)HMM(H/M)",     {{WINDALL2, 6}, {WATER3, 14}}},
    {ROGUE1,   {24, 5,  5,  4,  4}, "AMSP(S/A)AHM(M/A)HSA(M/A)HSM(A/H)AHH(S/M)",     {{SILENCE1, 4}, {BLIND1, 8}, {POISON1, 12}, {SLEEP1, 16}}},
    {ROGUE2,   {25, 4,  5,  5,  4}, "PMHA(A/S)AMH(S/M)MSA(H/S)SMH(H/S)MAS(S/M)",     {{DEFDOWN1, 5}, {MDEFDOWN1, 10}, {SPDDOWN1, 15}}},
    {ROGUE3,   {22, 5,  5,  5,  5}, "MASH(H/M)HSS(A/M)MPM(S/P)AMS(M/A)AHH(H/A)A",    {{POISON2, 5}, {SILENCE2, 11}, {SLEEP2, 16}}},
    {ROGUE4,   {25, 7,  6,  6,  5}, "HSHH(P/H)HHS(S/A)AMA(A/S)AAM(H/M)MSM(S/M)M",    {{BLIND2, 7}, {DEFDOWN2, 14}}},
    {ROGUE5,   {37, 8,  7,  7,  6}, "SSAS(A/H)MHS(H/S)MSH(A/M)AHH(P/S)AMM(M/H)",     {{SPDDOWN2, 6}, {MDEFDOWN2, 14}}},
    {HEALER1,  {20, 7,  4,  4,  4}, "MAMP(A/M)SSM(H/A)MHH(S/A)SMA(H/S)AMM(H/M)",     {{HEAL1, 4}, {DEFUP1, 9}, {MDEFUP1, 14}}},
    {HEALER2,  {21, 4,  4,  4,  4}, "HSHH(M/H)MAP(S/H)MMA(P/A)MMM(S/H)AHH(A/S)S",    {{CURE1, 5}, {RAISE1, 11}, {HEALALL1, 16}}},
    {HEALER3,  {22, 4,  4,  4,  4}, "MSMA(M/H)HPM(H/M)MHS(S/H)PHA(H/M)AAM(M/S)S",    {{REGEN1, 5}, {HEAL2, 11}, {CURE2, 16}}},
    {HEALER4,  {26, 4,  5,  4,  5}, "SAPM(H/M)PMS(H/S)ASM(M/S)HHS(H/P)AAM(M/A)M",    {{MDEFUP2, 7}, {DEFUP2, 14}}},
    {HEALER5,  {32, 6,  6,  6,  6}, "SMPM(M/H)AMH(H/M)PHM(H/P)SSA(A/M)MHM(S/H)A",    {{HEAL3, 7}, {HEALALL2, 14}}},
};
// clang-format on

} // namespace

// Gives a view of the table and not a copy. The tables are constants that last as long as the
// program, so the span and pointers to its rows stay valid. Rows are looked up by the id in their
// first member: class MAGE at level 2 gives 3 * 5 + 2 = 17, which is MAGE3. A row under a wrong id
// would therefore be offered for another class-level, even if it stands in the right place.
std::span<const TalentRow> rowsOf(int heroID) {
    // Each array turns into a span that carries its length, NUM_TALENTS. That bound makes a row
    // too many an error when compiling, but a row too few still compiles, so a new class or level
    // needs its row added in all four tables.
    switch (heroID) {
    // The tables share their ids but not their contents. In FIGHTER1 this hero learns FLAMESTRIKE
    // and BASH, while HERO4 learns BASH and CLEAVE there, so code that needs a certain spell must
    // look at the hero's own nodes and not at the class-level alone.
    case DB_Hero::HERO1: return rowsOfD;
    case DB_Hero::HERO2: return rowsOfLina;
    case DB_Hero::HERO3: return rowsOfMari;
    case DB_Hero::HERO4: return rowsOfKaz;
    // Any other hero, such as a guest, gets no rows. getTalents() then finds nothing and returns
    // an empty list, and a Game_Class_Level built on that counts as complete from the start, since
    // 0 learned is not less than a size of 0. So canLearn() refuses before it looks at a node.
    default: return {};
    }
}

} // namespace DB_Talent
