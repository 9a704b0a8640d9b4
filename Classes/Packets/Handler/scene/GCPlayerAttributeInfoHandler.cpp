/*
 * Shows the attribute sheet of another player. The handler first makes sure of a running scene and
 * a HUD, then builds a new OtherNetData record, has fill copy the message into it, hands it to the
 * HUD and raises an event. Worn pieces become BodyGoods objects kept in the record's dictionary
 * under their cell index. Nothing is built when the scene or the HUD is absent.
 */
#include "Packets/Handler/scene/GCPlayerAttributeInfoHandler.h"

#include <algorithm>
#include <iterator>

#include "Packets/scene/TOC/GCPlayerAttributeInfo.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"
#include "data/other/OtherNetData.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace Packets {

namespace {

constexpr int kOtherAttributeShown = 222;
// The cell of the extra worn piece.
constexpr int16_t kExtraCell = 15;

BodyGoods* wornGoods(const CharacterGoods& item) {
    BodyGoods* goods = BodyGoods::createGoods();
    goods->setId(item.m_nItemID);
    goods->setIndex(item.m_nIndex);
    // The position in m_nBytes decides the meaning, so these ten lines must follow the message's
    // byte order. Each byte is narrowed to a signed 8-bit value: -128 to 127 pass unchanged, while
    // 200 would become -56.
    goods->setIntensifyLevel(static_cast<int8_t>(item.m_nBytes[0]));
    goods->setQuality(static_cast<int8_t>(item.m_nBytes[1]));
    goods->setBinding(static_cast<int8_t>(item.m_nBytes[2]));
    goods->setFullStar(static_cast<int8_t>(item.m_nBytes[3]));
    goods->setMaxNewGems(static_cast<int8_t>(item.m_nBytes[4]));
    goods->setIntensifyCount(static_cast<int8_t>(item.m_nBytes[5]));
    goods->setTotem(static_cast<int8_t>(item.m_nBytes[6]));
    goods->setTopGem(static_cast<int8_t>(item.m_nBytes[7]));
    goods->setTopLevel(static_cast<int8_t>(item.m_nBytes[8]));
    goods->setFullBorn(static_cast<int8_t>(item.m_nBytes[9]));
    return goods;
}

// The message's values into the view record, in wire order.
void fill(OtherNetData& record, const GCPlayerAttributeInfo& view) {
    record.m_nRoleID = view.m_nRoleID;
    record.m_strName = view.m_strName;
    record.m_nLevel = view.m_nLevel;
    record.m_nShenTong = view.m_nShenTong;
    record.m_nJob = view.m_nJob;
    // The numbers on the two sides do not line up: m_nValue6 goes to m_nSheetValue2, and
    // m_nSheetValue1 is filled further down from the spouse value. Match the fields by these
    // assignments and not by their digits.
    record.m_nSheetValue2 = view.m_nValue6;
    record.m_nSheetValue3 = view.m_nValue7;
    record.m_strFactionName = view.m_strFactionName;
    record.m_nSheetValue4 = view.m_nValue9;
    record.m_strSheetText1 = view.m_strText1;
    record.m_strSheetText2 = view.m_strText2;
    record.m_nRealmID = view.m_nRealmID;
    record.m_nSheetValue5 = view.m_nValue13;
    record.m_dSheetValue1 = view.m_dValue1;
    record.m_dSheetValue2 = view.m_dValue2;
    // The length comes from the message's array alone, so the record's array must be at least as
    // long. The same holds for the two other copies.
    std::copy(std::begin(view.m_nAttr), std::end(view.m_nAttr), record.m_nAttr);
    std::copy(std::begin(view.m_nAttrShort), std::end(view.m_nAttrShort), record.m_nAttrShort);
    record.m_nSheetValue6 = view.m_nValue14;
    for (const CharacterGoods& item : view.m_goods)
        record.m_dicEquip->setObject(wornGoods(item), item.m_nIndex);
    record.m_bOnHorse = view.m_nHorseFlag;
    record.m_nHorseModelID = view.m_nHorseModelID;
    record.m_nSpouseID = view.m_nSpouseID;
    record.m_strSpouseName = view.m_strSpouseName;
    record.m_nSheetValue1 = view.m_nSpouseValue;
    std::copy(std::begin(view.m_nFlags), std::end(view.m_nFlags), record.m_nSheetBytes);
    record.m_nSheetValue7 = view.m_nValue15;
    record.m_nSheetValue8 = view.m_nValue16;
    record.m_nSheetValue9 = view.m_nValue17;
    record.m_nSheetValue10 = view.m_nValue18;
    record.m_nExtraEquipCount = view.m_nExtraCount;
    record.m_nExtraEquipID = view.m_nExtraItemID;
    // The count and ID are recorded in any case, but a piece is made only for a count above 0. It
    // gets just an ID and a cell, as the message brings no further bytes for it.
    if (view.m_nExtraCount > 0) {
        BodyGoods* goods = BodyGoods::createGoods();
        goods->setId(view.m_nExtraItemID);
        goods->setIndex(kExtraCell);
        // Stored after the worn pieces and under the fixed key 15, so cell 15 belongs to this
        // piece whenever it is present.
        record.m_dicEquip->setObject(goods, kExtraCell);
    }
}

} // namespace

int GCPlayerAttributeInfoHandler::ExecuteHandler(GCPlayerAttributeInfo* packet) {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        if (!scene)
            return 0;
        UIMain_0316* hud = UIMain_0316::getExistingInstance();
        UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr;
        // A missing HUD is reported, unlike a missing scene above, yet both answer 0.
        if (!logic) {
            MyAssert(GCPlayerAttributeInfo::SOURCE_PATH, __LINE__, "ExecuteHandler", "pUIMain", "");
            return 0;
        }
        OtherNetData* record = OtherNetData::createOtherNetData();
        if (!record)
            return 0;
        fill(*record, *packet);
        // The record must be filled before this call, and the event follows it, so listeners run
        // once the HUD has received the new sheet.
        logic->updataOtherAttribute(record);
        Events::EventInterface::ExecuteCallbackEvent(kOtherAttributeShown);
    } catch (...) {
        MyAssert(GCPlayerAttributeInfo::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
