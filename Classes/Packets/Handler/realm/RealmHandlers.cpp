/*
 * Keeps the player's realm in step with the server. GCRealm fills the own NetPlayerData record,
 * and the two update messages change it later, refresh the HUD and tell other parts of the client.
 * Either update may carry a text key instead of a change, in which case the text is shown and
 * nothing else happens. Updates name a player, so isOwn decides whether the own record is touched.
 */
#include "Packets/Handler/realm/RealmHandlers.h"

#include <string>

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/realm/GCRealm.h"
#include "Packets/realm/GCRealmUpdate.h"
#include "Packets/realm/GCRealmUpdateDelay.h"
#include "Packets/realm/GCRealmUpdateVariation.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"

namespace Packets {

namespace {

// The realm action of the task events.
constexpr int kRealmTaskAction = 15;

NetPlayerData* ownRecord() {
    return DataManager::getInstance()->m_pNetPlayerData.get();
}

// False when there is no own record, so a true answer also proves that ownRecord() is not null.
// The handlers below rely on this and use the record without a second test.
bool isOwn(int playerId) {
    NetPlayerData* own = ownRecord();
    return own && own->m_nPlayerID == playerId;
}

// The message text of a server's text key; a key the builder refuses is
// reported there.
void showKey(const std::string& key) {
    UIShowMsg msg(key);
    msg << UIShowMsg::SHOWMSG;
}

} // namespace

int GCRealmHandler::ExecuteHandler(GCRealm* packet) {
    try {
        NetPlayerData* own = ownRecord();
        // A realm that arrives before the own record exists cannot be stored, and this is answered
        // as a failure.
        if (!own)
            return 1;
        std::string name;
        // The name is looked up locally by realm ID. Without a DBManager it stays empty, and the
        // empty name still replaces the stored one.
        if (DBManager* db = DBManager::getInstance())
            db->queryFixRealmName(packet->m_nRealm, name);
        own->m_strRealmName = name;
        own->m_nRealmID = packet->m_nRealm;
        // The flag is the inverse of the wire value: 0 (not locked) gives true, anything else
        // gives false.
        own->m_bRealmAdvance = packet->m_nLocked == 0;
    } catch (...) {
        MyAssert(GCRealm::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

int GCRealmUpdateHandler::ExecuteHandler(GCRealmUpdate* packet) {
    try {
        if (packet->m_nOk == 0) {
            showKey(packet->m_strKey);
            return 0;
        }
        // Another player's raise changes nothing here.
        if (!isOwn(packet->m_nPlayerID))
            return 0;
        NetPlayerData* own = ownRecord();
        own->m_nRealmID = packet->m_nRealm;
        own->m_bRealmAdvance = packet->m_nLocked == 0;
        // Comes after the record is written, so the refresh finds the new realm there. With no
        // running HUD the record still changes and the task event is still raised.
        if (UIMainLogic* hud = items::runningHud())
            hud->refreshUIAttributeWithNet();
        Events::EVENTPARAM param;
        param.nParam1[0] = kRealmTaskAction;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASKACTION, &param);
        if (!DataManager::getInstance()->guideOff)
            UIGuideLogic::getInstance()->saveXIUWEIJINGJIEProgress();
    } catch (...) {
        MyAssert(GCRealmUpdate::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

int GCRealmUpdateVariationHandler::ExecuteHandler(GCRealmUpdateVariation* packet) {
    try {
        // The sense is opposite to m_nOk in GCRealmUpdate: here a nonzero value means a text and
        // no change, there zero does.
        if (packet->m_nHasText != 0) {
            showKey(packet->m_strKey);
            return 0;
        }
        if (isOwn(packet->m_nPlayerID)) {
            ownRecord()->m_nRealmID = packet->m_nRealm;
            if (UIMainLogic* hud = items::runningHud())
                hud->refreshUIAttribute();
        }
        // The realm's head icon on whoever it was, when in view.
        if (Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID))
            player->setFix(packet->m_nRealm);
    } catch (...) {
        MyAssert(GCRealmUpdateVariation::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

// The character window listens for the message itself.
int GCRealmUpdateDelayHandler::ExecuteHandler(GCRealmUpdateDelay*) {
    return 0;
}

} // namespace Packets
