// The banner window's content: the page replaces the banners held, and the
// banner window fills itself from it.
#include "Packets/Faction/GCFactionFlagUI.h"
#include "Packets/Handler/Faction/FactionHandlerSupport.h"
#include "data/DataManager.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/faction/UIFactionBanner.h"

namespace Packets {

int GCFactionFlagUIHandler::ExecuteHandler(GCFactionFlagUI* packet) {
    return faction_handlers::run(packet, [](GCFactionFlagUI& m) {
        DataManager* data = DataManager::getInstance();
        data->removeAllBHFlagData();
        for (BHFlagItem& banner : m.m_list.m_vecList)
            data->addBHFlagData(&banner);
        if (UIMainLogic* hud = faction_handlers::hud())
            if (UIFactionBannerLogic* logic = hud->getUIFactionBannerLogic())
                logic->InitUIFactionBanner(&m);
    });
}

} // namespace Packets
