#pragma once
// The narration window of the scripted battles: a portrait and one line per
// page of a sequence. It advances on a 3-second timer or on its button and
// tells the HUD (event 433) when the sequence is over.
#include <vector>

#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/UIMainAnalogyDialogue.h"

class UIFunctionAnimtion;

// One page: its portrait id (0 stands for the own player's figure) and text id.
struct NarrationPage {
    int portrait;
    int textId;
};
struct NarrationSequence {
    int id;
    std::vector<NarrationPage> pages;
};
// Every sequence, by id.
const std::vector<NarrationSequence>& narrationSequences();
const NarrationSequence* narrationSequence(int id);

class UIFunctionAnimtionLogic : public UIBaseLogic {
public:
    static constexpr float kPageSeconds = 3.0f;
    static constexpr int kFinishedEvent = 433;

    static UIFunctionAnimtionLogic* createUILogic(UIFunctionAnimtion* window);

    void showAnalogyAnimation(int sequenceId);
    void confirmBtn(float dt);
    void sotpConfirmBtn();
    void onClickButtonCallBack_NPCFunctionTaskConfirmBtn(engine::Ref* sender, engine::ControlEvent event);

    // The portrait id that stands for the own player's figure, by profession.
    static int ownPortrait();
    int getSequenceID() const { return m_nSequenceID; }
    int getPage() const { return m_nPage; }
    ~UIFunctionAnimtionLogic() override;

private:
    void finish();

    UIFunctionAnimtion* m_pWindow = nullptr;
    int m_nSequenceID = 0;
    int m_nPage = 0;
};

class UIFunctionAnimtion : public UILayoutWindow<UIFunctionAnimtion, UIFunctionAnimtionLogic>,
                           public engine::NodeLoaderListener,
                           public UIMainAnalogyDialogue {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/NPCFunction/UIFunctionAnimtion.ccbi";

    UI_LAYOUT_CREATOR(UIFunctionAnimtion)
    static const UILayoutMembers<UIFunctionAnimtion>& layoutMembers();
    static const UILayoutButtons<UIFunctionAnimtion>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void initLogic();
    void showAnalogyAnimation(int checkpointId) override;
    void sotpConfirmBtn() override;

    UI_BUTTON_HANDLER(NPCFunctionTaskConfirmBtn)

    engine::Scale9Sprite* getPanel() const { return m_ppanel2.get(); }
    engine::Sprite* getAvatar() const { return m_pNPCFunctionAvatar.get(); }
    engine::LabelTTF* getDialogLabel() const { return m_pNPCFunctionDialog.get(); }
    engine::ControlButton* getConfirmBtn() const { return m_pNPCFunctionTaskConfirmBtn.get(); }

private:
    engine::RefPtr<engine::Scale9Sprite> m_ppanel2;
    engine::RefPtr<engine::Sprite> m_pNPCFunctionAvatar;
    engine::RefPtr<engine::LabelTTF> m_pNPCFunctionDialog;
    engine::RefPtr<engine::ControlButton> m_pNPCFunctionTaskConfirmBtn;
};
UI_LAYOUT_LOADER(UIFunctionAnimtion, engine::LayerLoader)
