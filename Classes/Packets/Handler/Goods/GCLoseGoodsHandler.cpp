/*
 * Passes a lost item's goods id to the guide, which records it as progress.
 */
#include "Packets/Handler/Goods/GCLoseGoodsHandler.h"

#include "Packets/Goods/GCLoseGoods.h"
#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/Guide/UIGuideLogic.h"

namespace Packets {

int GCLoseGoodsHandler::ExecuteHandler(GCLoseGoods* packet) {
    try {
        // The guide is not touched while it isn't running; the message then counts as handled.
        if (items::guideRuns())
            UIGuideLogic::getInstance()->saveStudyFristSkillProgress(packet->m_nGoodsID);
    } catch (...) {
        MyAssert(GCLoseGoods::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
