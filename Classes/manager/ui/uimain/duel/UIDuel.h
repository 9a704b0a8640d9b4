/*
 * Declares six window classes of one shape: a layout path, a creator, two static tables describing
 * nodes and buttons, a logic setter, and private references to the bound nodes. Each class passes
 * itself to the UILayoutWindow template together with the controller type. Once the nodes are
 * bound and the logic is set, presses travel from a window's handler to the controller. In the
 * other direction the controller reaches the arena, the opponent row and the popup as a friend,
 * whereas the ranking list offers getters and the profile a refresh method.
 */
#pragma once
// The arena's windows: the arena itself, one opponent row, the profile text,
// the top-ten list, the reward table and the extra-challenge popup. Each binds
// its layout's nodes and forwards its buttons to the arena controller, which
// fills and shows them.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A forward declaration is enough while the header merely passes and stores the pointer. Code that
// calls the controller includes UIDuelLogic.h itself, as UIDuel.cpp does.
class UIDuelLogic;

// Stores the arena controller; given none it keeps the one it has.
#define UI_DUEL_LOGIC_SETTER                                                                                 \
    void setUIDuelLogic(UIDuelLogic* logic) {                                                                \
        if (logic)                                                                                           \
            m_pLogic = logic;                                                                                \
    }

// The main arena window, and the only one here whose setter makes the controller know the window
// as well.
class UIDuel : public UILayoutWindow<UIDuel, UIDuelLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIDuel.ccbi";
    UI_LAYOUT_CREATOR(UIDuel)
    static const UILayoutMembers<UIDuel>& layoutMembers();
    // Both tables are static members, which is what allows them to name the private fields below.
    static const UILayoutButtons<UIDuel>& layoutButtons();
    // Also hands the controller this window, which builds the rest.
    void setUIDuelLogic(UIDuelLogic* logic);
    UI_BUTTON_HANDLER(DuelCloseBtn)
    UI_BUTTON_HANDLER(DuelLeftBtn)
    UI_BUTTON_HANDLER(DuelRightBtn)
    UI_BUTTON_HANDLER(DuelBottomBtn1)
    UI_BUTTON_HANDLER(DuelBottomBtn2)
    UI_BUTTON_HANDLER(DuelBottomBtn3)
    UI_BUTTON_HANDLER(DuelAddBtn)

private:
    // Gives the controller direct access to the fields below, so renaming one can affect the
    // controller as well as the member table.
    friend class UIDuelLogic;
    engine::RefPtr<CCSpriteButton> m_pDuelCloseBtn;
    engine::RefPtr<engine::Sprite> m_pDuelPlayerMeBady;
    engine::RefPtr<CCSpriteButton> m_pDuelLeftBtn;
    engine::RefPtr<CCSpriteButton> m_pDuelRightBtn;
    engine::RefPtr<CCSpriteButton> m_pDuelBottomBtn1;
    engine::RefPtr<CCSpriteButton> m_pDuelBottomBtn2;
    engine::RefPtr<CCSpriteButton> m_pDuelBottomBtn3;
    engine::RefPtr<CCSpriteButton> m_pDuelAddBtn;
    // A label stays null when the layout has no node of its name, so writers should check first,
    // as the helpers in DuelLabels.h do.
    engine::RefPtr<engine::LabelTTF> m_pDuelChallengeNum;
    engine::RefPtr<engine::LabelTTF> m_pDuelName0;
    engine::RefPtr<engine::LabelTTF> m_pDuelvictoryNum;
    engine::RefPtr<engine::LabelTTF> m_pDuelStNum0;
    engine::RefPtr<engine::Sprite> m_pDuelRank0;
    // Scroll view placed in the arena by the layout; the window itself never moves or fills it.
    engine::RefPtr<CustomScrollView> m_pUIDuelScrollView;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelTxtNumber01;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelTxtNumber02;
    engine::RefPtr<engine::LabelTTF> m_pUIDuelTxtNumber03;
};
UI_LAYOUT_LOADER(UIDuel, engine::LayerLoader)

class UIDuelPlayer : public UILayoutWindow<UIDuelPlayer, UIDuelLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIDuelPlayer.ccbi";
    UI_LAYOUT_CREATOR(UIDuelPlayer)
    static const UILayoutMembers<UIDuelPlayer>& layoutMembers();
    static const UILayoutButtons<UIDuelPlayer>& layoutButtons();
    // Just stores the pointer, without telling the controller about this row. The macro must stand
    // in the public section, as it adds a method with whatever access is current.
    UI_DUEL_LOGIC_SETTER
    UI_BUTTON_HANDLER(DuelPlayerBtn1)
    CustomControlButton* getButton() const { return m_pDuelPlayerBtn1.get(); }

