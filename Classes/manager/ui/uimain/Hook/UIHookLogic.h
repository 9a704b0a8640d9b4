#pragma once
// The auto-battle controller shared by the start window and the end-of-run
// report: made once by the report, it builds the start window under the HUD
// layer, opens it on 251 with one charm and the option off, keeps the typed
// count within the bag's charms, sends the start on confirm, and writes the
// report on 252.
#include <cstdint>

#include "common/Event/EventDefine.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UIBaseLogic.h"

class UIHookEnd;
class UIHookStart;
class UIScrollHookEnd;
class UIScrollHookEnd02;

class UIHookLogic : public UIBaseLogic, public engine::EditBoxDelegate {
public:
    // The charm spent on a run, and the other item the start window shows.
    static constexpr int kCharm = 900006;
    static constexpr int kSecondItem = 900002;
    // The start message carries the count in one byte.
    static constexpr int kMostCharmsSent = 255;

    // A new logic (auto-released) for the report, or null when init fails.
    static UIHookLogic* createLogic(UIHookEnd* view);
    ~UIHookLogic() override;
    bool init(UIHookEnd* view);
    void registerEvent();
    int onEvent(Events::EventInfo& info);

    void showHookStart();
    void refreshUIHookStartChoseButton();
    void refreshGuaJiFu();
    // The report of the last summary.
    void showHookEnd2();
    // Hides the start window and sends the start.
    void liXianGuaJi(engine::Ref* object);

    void editBoxReturn(engine::EditBox* editBox) override;

    void onClickButtonCallBack_UIHookStartChoseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIHookStarkBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIHookStarkCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIHookStartIBuyBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIHookStartIBuyBtn02(engine::Ref* sender, engine::ControlEvent event);

    UIHookStart* getStartView() const { return m_pStart.get(); }
    UIScrollHookEnd* getReportCell() const { return m_pReportCell; }
    int getGuaJiFuCount() const { return m_nGuaJiFuCount; }
    bool getChoseFlag() const { return m_bChoseFlag != 0; }

private:
    UIHookLogic() = default;
    // The count as typed, kept between 1 and the bag's charms (0 with none).
    void applyTypedCount();

    UIHookEnd* m_pView = nullptr;
    UIScrollHookEnd* m_pReportCell = nullptr;
    UIScrollHookEnd02* m_pSecondCell = nullptr;
    engine::RefPtr<UIHookStart> m_pStart;
    uint8_t m_bChoseFlag = 0;
    int m_nGuaJiFuCount = 1;
};
