#pragma once
// The list of stored auto-battle runs not yet claimed (at most three), one
// row each with its day, clock times, duration, zhenqi and experience, and
// claim or, without a ticket, buy.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/UIRegistryWindow.h"
#include "manager/ui/uimain/Hook/UIHookRecordLogic.h"

// One run's row; it claims its own run and asks for a ticket itself.
class UIHookRecordScrollViewList : public UILayoutWindow<UIHookRecordScrollViewList, UIHookRecordLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Hook/UIHookRecordScrollViewList.ccbi";
    UI_LAYOUT_CREATOR(UIHookRecordScrollViewList)
    static const UILayoutMembers<UIHookRecordScrollViewList>& layoutMembers();
    static const UILayoutButtons<UIHookRecordScrollViewList>& layoutButtons();

    UI_BUTTON_HANDLER(HookRecordScrollViewListGetBtn)
    UI_BUTTON_HANDLER(HookRecordScrollViewListBuyBtn)

    // The day prefix, the clock times and the duration of the run.
    void setTime(int startTime, int endTime);
    void setTimePrefix(const std::string& text);
    void setContinueTime(const std::string& text);
    void setZhenqi(int zhenqi);
    void setExp(int exp);
    // A claimed run's get button is disabled.
    void setReceiveState(bool received);
    // Without a ticket the buy button replaces the get button.
    void setBuy(bool buy);
    void setKey(const std::string& key) { m_strKey = key; }
    const std::string& getKey() const { return m_strKey; }

    engine::LabelTTF* getPrefixLabel() const { return m_pHookRecordScrollViewListTimePrefixTxt.get(); }
    engine::LabelTTF* getTimeLabel() const { return m_pHookRecordScrollViewListTimeTxt.get(); }
    engine::LabelTTF* getContinueLabel() const { return m_pHookRecordScrollViewListContinueTimeTxt.get(); }
    engine::LabelTTF* getZhenqiLabel() const { return m_pHookRecordScrollViewListZhenqiTxt.get(); }
    engine::LabelTTF* getExpLabel() const { return m_pHookRecordScrollViewListExpTxt.get(); }
    CustomSpriteButton* getGetBtn() const { return m_pHookRecordScrollViewListGetBtn.get(); }
    CustomSpriteButton* getBuyBtn() const { return m_pHookRecordScrollViewListBuyBtn.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pHookRecordScrollViewListTimePrefixTxt;
    engine::RefPtr<engine::LabelTTF> m_pHookRecordScrollViewListTimeTxt;
    engine::RefPtr<engine::LabelTTF> m_pHookRecordScrollViewListContinueTimeTxt;
    engine::RefPtr<engine::LabelTTF> m_pHookRecordScrollViewListZhenqiTxt;
    engine::RefPtr<engine::LabelTTF> m_pHookRecordScrollViewListExpTxt;
    engine::RefPtr<CustomSpriteButton> m_pHookRecordScrollViewListGetBtn;
    engine::RefPtr<CustomSpriteButton> m_pHookRecordScrollViewListBuyBtn;
    std::string m_strKey;
};
UI_LAYOUT_LOADER(UIHookRecordScrollViewList, engine::LayerLoader)

class UIHookRecord : public UIRegistryWindow<UIHookRecord, UIHookRecordLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Hook/UIHookRecord.ccbi";
    UI_LAYOUT_CREATOR(UIHookRecord)
    static const UILayoutMembers<UIHookRecord>& layoutMembers();
    static const UILayoutButtons<UIHookRecord>& layoutButtons();
    // The HUD's logic of the window (the caller's reference), listening to 203 and 204.
    static engine::Ref* createLogic();

    UI_BUTTON_HANDLER(HookRecordCloseBtn)

    // No rows, and the content back to the visible size.
    void clearHookRecord();
    // Places row `index` (from 1) below the ones before it, from the top.
    void addHookRecord(UIHookRecordScrollViewList* row, int index);
    void setItemNum(int count);

    CustomScrollView* getScrollView() const { return m_pHookRecordScrollView.get(); }
    engine::LabelTTF* getNumberLabel() const { return m_pHookRecordNumber01.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pHookRecordCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pHookRecordTxt01;
    engine::RefPtr<engine::LabelTTF> m_pHookRecordNumber01;
    engine::RefPtr<CustomScrollView> m_pHookRecordScrollView;
};
UI_LAYOUT_LOADER(UIHookRecord, engine::LayerLoader)
