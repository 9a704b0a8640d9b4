#pragma once
// The money exchange window beside the warehouse: the money carried and four
// fixed exchanges, each press naming one to the server. Opened by event 35
// (a toggle), closed and released by event 36; while shown it follows the
// money through event 7.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

namespace Events {
struct EventInfo;
}

class UIMoneyExchange : public UILayoutWindow<UIMoneyExchange>, public engine::NodeLoaderListener {
public:
    enum MoneyExchangeType { kMoney50W = 0, kMoney100W = 1, kMoney500W = 2, kMoney1000W = 3 };

    UI_LAYOUT_CREATOR(UIMoneyExchange)
    ~UIMoneyExchange() override;
    static const UILayoutMembers<UIMoneyExchange>& layoutMembers();
    static const UILayoutButtons<UIMoneyExchange>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Events 35, 36 and 37.
    void registerEvent();
    // Every event keeps its registration.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; shown, it shows the money.
    void showUI();
    // Hides a shown window, then always has the HUD release it. The window
    // may be gone when this returns.
    void hideUI();
    // While shown the window listens to event 7.
    void onVisibleChange();
    void updateMoney();
    // Sends the exchange of a kind; a kind outside the four sends nothing.
    void moneyExchange(int kind);

    UI_BUTTON_HANDLER(MoneyExchangeCloseBtn)
    UI_BUTTON_HANDLER(Money50WBtn)
    UI_BUTTON_HANDLER(Money100WBtn)
    UI_BUTTON_HANDLER(Money500WBtn)
    UI_BUTTON_HANDLER(Money1000WBtn)

    engine::LabelTTF* getMoneyLabel() const { return m_pMoneyExchangeNumLabel.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pMoneyExchangeNumLabel;
    engine::RefPtr<engine::Node> m_pMoney50WBtn;
    engine::RefPtr<engine::Node> m_pMoney100WBtn;
    engine::RefPtr<engine::Node> m_pMoney500WBtn;
    engine::RefPtr<engine::Node> m_pMoney1000WBtn;
    engine::RefPtr<engine::Node> m_pMoneyExchangeCloseBtn;
};
UI_LAYOUT_LOADER(UIMoneyExchange, engine::LayerLoader)
