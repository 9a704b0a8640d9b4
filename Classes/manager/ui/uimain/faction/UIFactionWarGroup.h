#pragma once
// The draw of the city war: the group list of the group stages (one row per
// group, up to four guilds side by side with versus marks between them, the
// guilds that went through highlighted) and the bracket of the last two
// stages (two groups of two, the two group winners and the champion).
#include <array>
#include <cstdint>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "data/faction/FactionDB.h"
#include "engine/base/Colour.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"
#include "manager/ui/uimain/faction/FactionTableForwarding.h"

class UIFactionWarGroupLogic;
class UIFactionWarGroup01Logic;

namespace faction_ui {
// The highlight of a guild that went through.
const engine::Colour3B kWarWinColor(255, 127, 0);
// The stage start time, whole seconds, in local time.
std::string warBeginTimeText(int64_t seconds);
// Seconds cut toward zero; a time that is no number or out of range is 0.
int64_t wholeSeconds(double seconds);
} // namespace faction_ui

// What a group row does with its nodes: four guild names, three versus marks
// between them and the win mark of a lone guild.
class UIScrollFactionWarGroupDelegate : public UILayoutWindow<UIScrollFactionWarGroupDelegate>,
                                        public engine::NodeLoaderListener {
public:
    static constexpr int kFactionNum = 4;
    static constexpr int kVSFlagNum = 3;
    static const UILayoutMembers<UIScrollFactionWarGroupDelegate>& layoutMembers();
    static const UILayoutButtons<UIScrollFactionWarGroupDelegate>& layoutButtons();
    // The first name's colour becomes the normal colour.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    int getFactionNum() const { return kFactionNum; }
    int getFactionNameVisibleNum() const;
    int getFactionVSFlagVisibleNum() const;
    // Shows or hides slot's name; a winner in the highlight colour.
    void setFactionName(int slot, bool visible, const std::string& name, bool win);
    // Mark n (from 1) stands between names n - 1 and n.
    void setFactionVSFlag(int mark, bool visible);
    // Places the visible names and marks by how many are visible; the win
    // mark shows exactly for one name.
    void updatePositionAndFlag();

    engine::LabelTTF* getName(int slot) const;
    engine::LabelTTF* getVSFlag(int index) const;
    engine::LabelTTF* getWinFlag() const { return m_pWinFlag.get(); }
    const engine::Colour3B& getNormalColor() const { return m_normalColor; }

private:
    std::array<engine::RefPtr<engine::LabelTTF>, kFactionNum> m_vecName;
    std::array<engine::RefPtr<engine::LabelTTF>, kVSFlagNum> m_vecVSFlag;
    engine::RefPtr<engine::LabelTTF> m_pWinFlag;
    engine::Colour3B m_normalColor = engine::Colour3B(255, 255, 255);
};

// The group row's layout (table-cell id 1).
class UIScrollFactionWarGroup03 : public UIScrollFactionWarGroupDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollFactionWarGroup03.ccbi";
    UI_LAYOUT_CREATOR(UIScrollFactionWarGroup03)
};
UI_LAYOUT_LOADER(UIScrollFactionWarGroup03, engine::LayerLoader)

using UIScrollFactionWarGroupTableViewCell = CustomTableViewCell_T<UIScrollFactionWarGroupDelegate*>;