private:
    // The controller can fill the row's sprites and labels directly; other code can reach no more
    // than the button, through getButton().
    friend class UIDuelLogic;
    // Null when the layout did not supply the button, and getButton() then returns null too.
    engine::RefPtr<CustomControlButton> m_pDuelPlayerBtn1;
    engine::RefPtr<engine::Scale9Sprite> m_pUIDuelPlayerSp;
    engine::RefPtr<engine::Sprite> m_pDuelPlayerBtn1Bady;
    engine::RefPtr<engine::LabelTTF> m_pDuelName1;
    engine::RefPtr<engine::LabelTTF> m_pDuelShenTongName1;
    engine::RefPtr<engine::LabelTTF> m_pDuelStNum1;
    engine::RefPtr<engine::Sprite> m_pDuelRank1;
};
UI_LAYOUT_LOADER(UIDuelPlayer, engine::LayerLoader)

class UIDuelProfile : public UILayoutWindow<UIDuelProfile, UIDuelLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIDuelProfile.ccbi";
    UI_LAYOUT_CREATOR(UIDuelProfile)
    static const UILayoutMembers<UIDuelProfile>& layoutMembers();
    static const UILayoutButtons<UIDuelProfile>& layoutButtons();
    UI_DUEL_LOGIC_SETTER
    UI_BUTTON_HANDLER(UIDuelProfile)
    // Scrolls the profile text to its top.
    void refreshProfileContent();

private:
    // The button node that shares the window's name, not a reference to the window itself.
    engine::RefPtr<CCSpriteButton> m_pUIDuelProfile;
    // refreshProfileContent() aligns this view's content and tolerates its absence.
    engine::RefPtr<CustomScrollView> m_pScrollDuelProfile;
};
UI_LAYOUT_LOADER(UIDuelProfile, engine::LayerLoader)

class UIDuelRankingLIst : public UILayoutWindow<UIDuelRankingLIst, UIDuelLogic> {
public:
    // Sizes both label arrays and has to match the number of DUEL_RANKING_ROW lines in the member
    // table.
    static constexpr int kRows = 10;
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIDuelRankingLIst.ccbi";
    UI_LAYOUT_CREATOR(UIDuelRankingLIst)
    static const UILayoutMembers<UIDuelRankingLIst>& layoutMembers();
    static const UILayoutButtons<UIDuelRankingLIst>& layoutButtons();
    UI_DUEL_LOGIC_SETTER
    UI_BUTTON_HANDLER(DuelRankingListCloseBtn)
    UI_BUTTON_HANDLER(DuelRankingListDesBtn)
    // Row 1 first.
    engine::LabelTTF* getName(int row) const { return m_names[static_cast<std::size_t>(row)].get(); }
    // Rows count from 0 here, so getValue(0) returns the node named "DuelRankingListSt1". The
    // caller keeps row within 0 to kRows - 1, because the index is not checked; the same holds for
    // getName(). The result can be null for a label the layout lacks.
    engine::LabelTTF* getValue(int row) const { return m_values[static_cast<std::size_t>(row)].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pDuelRankingListCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pDuelRankingListDesBtn;
    // Parallel to m_values: the same index in both arrays is the same line of the list.
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_names;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_values;
};
UI_LAYOUT_LOADER(UIDuelRankingLIst, engine::LayerLoader)

class UIDuelReward : public UILayoutWindow<UIDuelReward, UIDuelLogic> {
public:
    // Separate from the ranking list's constant of the same name, so the two tables can change
    // length independently.
    static constexpr int kRows = 10;
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIDuelReward.ccbi";
    UI_LAYOUT_CREATOR(UIDuelReward)
    static const UILayoutMembers<UIDuelReward>& layoutMembers();
    static const UILayoutButtons<UIDuelReward>& layoutButtons();
    UI_DUEL_LOGIC_SETTER
    UI_BUTTON_HANDLER(DuelRewardCloseBtn)

private:
    // The table's texts are the layout's own.
    engine::RefPtr<CCSpriteButton> m_pDuelRewardCloseBtn;
    // Filled in step with m_honour, one index for each reward line. Neither array has a getter,
    // and the class names no friend, so outside code does not reach these labels.
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_taken;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_honour;
};
UI_LAYOUT_LOADER(UIDuelReward, engine::LayerLoader)

class UIDuelAdd : public UILayoutWindow<UIDuelAdd, UIDuelLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Duel/UIDuelAdd.ccbi";
    UI_LAYOUT_CREATOR(UIDuelAdd)
    static const UILayoutMembers<UIDuelAdd>& layoutMembers();
    static const UILayoutButtons<UIDuelAdd>& layoutButtons();
    UI_DUEL_LOGIC_SETTER
    UI_BUTTON_HANDLER(DuelAddCheckBtn)
    UI_BUTTON_HANDLER(DuelAddSureBtn)
    UI_BUTTON_HANDLER(DuelAddCancelBtn)

private:
    // Lets the controller write the expense label and work with the popup's buttons, for which the
    // class has no getters.
    friend class UIDuelLogic;
    // The one text of the popup that is bound to a field.
    engine::RefPtr<engine::LabelTTF> m_pDuelAddExpense;
    engine::RefPtr<CCSpriteButton> m_pDuelAddCheckBtn;
    engine::RefPtr<CCSpriteButton> m_pDuelAddSureBtn;
    engine::RefPtr<CCSpriteButton> m_pDuelAddCancelBtn;
};
UI_LAYOUT_LOADER(UIDuelAdd, engine::LayerLoader)
