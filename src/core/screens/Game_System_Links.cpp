/*
 * Opens a link's address through the host; an empty address does nothing.
 */
#include "core/Game_System.h"

#include "core/DB_Links.h"
#include "runtime/Host.h"

void Game_System::runLink(int id) {
    if (const std::string address = DB_Links::getLink(id); !address.empty())
        Host::get().openUrl(address);
}
