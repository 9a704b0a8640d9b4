#pragma once
// The guild secret realm's opening time: three choices, the server's current
// one highlighted once it answers, and the confirm that sends the choice.
#include <array>
#include <vector>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionMijingSetTimeLogic;

// The three opening times, one per select button; none while unknown.
enum ENUM_FACTIONMIJING_TIME {
    FACTIONMIJING_TIME_NONE = -1,
    FACTIONMIJING_TIME_0 = 0,
    FACTIONMIJING_TIME_1 = 1,
    FACTIONMIJING_TIME_2 = 2,
};

class UIFactionMijingSetTime
    : public FactionRegistryWindow<UIFactionMijingSetTime, UIFactionMijingSetTimeLogic>,
      public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionMijingSetTime.ccbi";
    UI_LAYOUT_CREATOR(UIFactionMijingSetTime)
    ~UIFactionMijingSetTime() override;
    static const UILayoutMembers<UIFactionMijingSetTime>& layoutMembers();
    static const UILayoutButtons<UIFactionMijingSetTime>& layoutButtons();
    // Keeps the select buttons in their order.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Highlights the select button of the index only; 3 or more highlights none.
    void setSelectTime(int index);
    CCSpriteButton* getSelectBtn(int i) const { return m_arrSelectBtn.at(i).get(); }

    UI_BUTTON_HANDLER(FactionMijingSetTimeConfirmBtn)
    UI_BUTTON_HANDLER(FactionMijingSetTimeCancelBtn)
    UI_BUTTON_HANDLER(FactionMijingSetTimeSelectBtn1)
    UI_BUTTON_HANDLER(FactionMijingSetTimeSelectBtn2)
    UI_BUTTON_HANDLER(FactionMijingSetTimeSelectBtn3)
    UI_BUTTON_HANDLER(FactionMijingSetTimeCloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionMijingSetTimeConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMijingSetTimeCancelBtn;
    std::array<engine::RefPtr<CCSpriteButton>, 3> m_arrSelectBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMijingSetTimeCloseBtn;
    std::vector<CCSpriteButton*> m_vecSelectBtn;
};
UI_LAYOUT_LOADER(UIFactionMijingSetTime, engine::LayerLoader)

class UIFactionMijingSetTimeLogic : public FactionWindowLogic<UIFactionMijingSetTime> {
public:
    static constexpr int UILOGIC_SLOT = 27;
    static constexpr int kWindowID = 28;
    static constexpr int kOpenEvent = 130;
    static constexpr int kCloseEvent = 131;
    static constexpr int kContentEvent = 132;
    static UIFactionMijingSetTimeLogic* create();
    // Listens to 130, 131 and 132; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the popup; once shown, asks the server for the current time.
    void showUI();
    void hideUI();
    void updateUI() {}
    void setTimeType(int timeType);
    int getTimeType() const { return m_eTimeType; }

    void onClickButtonCallBack_FactionMijingSetTimeConfirmBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionMijingSetTimeCancelBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
    void onClickButtonCallBack_FactionMijingSetTimeSelectBtn1(engine::Ref*, engine::ControlEvent) {
        setTimeType(FACTIONMIJING_TIME_0);
    }
    void onClickButtonCallBack_FactionMijingSetTimeSelectBtn2(engine::Ref*, engine::ControlEvent) {
        setTimeType(FACTIONMIJING_TIME_1);
    }
    void onClickButtonCallBack_FactionMijingSetTimeSelectBtn3(engine::Ref*, engine::ControlEvent) {
        setTimeType(FACTIONMIJING_TIME_2);
    }
    void onClickButtonCallBack_FactionMijingSetTimeCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }

private:
    int m_eTimeType = FACTIONMIJING_TIME_NONE;
};
