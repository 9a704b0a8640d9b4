/*
 * Keeps the nodes bound from the layout in counted references and lends them to the logic as raw
 * pointers, by row or by detail index. The logic loads the window, links itself through setUILogic
 * and copies the row pointers into its own arrays. Those copies are valid only while the window
 * lives, so closing breaks the link with detachLogic and clears the copies.
 */
#pragma once
// The recommended-guilds window: three selectable guild rows, the selected
// guild's beast and four details, and the members, apply, create, list and
// close buttons. Every press goes to the window's logic.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIFactionRecommendLogic;

class UIFactionRecommend : public UILayoutWindow<UIFactionRecommend, UIFactionRecommendLogic> {
public:
    // The logic loads this path and casts the result to this class, so a layout with another root
    // class counts as not loaded.
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionRecommend.ccbi";
    // Row count for the arrays here and the loops in the logic. The logic's own arrays are
    // declared with a literal 3, so a change has to reach them and the layout table too.
    static constexpr int kRows = 3;
    // Filled by the logic in a fixed order: 0 guild level, 1 beast reward, 2 war standing, 3 the
    // text from mijingText.
    static constexpr int kDetails = 4;

    UI_LAYOUT_CREATOR(UIFactionRecommend)
    ~UIFactionRecommend() override;
    static const UILayoutMembers<UIFactionRecommend>& layoutMembers();
    static const UILayoutButtons<UIFactionRecommend>& layoutButtons();

    void setUILogic(UIBaseLogic* logic) override;
    // Called before the logic lets go of the window or is itself destroyed, so that the window's
    // destructor does not call back into it.
    void detachLogic() { m_pLogic = nullptr; }

    UI_BUTTON_HANDLER(UIFactionRecommendList01)
    UI_BUTTON_HANDLER(UIFactionRecommendList02)
    UI_BUTTON_HANDLER(UIFactionRecommendList03)
    UI_BUTTON_HANDLER(UIFactionRecommendListBtn)
    UI_BUTTON_HANDLER(UIFRMainBtn01)
    UI_BUTTON_HANDLER(UIFRMainBtn02)
    UI_BUTTON_HANDLER(UIFRCloseBtn)
    UI_BUTTON_HANDLER(UIFactionRecommendCreateBtn)

    engine::Node* getRowNode(int row) const { return m_arrRowNode.at(row).get(); }
    // Like the other indexed getters, it uses at(), so an index outside the array throws instead
    // of reading past it. The caller borrows the pointer and does not own it.
    engine::ControlButton* getRowButton(int row) const { return m_arrRowButton.at(row).get(); }
    engine::Sprite* getArrow(int row) const { return m_arrArrow.at(row).get(); }
    engine::LabelTTF* getNameLabel(int row) const { return m_arrName.at(row).get(); }
    engine::LabelTTF* getLevelLabel(int row) const { return m_arrLevel.at(row).get(); }
    engine::LabelTTF* getPowerLabel(int row) const { return m_arrPower.at(row).get(); }
    // The node the beast's animation runs on; the logic stops that animation here before it closes
    // the window.
    engine::Sprite* getBeastNode() const { return m_pUIFRBoss01.get(); }
    engine::Sprite* getBeastNameIcon() const { return m_pUIFactionRecommendName01Icon.get(); }
    engine::Sprite* getBeastTitleIcon() const { return m_pUIFRBoss01TitleIcon.get(); }
    engine::Sprite* getDetailIcon(int detail) const { return m_arrDetailIcon.at(detail).get(); }
    engine::LabelTTF* getDetailText(int detail) const { return m_arrDetailText.at(detail).get(); }

private:
    std::array<engine::RefPtr<engine::ControlButton>, kRows> m_arrRowButton;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_arrName;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_arrLevel;
    std::array<engine::RefPtr<engine::LabelTTF>, kRows> m_arrPower;
    std::array<engine::RefPtr<engine::Node>, kRows> m_arrRowNode;
    // Left as the layout has them on the first selection; shown or hidden once the selection moves
    // to another row.
    std::array<engine::RefPtr<engine::Sprite>, kRows> m_arrArrow;
    engine::RefPtr<CCSpriteButton> m_pUIFactionRecommendListBtn;
    engine::RefPtr<engine::Sprite> m_pUIFRBoss01;
    engine::RefPtr<engine::Sprite> m_pUIFactionRecommendName01Icon;
    engine::RefPtr<engine::Sprite> m_pUIFRBoss01TitleIcon;
    std::array<engine::RefPtr<engine::Sprite>, kDetails> m_arrDetailFrame;
    std::array<engine::RefPtr<engine::Sprite>, kDetails> m_arrDetailIcon;
    std::array<engine::RefPtr<engine::LabelTTF>, kDetails> m_arrDetailText;
    engine::RefPtr<CCSpriteButton> m_pUIFRMainBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIFRMainBtn02;
    engine::RefPtr<CCSpriteButton> m_pUIFRCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIFactionRecommendCreateBtn;
};
UI_LAYOUT_LOADER(UIFactionRecommend, engine::LayerLoader)
