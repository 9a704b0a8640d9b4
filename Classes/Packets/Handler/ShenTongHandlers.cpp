/*
 * Hands the divine-power profile to the HUD as a ShenTongData record and the owned titles to the
 * character window. The profile handler first updates the player's own attribute, then has
 * recordOf copy the packet, so the HUD is given a record of its own rather than the packet. Either
 * handler treats a missing UI as handled and returns 1 only after an exception.
 */
#include "Packets/Handler/ShenTongHandlers.h"

#include "Packets/GCShenTong.h"
#include "Packets/GCSpaceName_51004.h"
#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/other/ShenTongData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/RefPtr.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

namespace Packets {

namespace {

// The profile's fields from the kind byte to the last value, in wire order;
// the equipment list and the closing flag are not kept.
ShenTongData* recordOf(const GCShenTong& packet) {
    ShenTongData* record = ShenTongData::create();
    if (!record)
        return nullptr;
    record->m_nSTValue1 = packet.m_nKind;
    record->m_nSTValue2 = packet.m_nValue1;
    record->m_nSTValue3 = packet.m_nValue2;
    record->setName(packet.m_strName);
    record->m_nSTValue4 = packet.m_nValue3;
    record->setSchool(packet.m_strSchool);
    record->setSpouse(packet.m_strSpouse);
    // The running index closes the gap when a profile has no kind value. With kind 0 that value
    // takes slot 2 and m_nValues starts at slot 3; with another kind m_nValues starts at slot 2.
    // Readers must therefore look at the kind in m_nSTValue1 before they index this array.
    int next = 0;
    record->m_nSTValues[next++] = packet.m_nValue4;
    record->m_nSTValues[next++] = packet.m_nShenTong;
    if (packet.m_nKind == 0)
        record->m_nSTValues[next++] = packet.m_nKindValue;
    for (int32_t value : packet.m_nValues)
        record->m_nSTValues[next++] = value;
    return record;
}

} // namespace

int GCShenTongHandler_40028::ExecuteHandler(GCShenTong* packet) {
    try {
        // Outside the game scene the profile is dropped.
        if (!GameScene::getRunningGameScene())
            return 0;
        if (PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute())
            attributes->m_nShenTong = packet->m_nShenTong;
        // The reference holds the record until the HUD call has returned. If recordOf could not
        // create one, the HUD is handed null.
        engine::RefPtr<ShenTongData> record(recordOf(*packet));
        if (UIMainLogic* hud = items::runningHud())
            hud->setShenTong(record.get());
    } catch (...) {
        MyAssert(GCShenTong::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

int GCSpaceName_51004Handler::ExecuteHandler(GCSpaceName_51004* packet) {
    try {
        UIMainLogic* hud = items::runningHud();
        auto* logic =
            hud ? dynamic_cast<UIPlayerAttributeLogic*>(hud->getUILogic(UIPlayerAttributeLogic::UILOGIC_SLOT))
                : nullptr;
        // Titles arriving while the chooser is not built are not kept.
        if (!logic)
            return 0;
        // The chooser is checked again before each title, so the remaining titles are skipped if
        // it is gone.
        for (const SpaceNameEntry& entry : packet->m_titles.m_list)
            if (logic->hasSpaceNameUI())
                logic->refreshSpaceName(entry.m_nTitleID);
    } catch (...) {
        MyAssert(GCSpaceName_51004::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
