/*
 * Passes forge answers on to the window controllers that show them. Most handlers unpack their
 * message into one controller call and let withForge find the controller, catch exceptions and
 * choose the return value. The unite result goes to the gem synthesis shell instead, a query
 * answer can reach both, and refusal codes become floating tips without any controller.
 */
#include "Packets/Handler/equipstrengthen/EquipStrengthHandlers.h"

#include <utility>

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCInlayGem.h"
#include "Packets/Item/GCPopGem.h"
#include "Packets/equipstrengthen/GCEquipDegreePromote.h"
#include "Packets/equipstrengthen/GCEquipProperty.h"
#include "Packets/equipstrengthen/GCEquipPropertyChange.h"
#include "Packets/equipstrengthen/GCEquipPropertyReset.h"
#include "Packets/equipstrengthen/GCEquipStrengThen.h"
#include "Packets/equipstrengthen/GCEquipStrengThenError.h"
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "Packets/equipstrengthen/GCItemUnite.h"
#include "Packets/equipstrengthen/GCSyntheticGems.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNew.h"
#include "manager/ui/uimain/equipstrengthen/new/UIEquipStrengthNewLogic.h"

namespace Packets {

namespace {

// The floating tip kind of the message-text service.
constexpr int kFloatingTip = 5;

// Refusal codes and the message texts they show.
constexpr std::pair<int, int> kErrorTexts[] = {
    {1, 20281}, {3, 608}, {9, 567}, {12, 61057}, {14, 565}, {15, 1042219}, {16, 1042212},
};

// Runs `call` on the forge controller when there is one; 1 after a failure.
template <class Call> int withForge(const char* source, Call call) {
    // A missing controller is no failure: the call is skipped and 0 comes back. Only an exception
    // gives 1, and it does not leave the handler.
    try {
        if (UIEquipStrengthNewLogic* logic = runningForgeLogic())
            call(*logic);
    } catch (...) {
        MyAssert(source, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

// The gem synthesis shell's controller, the shell made first when missing;
// null while the game scene or its HUD is missing.
UIGemSynthesisBothLogic* runningGemSynthesisShell() {
    UIMainLogic* hud = items::runningHud();
    if (!hud)
        return nullptr;
    // Has to come before the slot look-up, which finds the controller only once the shell exists.
    // A controller of another type in that slot ends as null.
    hud->getUIGemSynthesis();
    return dynamic_cast<UIGemSynthesisBothLogic*>(hud->getUILogic(UIGemSynthesisBothLogic::kSlot));
}

} // namespace

// The window is looked up by name, so the cast checks its type before getLogic is called.
UIEquipStrengthNewLogic* runningForgeLogic() {
    UIMainLogic* hud = items::runningHud();
    auto* window =
        hud ? dynamic_cast<UIEquipStrengthNew*>(hud->getHostedWindow("UIEquipStrengthNew")) : nullptr;
    return window ? window->getLogic() : nullptr;
}

// Searches the table from the front: code 3 gives text 608, while code 2 has no entry and gives 0.
int forgeErrorText(int code) {
    for (const auto& [known, text] : kErrorTexts)
        if (known == code)
            return text;
    return 0;
}

int GCEquipStrengThenHandler::ExecuteHandler(GCEquipStrengThen* packet) {
    return withForge(GCEquipStrengThen::SOURCE_PATH, [&](UIEquipStrengthNewLogic& logic) {
        logic.refreshEquipShenXing(packet->m_nValue1, packet->m_nValue2);
    });
}

// The fields of the message play no part; its arrival alone sets off the controller call.
int GCEquipPropertyResetHandler::ExecuteHandler(GCEquipPropertyReset* /*packet*/) {
    return withForge(GCEquipPropertyReset::SOURCE_PATH,
                     [](UIEquipStrengthNewLogic& logic) { logic.queryChongZhiShuXing(); });
}

int GCEquipDegreePromoteHandler::ExecuteHandler(GCEquipDegreePromote* packet) {
    return withForge(GCEquipDegreePromote::SOURCE_PATH, [&](UIEquipStrengthNewLogic& logic) {
        // The controller gets a plain yes or no: any result other than RESULT_DONE counts as not
        // done.
        logic.equipDegreePromoteCallback(packet->m_nResult == GCEquipDegreePromote::RESULT_DONE);
    });
}

int GCEquipStrengthQueryHandler::ExecuteHandler(GCEquipStrengthQuery* packet) {
    try {
        // An answer without payload ends here, before any shell is made or any view refreshed.
        if (!packet->hasPayload())
            return 0;
        // Both controllers get a pointer to this local, which ends with the handler, so neither
        // may keep the pointer after its call.
        Message record = packet->m_record;
        // Asking for the shell also makes it, so this test keeps the other query kinds from
        // creating one.
        if (packet->m_nKind == EQUIP_QUERY_UNITE)
            if (UIGemSynthesisBothLogic* shell = runningGemSynthesisShell())
                shell->showUIItemUnite(&record);
        if (UIEquipStrengthNewLogic* logic = runningForgeLogic())
            logic->refreshView(packet->m_nKind, &record);
    } catch (...) {
        MyAssert(GCEquipStrengthQuery::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

int GCEquipPropertyHandler::ExecuteHandler(GCEquipProperty* packet) {
    return withForge(GCEquipProperty::SOURCE_PATH, [&](UIEquipStrengthNewLogic& logic) {
        logic.setLayerPropery(packet->m_strProperty, packet->m_strOther);
    });
}

int GCEquipStrengThenErrorHandler::ExecuteHandler(GCEquipStrengThenError* packet) {
    try {
        const int text = forgeErrorText(packet->m_nCode);
        // Keeps a code without an entry from opening a tip with text id 0.
        if (text == 0)
            return 0;
        UIShowMsg msg(text);
        msg.m_nShowType = kFloatingTip;
        msg << UIShowMsg::SHOWMSG;
    } catch (...) {
        MyAssert(GCEquipStrengThenError::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

int GCEquipPropertyChangeHandler::ExecuteHandler(GCEquipPropertyChange* packet) {
    return withForge(GCEquipPropertyChange::SOURCE_PATH, [&](UIEquipStrengthNewLogic& logic) {
        logic.changeShuXin(packet->m_strBefore, packet->m_strAfter);
    });
}

int GCInlayGemHandler::ExecuteHandler(GCInlayGem* packet) {
    // Result 0 leaves the forge window as it is. Any other value runs the same controller call as
    // a popped gem does.
    if (packet->m_nResult == 0)
        return 0;
    return withForge(GCInlayGem::SOURCE_PATH,
                     [](UIEquipStrengthNewLogic& logic) { logic.SelectBaoShiXiangQian(); });
}

int GCPopGemHandler::ExecuteHandler(GCPopGem* packet) {
    if (packet->m_nResult == 0)
        return 0;
    return withForge(GCPopGem::SOURCE_PATH,
                     [](UIEquipStrengthNewLogic& logic) { logic.SelectBaoShiXiangQian(); });
}

int GCSyntheticGemsHandler_50194::ExecuteHandler(GCSyntheticGems* packet) {
    return withForge(GCSyntheticGems::SOURCE_PATH, [&](UIEquipStrengthNewLogic& logic) {
        // Three outcomes go over as id and count pairs, with the result in front and the index
        // last, so m_outcomes must hold at least three entries.
        const auto& out = packet->m_outcomes;
        logic.gemSynthesis(packet->m_nResult, out[0].m_nGoodsID, out[0].m_nCount, out[1].m_nGoodsID,
                           out[1].m_nCount, out[2].m_nGoodsID, out[2].m_nCount, packet->m_nIndex);
    });
}

int GCItemUniteHandler::ExecuteHandler(GCItemUnite* packet) {
    try {
        // The unite page belongs to the shell, so the result arrives even when no forge window
        // exists.
        if (UIGemSynthesisBothLogic* shell = runningGemSynthesisShell())
            shell->heChengResult(packet->m_nResult, packet->m_nValue);
    } catch (...) {
        MyAssert(GCItemUnite::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
