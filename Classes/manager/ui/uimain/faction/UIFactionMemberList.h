#pragma once
// The guild member list window: its table of member rows, the close button
// and the add-member button. It is the table's data source and delegate and
// hands every question and touch to the HUD's member list logic.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionTableForwarding.h"

class UIFactionMemberListLogic;

class UIFactionMemberList : public UILayoutWindow<UIFactionMemberList, UIFactionMemberListLogic>,
                            public engine::NodeLoaderListener,
                            public FactionTableForwarding {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionMemberList.ccbi";

    UI_LAYOUT_CREATOR(UIFactionMemberList)
    ~UIFactionMemberList() override;
    static const UILayoutMembers<UIFactionMemberList>& layoutMembers();
    static const UILayoutButtons<UIFactionMemberList>& layoutButtons();

    // The HUD's logic of the window: a new UIFactionMemberListLogic (the caller's reference).
    static engine::Ref* createLogic();
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() {
        m_pLogic = nullptr;
        stopTableForwarding();
    }

    // The table asks this window, top row first.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Rebuilds every row (full) or the rows marked for reload.
    void updateView(bool fullReload);
    // Add member only for the master of the own guild.
    void setButtonState(bool ownFaction, int post);

    UI_BUTTON_HANDLER(FactionMemberListCloseBtn)
    UI_BUTTON_HANDLER(FactionMemberListAddMemberBtn)

    CustomTableView* getTable() const { return m_pScrollFactionMemberList.get(); }
    CCSpriteButton* getAddMemberBtn() const { return m_pFactionMemberListAddMemberBtn.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pFactionMemberListCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMemberListAddMemberBtn;
    engine::RefPtr<CustomTableView> m_pScrollFactionMemberList;
};
UI_LAYOUT_LOADER(UIFactionMemberList, engine::LayerLoader)
