/*
 * Opens the campaign at once or, if Rts_Campaign::welcome returns true, after a cutscene has
 * finished. When the campaign reports RTS_EXIT, it goes back to the map.
 */
#include "minigames/defence/screens/Scene_Rts_Handler.h"

#include "minigames/defence/Rts_Campaign.h"
#include "minigames/defence/screens/Scene_Rts.h"
#include "ui/Game_Event.h"
#include "ui/Screens.h"

Scene_Rts_Handler::Scene_Rts_Handler() {
    if (!Rts_Campaign::welcome()) {
        openCampaign();
        return;
    }
    const Ref<Node> cutscene = Screens::get().cutscene("CS_RTS1");
    listen(*cutscene, Game_Event::CUTSCENE_FINISH, [this] { openCampaign(); });
    addChild(*cutscene);
}

void Scene_Rts_Handler::openCampaign() {
    listen(*add<Scene_Rts>(), Game_Event::RTS_EXIT, [] { Screens::goToMap(); });
}
