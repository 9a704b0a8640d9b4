#pragma once
// The item unite page's logic: the pick from the bag, the unite figures the
// server answered, the unite stones added (0-9, at most those in the bag),
// and sending the unite once or in batch, one request a second after each
// answer while the picked cell still holds the picked item.
#include <string>

#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "common/Event/EventInterface.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UIBaseLogic.h"

class UIItemUnite;

class UIItemUniteLogic : public UIBaseLogic, public engine::EditBoxDelegate {
public:
    static constexpr int kStoneGoodsId = 1011;
    static constexpr int kMaxStones = 9;
    // Percentage points each stone adds.
    static constexpr int kStoneBonus = 3;
    // Goods kinds that can be united.
    static constexpr int kUniteKinds[] = {68, 69};
    static constexpr float kBatchDelay = 1.0f;
    static constexpr int kBatchConfirmText = 3229;
    static constexpr int kBatchOffTitle = 3227;
    static constexpr int kBatchOnTitle = 3228;

    // Gives the page its logic and makes the logic its edit box's delegate.
    static UIItemUniteLogic* createLogic(UIItemUnite* page);
    bool init(UIItemUnite* page);

    void onClickButtonCallBack_ItemUniteCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ItemUniteInputBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ItemUniteBatchBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ItemUniteStartBtn(engine::Ref* sender, engine::ControlEvent event);
    void editBoxReturn(engine::EditBox* editBox) override;

    void initUI();
    void show();
    void showUIItemUnite(const Packets::Message::Unite& figures);
    void heChengResult(bool result, int value);
    // The count of a goods in the bag, records flagged expired left out.
    static int getGoodNum(int goodsId);
    void refreshLuck();
    void refreshJingShiNum();
    void refreshInputLianJin();
    void judgeUnite();
    void sendUnite();
    // The batch confirmation's confirm.
    void batchHeCheng(engine::Ref* object);
    void refreshPiLiangButton();
    // Drops the registration for bag picks.
    void stopPicking();

    int getStones() const { return m_nStones; }
    bool isBatch() const { return m_bBatch; }
    int getPickedCell() const { return m_nCell; }
    int getPickedGoodsId() const { return m_nGoodsId; }

private:
    int onPickPackItem(Events::EventInfo& info);
    bool isPicking();
    void rquestProery() {}
    // A scheduled batch send: only while batch mode is on and the picked cell
    // still holds the picked item; otherwise batch mode ends.
    void sendScheduledUnite();
    void endBatch();

    UIItemUnite* m_pPage = nullptr; // the page holds this logic
    int m_nStones = 0;
    int m_nGoodsId = 0;
    int m_nCell = 0;
    int m_nOutcomes[3] = {0, 0, 0};
    bool m_bBatch = false;
    int m_nCost = 0;
    int m_nBaseRate = 0;
};
