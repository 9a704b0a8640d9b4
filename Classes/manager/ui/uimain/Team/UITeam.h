/*
 * Declares the windows and rows through which the team controller shows its data and receives
 * clicks. Nodes bound from a layout are held in RefPtr members and handed out as raw pointers,
 * which may be null and must not outlive their window. The controller has to be given with
 * setTeamLogic before clicks can reach it. UITeamRow lets the controller fill a team row and a
 * player row with the same code, although they differ in their number of columns.
 */
#pragma once
// The team window with its three pages (own team, other teams, nearby
// players), the two list rows and the member entry. Every button goes to the
// team controller once it is set; the controller fills the nodes.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/EditBox.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A forward declaration is enough because this header just stores and passes pointers to the
// controller; the calls on it are in the source file.
class TeamLogic;

// The nodes of one own-team slot.
struct UITeamSlot {
    // These are borrowed pointers, and any of them can be null. Their order has to match the
    // braced list in UITeam::getSlot, which fills the struct by position.
    CustomControlButton* button;
    engine::LabelTTF* name;
    engine::LabelTTF* position;
    engine::LabelTTF* level;
    engine::LabelTTF* sect;
    engine::Sprite* captainMark;
    engine::Sprite* avatar;
};

// Besides being a layout window, it listens for the end of its own loading and acts as delegate of
// its edit box. Nodes are reached by slot index, by page number or through the named getters
// below.
class UITeam : public UILayoutWindow<UITeam, TeamLogic>,
               public engine::NodeLoaderListener,
               public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Team/UITeam.ccbi";
    // Sizes the member arrays here and the name tables in the source file, and is the bound
    // getSlot checks.
    static constexpr std::size_t kSlots = 4;
    static constexpr int kDeclareLength = 12;
    UI_LAYOUT_CREATOR(UITeam)
    static const UILayoutMembers<UITeam>& layoutMembers();
    static const UILayoutButtons<UITeam>& layoutButtons();

    // A null controller changes nothing.
    void setTeamLogic(TeamLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }
    // The declaration box takes text of at most 12 characters and starts empty.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    UI_BUTTON_HANDLER(TeamCloseBtn)
    UI_BUTTON_HANDLER(MyTeamBtn)
    UI_BUTTON_HANDLER(OtherTeamBtn)
    UI_BUTTON_HANDLER(OtherPlayerBtn)
    UI_BUTTON_HANDLER(UITeambtn1)
    UI_BUTTON_HANDLER(UITeambtn2)
    UI_BUTTON_HANDLER(UITeambtn3)
    UI_BUTTON_HANDLER(UITeambtn4)
    UI_BUTTON_HANDLER(Teambtn1)
    UI_BUTTON_HANDLER(Teambtn2)
    UI_BUTTON_HANDLER(UITeamZJBtn)
    UI_BUTTON_HANDLER(TeamChangeTxtBtn)
    UI_BUTTON_HANDLER(TeamTuiduiBtn)
    UI_BUTTON_HANDLER(TeamTJCYBtn)
    UI_BUTTON_HANDLER(TeamRMDZBtn)
    UI_BUTTON_HANDLER(TeamPlayerQuitBtn)
    UI_BUTTON_HANDLER(TeamApplicationBtn)
    UI_BUTTON_HANDLER(TeamRefreshBtn)
    UI_BUTTON_HANDLER(TeamInviteBtn)
    UI_BUTTON_HANDLER(OtherplayerRefreshBtn1)

    // Slot 0 to 3; every node null beyond.
    UITeamSlot getSlot(std::size_t i) const;
    CCSpriteButton* getPageButton(int page) const;
    engine::Node* getPage(int page) const;
    // 1 gives the first button and any other value the second, so unlike getPageButton it does not
    // answer a wrong number with null.
    CCSpriteButton* getSwitchButton(int i) const { return i == 1 ? m_pTeambtn1.get() : m_pTeambtn2.get(); }
    // This getter and those below return what the layout bound, or null if it bound nothing; the
    // window keeps ownership.
    CCSpriteButton* getCreateButton() const { return m_pUITeamZJBtn.get(); }
    engine::ControlButton* getChangeTextButton() const { return m_pTeamChangeTxtBtn.get(); }
    CCSpriteButton* getLeaveButton() const { return m_pTeamTuiduiBtn.get(); }
    CCSpriteButton* getAddButton() const { return m_pTeamTJCYBtn.get(); }
    CCSpriteButton* getAppointButton() const { return m_pTeamRMDZBtn.get(); }
    CCSpriteButton* getRemoveButton() const { return m_pTeamPlayerQuitBtn.get(); }
    CustomEditBox* getEditBox() const { return m_pTeamTXTEditBox.get(); }
    // The scroll view for the other teams. It shares its layout name with the row class
    // UITeamOther01 but is the list and not a row.
    CustomScrollView* getOtherTeamList() const { return m_pUITeamOther01.get(); }
    CustomScrollView* getOtherPlayerList() const { return m_pUITeamOther02.get(); }
    // The same node as getPage(1). The add-member search window is attached to it as a child.
    engine::Node* getMyTeamLayer() const { return m_pMyTeam.get(); }

