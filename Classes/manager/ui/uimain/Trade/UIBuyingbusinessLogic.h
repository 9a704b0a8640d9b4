#pragma once
// The trade controller: sends the trade requests and draws the trade window
// from the server's reports. Every change of an offer is asked for first and
// drawn only when the server reports it back; reports are matched to a side
// by the player id they name.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "data/TradeData.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIBuyingbusiness;

class UIBuyingbusinessLogic : public UIBaseLogic {
public:
    // Auto-released; null when init fails.
    static UIBuyingbusinessLogic* create(UIBuyingbusiness* window);
    ~UIBuyingbusinessLogic() override;
    virtual bool init(UIBuyingbusiness* window);
    virtual void onEnter() {}
    virtual void onExit() {}

    // Starts a trade on the client: listens to the trade events, opens the
    // bag, empties the own offer and resets the window.
    void openLayer(int partnerId, const std::string& partnerName);
    // Ends a trade on the client without a message: stops listening to the
    // trade events and raises 5 (the bag closes) and 174 (the busy mark hides).
    void CancelCallBack();
    // The listener of the events 245 to 248 and 211.
    int CallBackHandler(Events::EventInfo& info);

    // Offers the bag item at the cell in the first free own slot.
    void setSelectItem(int cell);
    // Takes the item of own slot n (1 to 5) back out.
    void cancelSelectItem(int slot);
    // Shows the partner's item of slot n (1 to 5).
    void lookUpEquip(int slot);

    void onClickButtonCallBack_UIclosebtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_mygoods1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_mygoods2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_mygoods3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_mygoods4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_mygoods5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Playergoods1(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Playergoods2(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Playergoods3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Playergoods4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_Playergoods5(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UItextbox3(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UItextbox4(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_suodingbtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_jiaoyibtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIBuyingbusinessMask1(engine::Ref* sender, engine::ControlEvent event);

    UIBuyingbusiness* getWindow() const { return m_pWindow; }
    int getPartnerID() const { return m_nPartnerID; }
    // Trade slot to a record of the own offer (goods-model id, bag cell).
    engine::IntDictionary* getOwnGoods() const { return m_pOwnGoods.get(); }
    const std::vector<CTradeGoodsList::CTradeGoods>& getPartnerGoods() const { return m_vecPartnerGoods; }

    // The amount a money box holds, read as every amount box reads
    // (decimal::amount): a non-number or a negative counts as 0.
    static int typedAmount(const std::string& text);

private:
    enum class Side { Own, Partner, Other };
    Side sideOf(int playerId) const;
    void onGoodsChanged(int playerId, const CTradeGoodsList* goods);
    void onMoneyChanged(int playerId, int copper, int yuanbao);
    void onStateChanged(int state, int playerId);
    void onResult();
    void lockTrade();
    void finishTrade();

    // The window owns the controller, so it is not retained here.
    UIBuyingbusiness* m_pWindow = nullptr;
    int32_t m_nPartnerID = 0;
    engine::RefPtr<engine::IntDictionary> m_pOwnGoods;
    uint8_t m_nPartnerGoodsCount = 0;
    std::vector<CTradeGoodsList::CTradeGoods> m_vecPartnerGoods;
};
