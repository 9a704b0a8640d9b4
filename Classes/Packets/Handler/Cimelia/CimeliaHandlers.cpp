/*
 * Copies the server's treasure answers into the client's treasure data and then asks the running
 * game scene's HUD to refresh. The list answer creates the treasures; the values and battle
 * answers look one up by id through DataManager and write nothing when it is not found. The three
 * artifact answers bypass that data and go straight to the artifact window's logic. Without a
 * running HUD the data is still updated and only the refresh is dropped.
 */
#include "Packets/Handler/Cimelia/CimeliaHandlers.h"

#include <algorithm>

#include "Packets/Cimelia/GCCimeliaArtifactResp.h"
#include "Packets/Cimelia/GCCimeliaFightResp.h"
#include "Packets/Cimelia/GCCimeliaInfoResp.h"
#include "Packets/Cimelia/GCCimeliaListResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeInfoResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeResp.h"
#include "Packets/Handler/HandlerGuard.h"
#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "data/DataManager.h"
#include "data/cimelia/CimeliaData.h"
#include "engine/base/RefPtr.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"

namespace Packets {

namespace {

// The client shows at most six treasures.
constexpr std::size_t kMaxTreasures = 6;

// Attack, defence and the other fighting values are not set here; GCCimeliaInfoHandler writes them
// when their own answer comes.
void fillTreasure(CimeliaItem& item, const CimeliaListItem& entry) {
    item.set_id(entry.m_nID);
    item.set_modelid(entry.m_nModelID);
    item.set_type(entry.m_nType);
    item.set_avaid(entry.m_nAvaID);
    item.set_name(entry.m_strName);
    item.set_grade(entry.m_nGrade);
    item.set_level(entry.m_nLevel);
    item.set_bstatus(entry.m_nStatus != 0);
    // SKILL_COUNT bounds both arrays, so the entry must carry at least as many skill slots as the
    // item.
    for (int k = 0; k < CimeliaItem::SKILL_COUNT; ++k) {
        SkillItem& skill = item.m_skills[k];
        const CimeliaListSkill& from = entry.m_skills[k];
        skill.set_skillid(from.m_nSkillID);
        skill.set_slevel(from.m_nSLevel);
        skill.set_odds(from.m_nOdds);
        skill.set_nLevel(from.m_nLevel);
    }
}

// The artifact window's logic while the game scene runs.
UIArtifactLogic* artifactLogic() {
    UIMainLogic* hud = items::runningHud();
    return hud ? hud->getUIArtifactLogic() : nullptr;
}

} // namespace

int GCCimeliaListHandler::ExecuteHandler(GCCimeliaListResp* packet) {
    return guardedHandler(packet, [packet] {
        CimeliaData* store = DataManager::getInstance()->m_pCimeliaData.get();
        // Entries past the sixth are ignored: a list of 8 stores 6, a list of 3 stores 3.
        const std::size_t count = std::min(packet->m_list.m_list.size(), kMaxTreasures);
        // The store is tested in the loop condition, so without one nothing is copied but the HUD
        // refresh below still runs.
        for (std::size_t i = 0; store && i < count; ++i) {
            // The RefPtr holds the new item while it is filled and handed to the store as a raw
            // pointer. A failed creation skips this entry only.
            engine::RefPtr<CimeliaItem> item(CimeliaItem::create());
            if (!item)
                continue;
            fillTreasure(*item, packet->m_list.m_list[i]);
            store->addCimeliaToDict(item.get());
        }
        if (UIMainLogic* hud = items::runningHud())
            hud->updateCimeliaList();
    });
}

int GCCimeliaInfoHandler::ExecuteHandler(GCCimeliaInfoResp* packet) {
    return guardedHandler(packet, [packet] {
        // An unknown id writes no values, yet the HUD is still told to refresh that id.
        if (CimeliaItem* item = DataManager::getInstance()->getCimeliaItemByID(packet->m_nCimeliaID)) {
            item->set_attack(packet->m_nAttack);
            item->set_defence(packet->m_nDefence);
            item->set_hp(packet->m_nHp);
            item->set_mp(packet->m_nMp);
            item->set_sp(packet->m_nSp);
            item->set_baoji(packet->m_nBaoji);
            item->set_dodge(packet->m_nDodge);
        }
        if (UIMainLogic* hud = items::runningHud())
            hud->updateCimeliaInfo(packet->m_nCimeliaID);
    });
}

int GCCimeliaFightHandler::ExecuteHandler(GCCimeliaFightResp* packet) {
    return guardedHandler(packet, [packet] {
        CimeliaItem* item = DataManager::getInstance()->getCimeliaItemByID(packet->m_nCimeliaID);
        // Unlike the values answer, an unknown id ends here and the HUD is not refreshed.
        if (!item)
            return;
        item->set_bstatus(packet->m_nStatus != 0);
        if (UIMainLogic* hud = items::runningHud())
            hud->refreshUIAttribute07(packet->m_nCimeliaID);
    });
}

int GCCimeliaArtifactHandler::ExecuteHandler(GCCimeliaArtifactResp* packet) {
    return guardedHandler(packet, [packet] {
        // With no game scene running there is no window logic and the answer is dropped; nothing
        // is kept for later.
        if (UIArtifactLogic* logic = artifactLogic())
            logic->updateArtifactData(packet);
    });
}

int GCCimeliaUpgradeInfoHandler::ExecuteHandler(GCCimeliaUpgradeInfoResp* packet) {
    return guardedHandler(packet, [packet] {
        if (UIArtifactLogic* logic = artifactLogic())
            logic->updateGradeData(packet);
    });
}

int GCCimeliaUpgradeHandler::ExecuteHandler(GCCimeliaUpgradeResp* packet) {
    return guardedHandler(packet, [packet] {
        if (UIArtifactLogic* logic = artifactLogic())
            logic->freedUpgrade(packet);
    });
}

} // namespace Packets
