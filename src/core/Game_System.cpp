/*
 * Turns the message speed option into a text rate; a setting outside 1 to 5 gets the fastest.
 */
#include "core/Game_System.h"

double Game_System::opMsgSpdVal() {
    switch (opMsgSpd) {
    case 1: return 1;
    case 2: return 1.5;
    case 3: return 2;
    case 4: return 3;
    case 5: return 4;
    default: return 5;
    }
}
