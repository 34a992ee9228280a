/*
 * Runs the game on the desktop and adds App to the stage from the start callback.
 */
#include "app/App.h"
#include "runtime/display/Stage.h"
#include "runtime/platform/Desktop.h"

int main() {
    return Desktop::run(
        {.title = "Orvanta", .program = App::PROGRAM, .icon = App::ICON, .start = [] { stage().add<App>(); }});
}
