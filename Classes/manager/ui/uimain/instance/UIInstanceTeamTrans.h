/*
 * Exposes the widgets of the team confirmation window to the controller, which writes the texts
 * and gets the presses. The captain is kept apart from the other members, who are addressed by
 * line number through five parallel arrays. Since a press leaves the window open, the controller
 * has to hide it once the matter is settled.
 */
#pragma once
// The dungeon-team confirmation window: the captain, the dungeon and its
// difficulty, up to three other members with their answers and the
// count-down. The dungeon controller fills, shows and hides it; its buttons
// go to the controller, and none hides it.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/instance/DungeonView.h"
#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"

class UIInstanceTeamTrans : public DungeonView<UIInstanceTeamTrans, UIInstanceNewLogic> {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Instance/UIInstanceTeamTrans.ccbi";
    // Counts the members besides the captain, so a full team is four. A higher value also needs
    // another TEAM_MEMBER_ROWS line in the .cpp and the nodes it names.
    static constexpr int kMembers = 3;

    UI_LAYOUT_CREATOR(UIInstanceTeamTrans)
    static const UILayoutMembers<UIInstanceTeamTrans>& layoutMembers();
    static const UILayoutButtons<UIInstanceTeamTrans>& layoutButtons();

    // Gives the window the controller its three buttons report to.
    void setUIInstanceNewLogic(UIInstanceNewLogic* logic) { keepLogic(logic); }

    UI_BUTTON_HANDLER(InstanceTeamTransConfirmBtn)
    UI_BUTTON_HANDLER(InstanceTeamTransRefuseBtn)
    UI_BUTTON_HANDLER(InstanceTeamTransCloseBtn)

    CCSpriteButton* getCloseBtn() const { return m_pInstanceTeamTransCloseBtn.get(); }
    CCSpriteButton* getConfirmBtn() const { return m_pInstanceTeamTransConfirmBtn.get(); }
    CCSpriteButton* getRefuseBtn() const { return m_pInstanceTeamTransRefuseBtn.get(); }
    engine::Sprite* getCaptainIcon() const { return m_pInstanceTeamTransCaptainIcon.get(); }
    engine::LabelTTF* getCaptainName() const { return m_pInstanceTeamTransCaptainName.get(); }
    engine::LabelTTF* getCaptainLevel() const { return m_pInstanceTeamTransCaptainLevel.get(); }
    engine::LabelTTF* getCaptainGroup() const { return m_pInstanceTeamTransCaptainGroup.get(); }
    engine::LabelTTF* getInstanceName() const { return m_pInstanceTeamTransInstanceName.get(); }
    engine::LabelTTF* getInstanceLevel() const { return m_pInstanceTeamTransInstanceLevel.get(); }
    engine::LabelTTF* getTips1() const { return m_pInstanceTeamTransTips1.get(); }
    engine::LabelTTF* getTips2() const { return m_pInstanceTeamTransTips2.get(); }
    // The label for the count-down; no timer is kept in this class, so its text changes just when
    // the controller sets it.
    engine::LabelTTF* getInstanceTime() const { return m_pInstanceTeamTransInstanceTime.get(); }
    // Member line i, 0 to 2.
    engine::LabelTTF* getMemberName(int i) const { return m_arrMemberName[i].get(); }
    // These getters share one numbering: index 1 is the second line in each of them, bound to the
    // layout nodes numbered 2. The index is not range-checked, so it must stay below kMembers.
    engine::LabelTTF* getMemberLevel(int i) const { return m_arrMemberLevel[i].get(); }
    engine::LabelTTF* getMemberGroup(int i) const { return m_arrMemberGroup[i].get(); }
    // The label for this member's answer.
    engine::LabelTTF* getMemberCondition(int i) const { return m_arrMemberCondition[i].get(); }
    // Groups the labels of line i, so a line without a member can be hidden through this one node
    // instead of label by label.
    engine::Node* getMemberNode(int i) const { return m_arrMemberNode[i].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pInstanceTeamTransCloseBtn;
    engine::RefPtr<engine::Sprite> m_pInstanceTeamTransCaptainIcon;
    engine::RefPtr<engine::LabelTTF> m_pInstanceTeamTransCaptainName;
    engine::RefPtr<engine::LabelTTF> m_pInstanceTeamTransCaptainLevel;
    engine::RefPtr<engine::LabelTTF> m_pInstanceTeamTransCaptainGroup;
    engine::RefPtr<engine::LabelTTF> m_pInstanceTeamTransInstanceName;
    engine::RefPtr<engine::LabelTTF> m_pInstanceTeamTransInstanceLevel;
    engine::RefPtr<engine::LabelTTF> m_pInstanceTeamTransTips1;
    engine::RefPtr<engine::LabelTTF> m_pInstanceTeamTransTips2;
    engine::RefPtr<engine::LabelTTF> m_pInstanceTeamTransInstanceTime;
    // Five arrays with one index: element i of each describes the same member line. When a member
    // moves to another line, all of the line's texts have to move together, or a name would stand
    // beside another member's answer.
    std::array<engine::RefPtr<engine::LabelTTF>, kMembers> m_arrMemberName;
    std::array<engine::RefPtr<engine::LabelTTF>, kMembers> m_arrMemberLevel;
    std::array<engine::RefPtr<engine::LabelTTF>, kMembers> m_arrMemberGroup;
    std::array<engine::RefPtr<engine::LabelTTF>, kMembers> m_arrMemberCondition;
    std::array<engine::RefPtr<engine::Node>, kMembers> m_arrMemberNode;
    engine::RefPtr<CCSpriteButton> m_pInstanceTeamTransConfirmBtn;
    engine::RefPtr<CCSpriteButton> m_pInstanceTeamTransRefuseBtn;
};
UI_LAYOUT_LOADER(UIInstanceTeamTrans, engine::LayerLoader)
