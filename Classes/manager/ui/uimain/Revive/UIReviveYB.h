#pragma once
// The paid revival window of its special scene: one choice, revive by paying,
// and the seconds left. Its close button never shows.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIReviveYBLogic;

class UIReviveYB : public UILayoutWindow<UIReviveYB, UIReviveYBLogic>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIReviveYB)
    ~UIReviveYB() override;
    static const UILayoutMembers<UIReviveYB>& layoutMembers();
    static const UILayoutButtons<UIReviveYB>& layoutButtons();

    // The HUD's logic of the window (slot 36): a new logic (the caller's
    // reference) listening to events 143 to 145.
    static engine::Ref* createLogic();

    void setUILogic(UIBaseLogic* logic) override;
    // Stores the logic (null is ignored) and gives it this window.
    void setUIReviveYBLogic(UIReviveYBLogic* logic);
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setRemainingTime(int seconds);

    UI_BUTTON_HANDLER(ReviveYBCloseBtn)
    UI_BUTTON_HANDLER(ReviveYBConfirmBtn)

    CCSpriteButton* getCloseBtn() const { return m_pReviveYBCloseBtn.get(); }
    engine::LabelTTF* getRemainingTime() const { return m_pReviveYBRemainingTime.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pReviveYBCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pReviveYBConfirmBtn;
    engine::RefPtr<engine::LabelTTF> m_pReviveYBKillerName;
    engine::RefPtr<engine::LabelTTF> m_pReviveYBRemainingTime;
};

UI_LAYOUT_LOADER(UIReviveYB, engine::LayerLoader)
