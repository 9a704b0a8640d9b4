#pragma once
// The demon black market's logic (a slot of the HUD's logic registry): it
// asks for the market data on event 415 and opens, fills and refreshes the
// window on each market update (event 416); a trade asks for confirmation
// first, and the traded row (or every row after a tier change) plays the
// exchange effect.
#include <string>
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class LabelTTF;
class Node;
class ProgressTimer;
class Scale9Sprite;
} // namespace engine

class DemonBlackMarketData;
class UIGameplayYdhs;

class UIDemonBlackMarketLogic : public UIBaseLogic {
public:
    static constexpr int kOpenEvent = 415;
    static constexpr int kUpdateEvent = 416;

    // A new logic as the registry's reference, its listeners registered.
    static engine::Ref* createLogic();
    bool init();
    virtual void OnReset();

    void registerEvent();
    int onEvent(Events::EventInfo& info);

    void onVisible(bool show);
    void updateUI();
    void runExchangeEffect();
    void exchangeEffectOver();
    // The bag's count of the goods, expired goods left out.
    int getGoodNum(int goodsId);

    void onClickButtonCallBack_UIGameplayYdhsItem01Btn01(engine::Ref* sender, engine::ControlEvent event);
    // The confirmation's action: trades the row of the button.
    void exchange(engine::Ref* button);
    void onClickButtonCallBack_UIGameplayYdhsRefreshBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIGameplayYdhsCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    // The text with its "%s" markers replaced one after another by the
    // parts; markers beyond the parts stay as they are.
    static std::string fillMarkers(const std::string& text, const std::vector<std::string>& parts);

    UIGameplayYdhs* getWindow() const { return m_pUIGameplayYdhs; }
    engine::ProgressTimer* getTierBar() const { return m_pTierBar; }
    int getPressedTag() const { return m_nPressedTag; }

private:
    UIGameplayYdhs* m_pUIGameplayYdhs = nullptr;
    int m_nTier = 0;
    int m_nShownTier = 0;
    int m_nProgress = 0;
    int m_nItemCount = 0;
    int m_nShownItemCount = 0;
    int m_nPressedTag = -1;
    bool m_bFilled = false;
    std::vector<engine::Scale9Sprite*> m_vecRowHolders;
    std::vector<engine::LabelTTF*> m_vecOverTxts;
    engine::ProgressTimer* m_pTierBar = nullptr;
};