private:
    // Defined in the source file, which is sufficient because layoutMembers, its caller, is there
    // too. A call from another source file would not link unless that index were already
    // instantiated.
    template <std::size_t I> static void addSlotRows(UILayoutMembers<UITeam>& rows);

    // The references from here down are filled through layoutMembers and keep the nodes alive as
    // long as the window exists. Before loading they are empty.
    engine::RefPtr<CCSpriteButton> m_pTeamCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pMyTeamBtn;
    engine::RefPtr<CCSpriteButton> m_pOtherTeamBtn;
    engine::RefPtr<CCSpriteButton> m_pOtherPlayerBtn;
    // Element i of each of these arrays belongs to the same slot, so the eight arrays are read
    // together by one index.
    std::array<engine::RefPtr<CustomControlButton>, kSlots> m_arrSlotBtn;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrName;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrPosition;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrLevel;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_arrSect;
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_arrCaptainMark;
    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_arrAvatar;
    // Bound for each slot but left out of UITeamSlot, so no getter here exposes it.
    std::array<engine::RefPtr<engine::Node>, kSlots> m_arrNode;
    // This label and the next are bound and kept, with no getter in this class.
    engine::RefPtr<engine::LabelTTF> m_pautotx01;
    engine::RefPtr<engine::LabelTTF> m_pautotx02;
    engine::RefPtr<CCSpriteButton> m_pTeambtn1;
    engine::RefPtr<CCSpriteButton> m_pTeambtn2;
    engine::RefPtr<CCSpriteButton> m_pUITeamZJBtn;
    engine::RefPtr<engine::ControlButton> m_pTeamChangeTxtBtn;
    engine::RefPtr<CCSpriteButton> m_pTeamTuiduiBtn;
    engine::RefPtr<CCSpriteButton> m_pTeamTJCYBtn;
    engine::RefPtr<CCSpriteButton> m_pTeamRMDZBtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPlayerQuitBtn;
    engine::RefPtr<CustomEditBox> m_pTeamTXTEditBox;
    engine::RefPtr<engine::Node> m_pMyTeam;
    engine::RefPtr<CCSpriteButton> m_pTeamApplicationBtn;
    engine::RefPtr<CCSpriteButton> m_pTeamRefreshBtn;
    engine::RefPtr<CustomScrollView> m_pUITeamOther01;
    engine::RefPtr<engine::Node> m_pOtherTeam;
    engine::RefPtr<CCSpriteButton> m_pTeamInviteBtn;
    engine::RefPtr<CCSpriteButton> m_pOtherplayerRefreshBtn1;
    engine::RefPtr<CustomScrollView> m_pUITeamOther02;
    engine::RefPtr<engine::Node> m_pOtherPlayer;
};

UI_LAYOUT_LOADER(UITeam, engine::LayerLoader)

// What the controller fills on both list rows: the button and the labels in
// column order.
class UITeamRow {
public:
    // Virtual, so that destroying a row through a UITeamRow pointer also runs the destructor of
    // the actual row class.
    virtual ~UITeamRow() = default;
    virtual CustomControlButton* getButton() const = 0;
    // Columns count from 0. Both implementations return null past their last column, and also for
    // a label the layout did not bind.
    virtual engine::LabelTTF* getColumn(std::size_t i) const = 0;
    // Loops over the labels should stop at this value and not at a fixed number: it is 4 for a
    // team row and 5 for a player row.
    virtual std::size_t columnCount() const = 0;
    // Part of the interface so that a row can be given its controller without knowing its concrete
    // type.
    virtual void setTeamLogic(TeamLogic* logic) = 0;
};