// Window 26.
class UIFactionWarGroup : public FactionRegistryWindow<UIFactionWarGroup, UIFactionWarGroupLogic>,
                          public engine::NodeLoaderListener,
                          public FactionTableForwarding {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionWarGroup.ccbi";
    UI_LAYOUT_CREATOR(UIFactionWarGroup)
    ~UIFactionWarGroup() override;
    static const UILayoutMembers<UIFactionWarGroup>& layoutMembers();
    static const UILayoutButtons<UIFactionWarGroup>& layoutButtons();
    // The table asks this window, top row first.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setUILogic(UIBaseLogic* logic) override;
    void detachLogic() {
        FactionRegistryWindow::detachLogic();
        stopTableForwarding();
    }

    // Title 1 for stage 16, title 2 for stage 4.
    void setGroupType(int kind);
    void setBeginTime(int64_t seconds);
    // Drops every cell and asks the table again.
    void updateView(bool fullReload);

    CustomTableView* getTable() const { return m_pFactionWarGroupList.get(); }
    engine::Sprite* getTitle(int index) const { return index == 0 ? m_pTitle1.get() : m_pTitle2.get(); }
    engine::LabelTTF* getBeginTime() const { return m_pFactionWarGroupBeginTime.get(); }

    UI_BUTTON_HANDLER(FactionWarGroupCloseBtn)

private:
    engine::RefPtr<engine::Sprite> m_pTitle1;
    engine::RefPtr<engine::Sprite> m_pTitle2;
    engine::RefPtr<CCSpriteButton> m_pFactionWarGroupCloseBtn;
    engine::RefPtr<CustomTableView> m_pFactionWarGroupList;
    engine::RefPtr<engine::LabelTTF> m_pFactionWarGroupBeginTime;
};
UI_LAYOUT_LOADER(UIFactionWarGroup, engine::LayerLoader)

class UIFactionWarGroupLogic : public FactionWindowLogic<UIFactionWarGroup>,
                               public engine::TableViewDataSource,
                               public engine::TableViewDelegate {
public:
    static constexpr int UILOGIC_SLOT = 25;
    static constexpr int kWindowID = 26;
    static constexpr int kOpenEvent = 118;
    static constexpr int kCloseEvent = 119;
    static UIFactionWarGroupLogic* create();
    // Listens to 118 and 119; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, fills it. A null list fills nothing.
    void showUI(int64_t beginTime, int kind, const FactionWarGroupList* list);
    // Keeps the kind and its own copy of the list and shows them.
    void setContent(int64_t beginTime, int kind, const FactionWarGroupList* list);
    void hideUI();
    void resetAttr();
    void updateUI() {}
    // The group a row shows, null past the groups held.
    const FactionWarGroup* getFactionWarGroupByCellIdx(unsigned int index) const;
    int getGroupType() const { return m_nGroupType; }
    const FactionWarGroupList& getList() const { return m_list; }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, unsigned int idx) override;
    unsigned int numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void tableCellTouched(engine::TableView*, engine::TableViewCell*) override {}

    void onClickButtonCallBack_FactionWarGroupCloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }

private:
    int m_nGroupType = 0;
    FactionWarGroupList m_list;
};

// One guild slot of the bracket: its name (3417's text when empty) and its
// background, darker for a winner.
class UIScrollFactionWarGroup01Item : public UILayoutWindow<UIScrollFactionWarGroup01Item>,
                                      public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIScrollFactionWarGroup01Item.ccbi";
    static constexpr int kEmptyText = 3417;
    UI_LAYOUT_CREATOR(UIScrollFactionWarGroup01Item)
    static const UILayoutMembers<UIScrollFactionWarGroup01Item>& layoutMembers();
    static const UILayoutButtons<UIScrollFactionWarGroup01Item>& layoutButtons();
    // The text's colour becomes the normal colour.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setFactionName(const std::string& name, bool win);
    const std::string& getFactionName() const { return m_strFactionName; }
    // RGB 0, 0, 0 for a winner, else 166, 166, 166.
    void setBackImageState(bool win);

    engine::LabelTTF* getText() const { return m_pSFWG01ItemText.get(); }
    engine::Scale9Sprite* getBackImage() const { return m_pSFWG01ItemBackImage.get(); }
    const engine::Colour3B& getNormalColor() const { return m_normalColor; }

