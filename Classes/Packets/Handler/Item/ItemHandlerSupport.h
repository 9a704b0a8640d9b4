#pragma once
// What the item and goods handlers share: the goods store, the events the
// item windows redraw on, the game scene's HUD and the guide's state.
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "engine/base/Dictionary.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {
namespace items {

inline GoodsData* store() {
    return DataManager::getInstance()->getGoodsData();
}

inline void raise(int event) {
    if (event != 0)
        Events::EventInterface::ExecuteCallbackEvent(event);
}

// Event 13, the count contract of every item listener: the goods id, the
// count now in the cell (0 when the id left it) and the cell.
inline void raiseCount(int goodsId, int count, int cell) {
    Events::EVENTPARAM param;
    param.nParam1[0] = goodsId;
    param.nParam1[1] = count;
    param.nParam1[2] = cell;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &param);
}

// The HUD's controller while the game scene runs; null otherwise.
inline UIMainLogic* runningHud() {
    GameScene* scene = GameScene::getRunningGameScene();
    return scene ? scene->getUIMainLogic() : nullptr;
}

// The new-player guide has not finished.
inline bool guideRuns() {
    return !DataManager::getInstance()->guideOff;
}

// Stores one record per list entry, made and filled by `fill`, each under
// its cell (replacing what was there); false when the container is missing.
template <class Goods, class List, class Fill> bool storeRecords(GoodsType type, List& list, Fill fill) {
    GoodsData* goods = store();
    if (!goods || !goods->getGoods(type))
        return false;
    for (auto& entry : list.m_list) {
        Goods* record = Goods::createGoods();
        if (!record)
            return false;
        fill(*record, entry);
        goods->addGoodsToDict(record, type);
    }
    return true;
}

// The same into an emptied container: the list is the container whole.
template <class Goods, class List, class Fill> bool replaceContainer(GoodsType type, List& list, Fill fill) {
    if (GoodsData* goods = store())
        goods->clearGoods(type);
    return storeRecords<Goods>(type, list, fill);
}

// A worn piece from a message or list record with the worn layout (id, cell,
// strengthen level, quality, binding, durability and the forging bytes).
template <class Source> void fillWornPiece(BodyGoods& goods, const Source& source) {
    goods.setId(source.m_nId);
    goods.setIndex(source.m_nIndex);
    goods.setIntensifyLevel(static_cast<int8_t>(source.m_nIntensifyLevel));
    goods.setQuality(static_cast<int8_t>(source.m_nQuality));
    goods.setBinding(static_cast<int8_t>(source.m_nBinding));
    goods.setDurability(source.m_nDurability);
    goods.setFullStar(static_cast<int8_t>(source.m_forging.m_nFullStar));
    goods.setMaxNewGems(static_cast<int8_t>(source.m_forging.m_nMaxNewGems));
    goods.setIntensifyCount(static_cast<int8_t>(source.m_forging.m_nIntensifyCount));
    goods.setTotem(static_cast<int8_t>(source.m_forging.m_nTotem));
    goods.setTopGem(static_cast<int8_t>(source.m_forging.m_nTopGem));
    goods.setTopLevel(static_cast<int8_t>(source.m_forging.m_nTopLevel));
    goods.setFullBorn(static_cast<int8_t>(source.m_forging.m_nFullBorn));
}

} // namespace items
} // namespace Packets
