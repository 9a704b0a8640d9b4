#pragma once
// The restorative supplies: the amounts the supply buffs report, the HUD's
// HP and MP restoration indicators and their arrival effects, and the supply
// window, which uses or buys the drugs of the chosen kind. The HUD makes the
// logic once; the window exists only while it is open.
#include <list>

#include "common/Event/EventDefine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Node;
}
class UISupply;

class UISupplyLogic : public UIBaseLogic {
public:
    // The HUD's feature-logic slot.
    static constexpr int UILOGIC_SLOT = 60;
    static constexpr int kTypeNone = -1;
    static constexpr int kTypeHp = 0;
    static constexpr int kTypeMp = 1;
    static constexpr int kStartAnimation = 170005;
    static constexpr int kLandingAnimation = 170006;
    // The NPC whose shop sells the drugs.
    static constexpr int kDrugShopNpc = 1061;

    // A new logic (not auto-released; the HUD registry owns it) listening to
    // the supply buff event.
    static UISupplyLogic* createSupplyLogic();
    UISupplyLogic();
    ~UISupplyLogic() override;

    void changeVisible(bool visible);
    void closeUI();
    void OnReset();
    int onEvent(Events::EventInfo& info);

    static int getPopularDrugIDWithType(int type);
    static int getSpecialDrugIDWithType(int type);
    static int getPopularBuffIDWithType(int type);
    static int getSpecialBuffIDWithType(int type);
    static bool judgeSupplyHP(int itemId);
    int countTotalSupply(int type) const;

    void updateSupplyUIWithType(int type);
    void updateTotalSuplly();
    void useItem(int special);
    void buyDrugWithType(int special);
    void onclickItem(engine::Ref* item);

    void runBoneAniSupplyStart(int type);
    void runBezierAni(int type);
    void bezierCallBack();

    void onClickButtonCallBack_UISupplyBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISupplyBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISupplyCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISupplyLayer01Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISupplyLayer01Btn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISupplyLayer01Btn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UISupplyLayer01Btn04(engine::Ref* sender, engine::ControlEvent event);

    UISupply* getUISupply() const { return m_pUISupply.get(); }
    int getChosenType() const { return m_nType; }
    int getTotal() const { return m_nTotal; }
    const std::list<engine::RefPtr<engine::Node>>& getFlyingEffects() const { return m_lstFlying; }

private:
    void doRegisterAndRemoveEvent();
    void chooseTab(engine::Ref* tab, int type);
    // The count of one slot (0 ordinary, 1 special) shown with its buttons.
    void showDrug(int slot, int itemId);
    void updateButtons(int slot, int count);
    // Ends a bone animation: idle again and off its parent.
    void onAnimationEnd(engine::Node* animation);
    void playAnimation(engine::Node* animation, int animationId);

    engine::RefPtr<UISupply> m_pUISupply;
    int m_nType = kTypeNone;
    engine::RefPtr<engine::IntDictionary> m_pAmounts;
    engine::RefPtr<engine::IntDictionary> m_pBuffToDrug;
    int m_nTotal = 0;
    engine::RefPtr<engine::Ref> m_pSelectedTab;
    std::list<engine::RefPtr<engine::Node>> m_lstFlying;
};
