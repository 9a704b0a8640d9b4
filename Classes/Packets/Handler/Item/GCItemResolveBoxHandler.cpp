/*
 * Confirms a pending decomposition when the server asks for it, with one routine serving three
 * message types. The routine walks from the running scene down to the bag window, fetches the
 * piece the player chose, and compares it with what the goods store now holds in that cell. Only a
 * match sends the request. Every failed step is reported with its own condition text, so the
 * report tells which link was missing.
 */
#include "Packets/Handler/Item/GCItemResolveBoxHandler.h"

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/Item/GCItemResolveBox.h"
#include "Packets/Item/GCItemResolveBox2.h"
#include "Packets/Item/GCItemResolveBox3.h"
#include "common/utils/MyAssert.h"
#include "data/item/ItemPacket.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/package/UIPack.h"

namespace Packets {

namespace {

// Reports the first missing step under the message's source and answers 1;
// 0 once the confirmation went.
int confirmPendingResolve(const char* source) {
    try {
        engine::Scene* pScene = engine::Director::getInstance()->getRunningScene();
        if (!pScene) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pScene", "%s", "");
            return 1;
        }
        // The game scene is a tagged child of the running scene, not the running scene itself,
        // hence the search by tag and the cast.
        engine::Node* pNode = pScene->getChildByTag(GAME_SCENE_TAG);
        if (!pNode) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pNode", "%s", "");
            return 1;
        }
        auto* pGameScene = dynamic_cast<GameScene*>(pNode);
        if (!pGameScene) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pGameScene", "%s", "");
            return 1;
        }
        UIMainLogic* pUIMain = pGameScene->getUIMainLogic();
        if (!pUIMain) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pUIMain", "%s", "");
            return 1;
        }
        // The cast gives null both for a missing package window and for one of another type, so
        // one check covers both.
        auto* pUIPackage = dynamic_cast<UIPack*>(pUIMain->getUIPackage());
        if (!pUIPackage) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pUIPackage", "%s", "");
            return 1;
        }
        int cell = -1;
        int goodsId = 0;
        // Fills cell and goodsId; the starting values -1 and 0 are not used when it answers false.
        if (!pUIPackage->takeResolvePiece(cell, goodsId)) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pCurClickGoodsItem", "%s", "");
            return 1;
        }
        // A cell the server has emptied or refilled since holds another piece.
        GoodsData* goods = items::store();
        engine::IntDictionary* bag = goods ? goods->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
        auto* pPackageGoods = bag ? bag->objectForKeyAs<BaseGoods>(cell) : nullptr;
        // The cell alone is not enough. If goods 500 were chosen in cell 12 and cell 12 now holds
        // goods 501, confirming would break down the wrong piece, so the answer is 1 and no
        // request goes out.
        if (!pPackageGoods || pPackageGoods->getId() != goodsId) {
            MyAssert(source, __LINE__, "ExecuteHandler", "pPackageGoods", "%s", "");
            return 1;
        }
        // The last argument, 1, marks this request as the confirmation.
        ItemPacket::requestItemResolve(cell, goodsId, 1);
    } catch (...) {
        MyAssert(source, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace

// The three handlers differ only in the source path passed on, which keeps reports traceable to
// the message that arrived.
int GCItemResolveBoxHandler::ExecuteHandler(GCItemResolveBox* /*packet*/) {
    return confirmPendingResolve(GCItemResolveBox::SOURCE_PATH);
}

int GCItemResolveBox2Handler::ExecuteHandler(GCItemResolveBox2* /*packet*/) {
    return confirmPendingResolve(GCItemResolveBox2::SOURCE_PATH);
}

int GCItemResolveBox3Handler::ExecuteHandler(GCItemResolveBox3* /*packet*/) {
    return confirmPendingResolve(GCItemResolveBox3::SOURCE_PATH);
}

} // namespace Packets
