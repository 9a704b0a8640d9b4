#pragma once
// The guild's pending join applications: one row a player, each with a
// check toggle, and one button that answers them all, accepting the ticked
// rows and refusing the rest. The logic keeps its own copy of the list the
// server pushed; the rows are rebuilt from it on every arrival.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "data/faction/FactionDB.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

// One application: name, divine power, head picture, the tick and the
// details button. Built without an owner, it answers its own buttons.
class UIScrollFactionApplyList : public UILayoutWindow<UIScrollFactionApplyList> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollFactionApplyList.ccbi";

    UI_LAYOUT_CREATOR(UIScrollFactionApplyList)
    static const UILayoutMembers<UIScrollFactionApplyList>& layoutMembers();
    static const UILayoutButtons<UIScrollFactionApplyList>& layoutButtons();

    // The applicant's name, head picture and divine power, and the id the answer names.
    void setApplicant(const FactionApplyJoinPlayer& applicant);
    int getPlayerID() const { return m_nPlayerID; }
    bool isSelected() const { return m_bSelected; }

    engine::LabelTTF* getNameLabel() const { return m_pSFALName.get(); }
    engine::LabelTTF* getShentongLabel() const { return m_pSFALShentong.get(); }
    engine::ControlButton* getSelectBtn() const { return m_pSFALSelectBtn.get(); }

    // The tick flips the selection, its highlight showing it.
    void onClickButtonCallBack_SFALSelectBtn(engine::Ref* sender, engine::ControlEvent event);
    // Asks for the applicant's details.
    void onClickButtonCallBack_SFALPlayerIconBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    engine::RefPtr<engine::LabelTTF> m_pSFALName;
    engine::RefPtr<engine::LabelTTF> m_pSFALShentong;
    engine::RefPtr<engine::ControlButton> m_pSFALSelectBtn;
    engine::RefPtr<engine::ControlButton> m_pSFALPlayerIconBtn;
    engine::RefPtr<engine::Sprite> m_pSFALPlayerIcon;
    int m_nPlayerID = -1;
    bool m_bSelected = false;
};
UI_LAYOUT_LOADER(UIScrollFactionApplyList, engine::LayerLoader)

class UIFactionApplyListLogic;

// Window 33.
class UIFactionApplyList : public FactionRegistryWindow<UIFactionApplyList, UIFactionApplyListLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionApplyList.ccbi";

    UI_LAYOUT_CREATOR(UIFactionApplyList)
    ~UIFactionApplyList() override;
    static const UILayoutMembers<UIFactionApplyList>& layoutMembers();
    static const UILayoutButtons<UIFactionApplyList>& layoutButtons();

    CustomScrollView* getScroll() const { return m_pScrollFactionApplyList.get(); }

    UI_BUTTON_HANDLER(FactionApplyListCloseBtn)
    UI_BUTTON_HANDLER(FactionApplyListAgreeBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionApplyListCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionApplyListAgreeBtn;
    engine::RefPtr<CustomScrollView> m_pScrollFactionApplyList;
};
UI_LAYOUT_LOADER(UIFactionApplyList, engine::LayerLoader)

class UIFactionApplyListLogic : public FactionWindowLogic<UIFactionApplyList> {
public:
    static constexpr int UILOGIC_SLOT = 32;
    static constexpr int kWindowID = 33;
    static constexpr int kListEvent = 141;
    static constexpr int kCloseEvent = 142;
    // The rows the container is high at least.
    static constexpr int kMinRows = 4;
    // How validateAllApply answers each row.
    enum ENUM_VALIDATETYPE { VALIDATE_BY_SELECT = 0, VALIDATE_ALL_ALLOW = 1, VALIDATE_ALL_REFUSE = 2 };

    static UIFactionApplyListLogic* create();
    // Listens to 141 and 142; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Rebuilds the rows, then shows the window; a shown one stays shown.
    void showUI();
    // The rows from the kept list, the first at the top of a container at
    // least four rows high.
    void updateUI();
    // One answer per row of the container, in its order.
    void validateAllApply(int type);

    const FactionApplyJoinPlayerList& getList() const { return m_list; }

    void onClickButtonCallBack_FactionApplyListCloseBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionApplyListAgreeBtn(engine::Ref*, engine::ControlEvent);

private:
    FactionApplyJoinPlayerList m_list;
};
