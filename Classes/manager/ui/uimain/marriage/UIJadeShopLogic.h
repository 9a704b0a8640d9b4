#pragma once
// The couples jade shop's controller: builds the window, fills it from the
// marriage shop answer, asks for confirmation before a purchase and shows
// the details of the items and skills on offer. The HUD keeps it.
#include <vector>

#include "Packets/Marriage/MarriageReplies.h"
#include "common/Event/EventDefine.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UICouplesJadeShop;

class UIJadeShopLogic : public UIBaseLogic {
public:
    using Row = Packets::GCMarriageParShopResp::Item;
    static constexpr int kBuyText = 100165;      // priced in currency 0
    static constexpr int kOtherBuyText = 100166; // any other currency

    // New, initialised (the window built), auto-released; the HUD keeps it.
    static UIJadeShopLogic* createUIJadeShopLogic();
    ~UIJadeShopLogic() override;
    bool init();
    // Fills and shows the window (a null message changes nothing).
    void initJadeShop(const Packets::GCMarriageParShopResp* message);
    // Hides, detaches and forgets the window.
    void releaseUI();

    void onClickCallBack_UIJadeButton(engine::Ref* offer);
    void agreeBuyJade(engine::Ref* jadeID);
    void refuseBuyJade(engine::Ref* value);
    void onClickCallBack_UIItemAction_Jade(engine::Ref* itemID);
    void onClickCallBack_UIItemAction_LR(engine::Ref* itemID);
    void onClickCallBack_UIItemAction_Skill(engine::Ref* skillID);
    int onEvent(Events::EventInfo& info);
    void onClickButtonCallBack_UICouplesJadeShopCloseButton(engine::Ref* sender, engine::ControlEvent event);

    UICouplesJadeShop* getWindow() const { return m_pWindow.get(); }
    const std::vector<Row>& getRows() const { return m_vecRows; }

private:
    void lookUpItem(engine::Ref* itemID);
    // Registers for the answer unless a registration of the same kind is pending.
    void listen(int event, int position);

    engine::RefPtr<UICouplesJadeShop> m_pWindow;
    int m_nItemID = 0;
    std::vector<Row> m_vecRows;
};
