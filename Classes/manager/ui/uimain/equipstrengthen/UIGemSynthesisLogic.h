#pragma once
// The gem synthesis page's controller: the gems of the bag (goods 6101-6606)
// offered eight to a popup page, the chosen stack by its bag cell, the start
// of the synthesis, and the displays of the figures and of a result.
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class BaseGoods;
class UIGemSynthesis;
class UIGemSynthesisPopup;

class UIGemSynthesisLogic : public UIBaseLogic {
public:
    static constexpr int kFirstGem = 6101;
    static constexpr int kLastGem = 6606;
    static constexpr int kPageSize = 8;

    static UIGemSynthesisLogic* createLogic(UIGemSynthesis* page);
    bool init(UIGemSynthesis* page);

    void refresh();
    void hidePop();
    void cleanUpUIGem();
    void showPop();
    void showPopPage(int page);
    // Slot k (1-8) of the popup's current page.
    void chooseGem(int k);
    void sendInquireGem(BaseGoods* record);
    void sendStartGemSynthesis(int cell);
    void showGemSynthesis(const Packets::Message::GemSynthesis& figures);
    void gemSynthesis(int result, int goods1, int count1, int goods2, int count2, int goods3, int count3,
                      int cell);

    void onClickButtonCallBack_GemSynthesisCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_GemSynthesisInputBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_GemSynthesisStartBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_GemSynthesisPopupCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_GemSynthesisLeftBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_GemSynthesisRightBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::Array* getGems() const { return m_pGems.get(); }
    int getPopupPage() const { return m_nPage; }
    int getChosenCell() const { return m_nCell; }

private:
    int gemCount() const;
    BaseGoods* gem(int i) const;

    UIGemSynthesis* m_pPage = nullptr; // the page holds this controller
    UIGemSynthesisPopup* m_pPopup = nullptr;
    engine::RefPtr<engine::Array> m_pGems;
    int m_nPage = 0;
    int m_nCell = 0;
};
