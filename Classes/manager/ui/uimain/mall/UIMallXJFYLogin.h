#pragma once
// The VIP gift mall's logic: shows the VIP information (event 303) and the
// gifts of a page (event 304), and pages with the arrows between levels 1
// and 12 (the left panel's level runs from 1 to 11).
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIMallXJFY;

class UIMallXJFYLogin : public UIBaseLogic {
public:
    static constexpr int kFirstPage = 1;
    static constexpr int kLastPage = 11;

    // New, listening, auto-released.
    static UIMallXJFYLogin* create(UIMallXJFY* window);
    explicit UIMallXJFYLogin(UIMallXJFY* window) : m_pWindow(window) {}
    bool init();

    int onInformation(Events::EventInfo& info);
    int onPageGoods(Events::EventInfo& info);

    // The bar's share of the needed amount, in whole per cent; a needed
    // amount of 0 counts as reached.
    static int percentOf(int current, int needed);

    int getLevel() const { return m_nLevel; }
    int getPage() const { return m_nPage; }

    void onClickButtonCallBack_UIMallXJFYCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMallXJFYBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMallXJFYLeftarrow(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIMallXJFYRightarrow(engine::Ref* sender, engine::ControlEvent event);

private:
    void enableRecharge();
    void sendPage();

    UIMallXJFY* m_pWindow; // the window owns the logic
    int m_nLevel = 0;
    int m_nPage = 0;
};