private:
    engine::RefPtr<engine::Scale9Sprite> m_pSFWG01ItemBackImage;
    engine::RefPtr<engine::LabelTTF> m_pSFWG01ItemText;
    engine::Colour3B m_normalColor = engine::Colour3B(255, 255, 255);
    std::string m_strFactionName;
};
UI_LAYOUT_LOADER(UIScrollFactionWarGroup01Item, engine::LayerLoader)

// Window 27.
class UIFactionWarGroup01 : public FactionRegistryWindow<UIFactionWarGroup01, UIFactionWarGroup01Logic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionWarGroup01.ccbi";
    static constexpr int kRows = 2;
    static constexpr int kColumns = 2;
    UI_LAYOUT_CREATOR(UIFactionWarGroup01)
    ~UIFactionWarGroup01() override;
    static const UILayoutMembers<UIFactionWarGroup01>& layoutMembers();
    static const UILayoutButtons<UIFactionWarGroup01>& layoutButtons();

    // Title 01 for stage 2, title 02 for stage 1.
    void setGroupType(int kind);
    void setBeginTime(int64_t seconds);
    int getFaction4GroupNum() const { return kRows; }
    int getFaction4GroupMemberNum(int row) const { return row >= 0 && row < kRows ? kColumns : 0; }
    int getFaction1GroupMemberNum() const { return kRows; }
    // Each sets the slot's name and background and shows its win line exactly for a winner.
    void setFaction4GroupMemberName(int row, int column, const std::string& name, bool win);
    void setFaction1GroupMemberName(int index, const std::string& name, bool win);
    std::string getFaction1GroupMemberName(int index) const;
    void setFirstFactionName(const std::string& name, bool win);
    // The two background pieces and the champion slot shown.
    void setBackgroundState(int kind, bool flag);

    // Slots 0 to 3 the grid by rows, 4 and 5 the winners, 6 the champion.
    UIScrollFactionWarGroup01Item* getItem(int index) const;
    // Lines 0 to 3 the grid's, 4 and 5 the winners'.
    engine::Sprite* getWinLine(int index) const;
    engine::Sprite* getTitle(int index) const { return index == 0 ? m_pTitle01.get() : m_pTitle02.get(); }
    engine::LabelTTF* getBeginTime() const { return m_pFWG01BeginTime.get(); }

    UI_BUTTON_HANDLER(FWG01CloseBtn)

private:
    void fillSlot(int item, int line, const std::string& name, bool win);

    engine::RefPtr<engine::Scale9Sprite> m_pFWG01Image02;
    engine::RefPtr<engine::Sprite> m_pFWG01Image03;
    engine::RefPtr<engine::Sprite> m_pTitle01;
    engine::RefPtr<engine::Sprite> m_pTitle02;
    engine::RefPtr<CCSpriteButton> m_pFWG01CloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pFWG01BeginTime;
    std::array<engine::RefPtr<UIScrollFactionWarGroup01Item>, 7> m_vecItem;
    std::array<engine::RefPtr<engine::Sprite>, 6> m_vecWinLine;
};
UI_LAYOUT_LOADER(UIFactionWarGroup01, engine::LayerLoader)

class UIFactionWarGroup01Logic : public FactionWindowLogic<UIFactionWarGroup01> {
public:
    static constexpr int UILOGIC_SLOT = 26;
    static constexpr int kWindowID = 27;
    static constexpr int kOpenEvent = 120;
    static constexpr int kCloseEvent = 121;
    static UIFactionWarGroup01Logic* create();
    // Listens to 120 and 121; 1.
    int init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);
    // Toggles the window; once shown, fills it. A null list fills nothing.
    void showUI(int64_t beginTime, int kind, const FactionWarGroupList* first,
                const FactionWarGroupList* second);
    void setContent(int64_t beginTime, int kind, const FactionWarGroupList* first,
                    const FactionWarGroupList* second);
    void updateUI() {}

    void onClickButtonCallBack_FWG01CloseBtn(engine::Ref*, engine::ControlEvent) { hideUI(); }
};