// One other team.
class UITeamOther01 : public UILayoutWindow<UITeamOther01, TeamLogic>, public UITeamRow {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Team/UITeamOther01.ccbi";
    // Array size, bound in getColumn and result of columnCount at once, so the three cannot drift
    // apart. The bindings in the source file must still cover each index.
    static constexpr std::size_t kColumns = 4;
    UI_LAYOUT_CREATOR(UITeamOther01)
    static const UILayoutMembers<UITeamOther01>& layoutMembers();
    static const UILayoutButtons<UITeamOther01>& layoutButtons();
    void setTeamLogic(TeamLogic* logic) override {
        // Null is ignored, so a controller once set can be replaced but not removed this way.
        if (logic)
            m_pLogic = logic;
    }
    // The row button ("onClickUITeamOtherBtn1:") picks the team.
    void onClickButtonCallBack_UITeamOtherBtn1(engine::Ref* sender, engine::ControlEvent event);

    CustomControlButton* getButton() const override { return m_pButton.get(); }
    engine::LabelTTF* getColumn(std::size_t i) const override {
        // Index 3 is the last label; 4 gives null, although the same index is valid on a player
        // row.
        return i < kColumns ? m_arrColumn[i].get() : nullptr;
    }
    std::size_t columnCount() const override { return kColumns; }

private:
    engine::RefPtr<CustomControlButton> m_pButton;
    // Columns 1 to 4.
    std::array<engine::RefPtr<engine::LabelTTF>, kColumns> m_arrColumn;
};

UI_LAYOUT_LOADER(UITeamOther01, engine::LayerLoader)

// One nearby player.
class UITeamOther02 : public UILayoutWindow<UITeamOther02, TeamLogic>, public UITeamRow {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Team/UITeamOther02.ccbi";
    // One column more than the team row; indices 0 to 4 are bound in the source file.
    static constexpr std::size_t kColumns = 5;
    UI_LAYOUT_CREATOR(UITeamOther02)
    static const UILayoutMembers<UITeamOther02>& layoutMembers();
    static const UILayoutButtons<UITeamOther02>& layoutButtons();
    void setTeamLogic(TeamLogic* logic) override {
        // Follows the same rule as the team row: a null argument leaves the current controller in
        // place.
        if (logic)
            m_pLogic = logic;
    }
    // The layout names the same selector as the team row's; here it picks
    // the player.
    void onClickButtonCallBack_UITeamOtherBtn2(engine::Ref* sender, engine::ControlEvent event);

    CustomControlButton* getButton() const override { return m_pButton.get(); }
    engine::LabelTTF* getColumn(std::size_t i) const override {
        // The index is unsigned, so this one comparison is enough; a negative argument would
        // arrive as a huge value and give null.
        return i < kColumns ? m_arrColumn[i].get() : nullptr;
    }
    std::size_t columnCount() const override { return kColumns; }
    // Not part of UITeamRow, so code that needs the heart has to hold the row as a UITeamOther02.
    engine::Sprite* getHeart() const { return m_pHeart.get(); }

private:
    engine::RefPtr<CustomControlButton> m_pButton;
    std::array<engine::RefPtr<engine::LabelTTF>, kColumns> m_arrColumn;
    engine::RefPtr<engine::Sprite> m_pHeart;
};

UI_LAYOUT_LOADER(UITeamOther02, engine::LayerLoader)

// A member entry layout: registered with the loaders, shown by nothing.
class UITeamtxt01 : public UILayoutWindow<UITeamtxt01, TeamLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Team/UITeamtxt01.ccbi";
    UI_LAYOUT_CREATOR(UITeamtxt01)
    static const UILayoutMembers<UITeamtxt01>& layoutMembers();
    static const UILayoutButtons<UITeamtxt01>& layoutButtons();
    // Deliberately empty body: layoutButtons refers to this handler by name, so it has to exist
    // for the table to compile.
    void onClickButtonCallBack_TeamPlayericon(engine::Ref*, engine::ControlEvent) {}

private:
    // Filled by layoutMembers like the other windows' nodes, but this class offers no getters for
    // them.
    engine::RefPtr<CustomControlButton> m_pTeamPlayericon;
    engine::RefPtr<engine::LabelTTF> m_pTeamPlayertxt;
    engine::RefPtr<engine::LabelTTF> m_pTeam;
    engine::RefPtr<engine::LabelTTF> m_pTeamlvtxt;
    engine::RefPtr<engine::LabelTTF> m_pTeammenpaitxt;
};

UI_LAYOUT_LOADER(UITeamtxt01, engine::LayerLoader)
