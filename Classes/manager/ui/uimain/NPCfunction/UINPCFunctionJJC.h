#pragma once
// The arena guide's dialog between the scenes of the scripted duel: the
// opponent's portrait, a name, the line of the current duel-guide step and a
// confirm button whose title follows the step.
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UINPCFunctionJJC;

// The texts of one duel-guide step.
struct DuelGuideStepTexts {
    int step;
    int dialogText;
    int buttonTitle;
};
const std::vector<DuelGuideStepTexts>& duelGuideStepTexts();

class UINPCFunctionJJCLogic : public UIBaseLogic {
public:
    static constexpr int kNameText = 100073;
    static constexpr int kOpponent = 0;
    static constexpr int kReopenEvent = 263;

    static UINPCFunctionJJCLogic* createLogic(UINPCFunctionJJC* window);

    // Fills the window for the current step and shows it.
    void show(bool flag);
    void onClickButtonCallBack_NPCFunctionTaskConfirmBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    UINPCFunctionJJC* m_pWindow = nullptr;
};

class UINPCFunctionJJC : public UILayoutWindow<UINPCFunctionJJC, UINPCFunctionJJCLogic>,
                         public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/NPCFunction/UINPCFunctionJJC.ccbi";

    UI_LAYOUT_CREATOR(UINPCFunctionJJC)
    static const UILayoutMembers<UINPCFunctionJJC>& layoutMembers();
    static const UILayoutButtons<UINPCFunctionJJC>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void initLogic();

    UI_BUTTON_HANDLER(NPCFunctionTaskConfirmBtn)

    engine::LabelTTF* getNameLabel() const { return m_pNPCFunctionName.get(); }
    engine::Sprite* getAvatar() const { return m_pNPCFunctionAvatar.get(); }
    engine::LabelTTF* getDialogLabel() const { return m_pNPCFunctionDialog.get(); }
    CustomScrollView* getScrollView() const { return m_pScrollNPCFunction2.get(); }
    CCSpriteButton* getConfirmBtn() const { return m_pNPCFunctionTaskConfirmBtn.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pNPCFunctionName;
    engine::RefPtr<engine::Sprite> m_pNPCFunctionAvatar;
    engine::RefPtr<engine::LabelTTF> m_pNPCFunctionDialog;
    engine::RefPtr<CustomScrollView> m_pScrollNPCFunction2;
    engine::RefPtr<CCSpriteButton> m_pNPCFunctionTaskConfirmBtn;
};
UI_LAYOUT_LOADER(UINPCFunctionJJC, engine::LayerLoader)
