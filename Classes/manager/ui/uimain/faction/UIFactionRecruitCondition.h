#pragma once
// The guild's recruitment conditions: whether it recruits, a minimum level
// for applicants, and whether applications are accepted at once. The dialog
// asks the server for them when it opens and sends them on confirm.
#include <array>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionRecruitConditionLogic;

class UIFactionRecruitCondition
    : public FactionRegistryWindow<UIFactionRecruitCondition, UIFactionRecruitConditionLogic>,
      public engine::NodeLoaderListener,
      public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionRecruitCondition.ccbi";
    // Open recruiting, level limit, automatic recruiting.
    static constexpr int kSwitches = 3;

    UI_LAYOUT_CREATOR(UIFactionRecruitCondition)
    ~UIFactionRecruitCondition() override;
    static const UILayoutMembers<UIFactionRecruitCondition>& layoutMembers();
    static const UILayoutButtons<UIFactionRecruitCondition>& layoutButtons();

    // The window becomes the level box's delegate; confirm waits for the conditions.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void editBoxReturn(engine::EditBox* editBox) override;
    // The level box's current text counts as returned.
    void applyTypedLevel();

    // A switch is on while its button is highlighted.
    void setSwitch(int i, bool on);
    void setLevel(int level);
    void setConfirmEnabled(bool enabled);

    CCSpriteButton* getSwitch(int i) const { return m_arrSwitch.at(i).get(); }
    CCSpriteButton* getConfirmBtn() const { return m_pFactionRecruitConditionConfirmBtn.get(); }
    CustomEditBox* getLevelBox() const { return m_pFactionRecruitConditionBtn4.get(); }

    UI_BUTTON_HANDLER(FactionRecruitConditionCloseBtn)
    UI_BUTTON_HANDLER(FactionRecruitConditionConfirmBtn)
    UI_BUTTON_HANDLER(FactionRecruitConditionCancelBtn)
    UI_BUTTON_HANDLER(FactionRecruitConditionBtn1)
    UI_BUTTON_HANDLER(FactionRecruitConditionBtn2)
    UI_BUTTON_HANDLER(FactionRecruitConditionBtn3)

private:
    engine::RefPtr<CCSpriteButton> m_pUIFactionRecruitConditionCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionRecruitConditionConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionRecruitConditionCancelBtn;
    std::array<engine::RefPtr<CCSpriteButton>, kSwitches> m_arrSwitch;
    engine::RefPtr<CustomEditBox> m_pFactionRecruitConditionBtn4;
};
UI_LAYOUT_LOADER(UIFactionRecruitCondition, engine::LayerLoader)

class UIFactionRecruitConditionLogic : public FactionWindowLogic<UIFactionRecruitCondition> {
public:
    static constexpr int UILOGIC_SLOT = 5;
    static constexpr int kWindowID = 5;
    static constexpr int kOpenEvent = 63;
    static constexpr int kCloseEvent = 64;
    static constexpr int kContentEvent = 65;
    static constexpr int kLevelMin = 20;
    static constexpr int kLevelMax = 999;
    static constexpr int kJobs = 4;

    static UIFactionRecruitConditionLogic* create();
    // Listens to 63, 64 and 65; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the dialog; once shown, asks the server for the conditions.
    void showUI();
    // Closes and sets every field back to its default.
    void hideUI();
    // The server's conditions (event 65); nothing without them.
    void setContent(const Events::EVENTPARAM* param);
    // Normalises the fields in order, then shows them.
    void updateUI();
    // The typed level: leading blanks, a sign and digits; 0 without digits.
    void editBoxReturn(const std::string& text);
    // Every job may apply: "1,2,3,4".
    void setJob();

    bool isRecruitOpen() const { return m_bRecruitOpen; }
    bool isLevelLimit() const { return m_bLevelLimit; }
    int getLevel() const { return m_nLevel; }
    bool isAutoRecruit() const { return m_bAutoRecruit; }
    const std::string& getJob() const { return m_strJob; }
    bool hasConditions() const { return m_bHasConditions; }

    void onClickButtonCallBack_FactionRecruitConditionCloseBtn(engine::Ref*, engine::ControlEvent) {
        hideUI();
    }
    void onClickButtonCallBack_FactionRecruitConditionConfirmBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionRecruitConditionCancelBtn(engine::Ref*, engine::ControlEvent) {
        hideUI();
    }
    void onClickButtonCallBack_FactionRecruitConditionBtn1(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionRecruitConditionBtn2(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionRecruitConditionBtn3(engine::Ref*, engine::ControlEvent);

private:
    void resetAttr();

    bool m_bRecruitOpen = false;
    bool m_bLevelLimit = false;
    int m_nLevel = 0;
    bool m_bAutoRecruit = false;
    std::string m_strJob;
    // Confirm sends only what the server's conditions filled in: before
    // them it would overwrite the guild's conditions with the defaults.
    bool m_bHasConditions = false;
};
