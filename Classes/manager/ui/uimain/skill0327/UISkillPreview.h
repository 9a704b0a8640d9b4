/*
 * Declares a popup that is a passive view: it names its layout, holds references to the nodes in
 * it and hands them out through getters. The layout tables fill the fields, the setter supplies
 * the logic object, and the close handler is routed to that object. The getters are useful only
 * after the layout has been loaded, because the fields start out null.
 */
#pragma once
// The skill preview popup: the stage region, the skill's icon, name, trigger
// chance and description.
// Every press goes to the skill logic once it is set.
#include <array>
#include <cstddef>
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// A forward declaration is enough, since this header handles the logic only by pointer; the source
// file includes the full type.
class UISkillLogic;

class UISkillPreview : public UILayoutWindow<UISkillPreview, UISkillLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Skill/UISkillPreview.ccbi";
    UI_LAYOUT_CREATOR(UISkillPreview)
    static const UILayoutMembers<UISkillPreview>& layoutMembers();
    static const UILayoutButtons<UISkillPreview>& layoutButtons();

    // Stores into a member inherited from the window base, so it has to be called before a press
    // can reach the logic.
    void setUISkillLogic(UISkillLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UISkillPreviewCloseBtn)

    CCSpriteButton* getUISkillPreviewCloseBtn() const { return m_pUISkillPreviewCloseBtn.get(); }
    // Like the other getters, this gives a plain pointer while the popup keeps its own reference.
    // A caller that holds the node longer than the popup needs a reference of its own.
    engine::Node* getUISkillPreviewContent() const { return m_pUISkillPreviewContent.get(); }
    engine::Node* getUISkillPreviewChooseregion() const { return m_pUISkillPreviewChooseregion.get(); }
    engine::Sprite* getUISkillPreviewSkillbg01() const { return m_pUISkillPreviewSkillbg01.get(); }
    engine::Sprite* getUISkillPreviewSkillIcon() const { return m_pUISkillPreviewSkillIcon.get(); }
    engine::Sprite* getUISkillPreviewSkillbg02() const { return m_pUISkillPreviewSkillbg02.get(); }
    engine::LabelTTF* getUISkillPreviewSkillName() const { return m_pUISkillPreviewSkillName.get(); }
    engine::LabelTTF* getUISkillPreviewChancetotrigger() const {
        return m_pUISkillPreviewChancetotrigger.get();
    }
    engine::LabelTTF* getUISkillPreviewDescription() const { return m_pUISkillPreviewDescription.get(); }
    engine::Node* getUISkillPreviewFrontNode() const { return m_pUISkillPreviewFrontNode.get(); }

private:
    // Each field pairs with a row in layoutMembers(); a new node needs both the field and the row.
    engine::RefPtr<CCSpriteButton> m_pUISkillPreviewCloseBtn;
    engine::RefPtr<engine::Node> m_pUISkillPreviewContent;
    engine::RefPtr<engine::Node> m_pUISkillPreviewChooseregion;
    engine::RefPtr<engine::Sprite> m_pUISkillPreviewSkillbg01;
    engine::RefPtr<engine::Sprite> m_pUISkillPreviewSkillIcon;
    engine::RefPtr<engine::Sprite> m_pUISkillPreviewSkillbg02;
    engine::RefPtr<engine::LabelTTF> m_pUISkillPreviewSkillName;
    engine::RefPtr<engine::LabelTTF> m_pUISkillPreviewChancetotrigger;
    engine::RefPtr<engine::LabelTTF> m_pUISkillPreviewDescription;
    engine::RefPtr<engine::Node> m_pUISkillPreviewFrontNode;
};

UI_LAYOUT_LOADER(UISkillPreview, engine::LayerLoader)
