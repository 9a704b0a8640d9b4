#pragma once
// The NPC dialog: the NPC's portrait, name and greeting, the list of its
// functions and quests, the confirm button that pages a quest's dialogue and
// the four reward slots. The logic does the work; the window binds and
// forwards.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UINPCFunctionLogic;

class UINPCFunction : public UILayoutWindow<UINPCFunction, UINPCFunctionLogic>,
                      public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/NPCFunction/UINPCFunction.ccbi";
    static constexpr int kRewardSlots = 4;

    UI_LAYOUT_CREATOR(UINPCFunction)
    static const UILayoutMembers<UINPCFunction>& layoutMembers();
    static const UILayoutButtons<UINPCFunction>& layoutButtons();

    // The list and the reward area start hidden.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Makes the logic (once) and joins it to the window.
    void initEquipStrengLogic();
    void setUINPCFunctionLogic(UINPCFunctionLogic* logic);
    // Presses the current NPC's shop row, if it has one.
    void guideOpenShop();

    UI_BUTTON_HANDLER(NPCFunctionCloseBtn)
    UI_BUTTON_HANDLER(NPCFunctionTaskConfirmBtn)
    UI_BUTTON_HANDLER(NPCuitaskcloudbtn01)

    CCSpriteButton* getCloseBtn() const { return m_pNPCFunctionCloseBtn.get(); }
    engine::Sprite* getAvatar() const { return m_pNPCFunctionAvatar.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pNPCFunctionName.get(); }
    engine::LabelTTF* getDialogLabel() const { return m_pNPCFunctionDialog.get(); }
    CustomScrollView* getScrollView() const { return m_pScrollNPCFunction1.get(); }
    CCSpriteButton* getConfirmBtn() const { return m_pNPCFunctionTaskConfirmBtn.get(); }
    UIItemAction* getRewardSlot(int i) const { return m_arrItemIcon[static_cast<std::size_t>(i)].get(); }
    engine::Node* getRewardNode() const { return m_pNPCItemNode01.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pNPCFunctionCloseBtn;
    engine::RefPtr<engine::Sprite> m_pNPCFunctionAvatar;
    engine::RefPtr<engine::LabelTTF> m_pNPCFunctionName;
    engine::RefPtr<engine::LabelTTF> m_pNPCFunctionDialog;
    engine::RefPtr<CustomScrollView> m_pScrollNPCFunction1;
    engine::RefPtr<CCSpriteButton> m_pNPCFunctionTaskConfirmBtn;
    std::array<engine::RefPtr<UIItemAction>, kRewardSlots> m_arrItemIcon;
    engine::RefPtr<engine::Node> m_pNPCItemNode01;
};
UI_LAYOUT_LOADER(UINPCFunction, engine::LayerLoader)
