#pragma once
// The rise-order chapter reward popup: the reward item, its name, the reward
// and chapter texts, the claim and close buttons. Presses go to the logic
// when one is attached.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIRiseOrderLogic;

class UIRiseOrderTips : public UILayoutWindow<UIRiseOrderTips, UIRiseOrderLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Assistant/UIRiseOrderTips.ccbi";

    UI_LAYOUT_CREATOR(UIRiseOrderTips)
    ~UIRiseOrderTips() override;
    static const UILayoutMembers<UIRiseOrderTips>& layoutMembers();
    static const UILayoutButtons<UIRiseOrderTips>& layoutButtons();

    // A null logic is ignored.
    void setUIRiseOrderLogic(UIRiseOrderLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    void detachLogic() { m_pLogic = nullptr; }

    UI_BUTTON_HANDLER(UIRiseOrderTipsCloseBtn)
    UI_BUTTON_HANDLER(UIRiseOrderTipsBtn1)

    CCSpriteButton* getClaimButton() const { return m_pClaim.get(); }
    engine::LabelTTF* getText(int index) const { return m_arrText.at(index).get(); }
    UIItemActionClick* getItem() const { return m_pItem.get(); }
    engine::LabelTTF* getItemName() const { return m_pName.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pClose;
    engine::RefPtr<CCSpriteButton> m_pClaim;
    std::array<engine::RefPtr<engine::LabelTTF>, 2> m_arrText;
    engine::RefPtr<UIItemActionClick> m_pItem;
    engine::RefPtr<engine::LabelTTF> m_pName;
};
UI_LAYOUT_LOADER(UIRiseOrderTips, engine::LayerLoader)
