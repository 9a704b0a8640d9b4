#pragma once
// The level-up panel's detail: five layers of captions and values, of which
// the skill window fills the active (zhuyi) and the passive (beiyi) layer.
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

class UISkillLogic;

class UIScrollSkillRight2 : public UILayoutWindow<UIScrollSkillRight2, UISkillLogic> {
public:
    UI_LAYOUT_CREATOR(UIScrollSkillRight2)
    static const UILayoutMembers<UIScrollSkillRight2>& layoutMembers();
    static const UILayoutButtons<UIScrollSkillRight2>& layoutButtons();

    void setUISkillLogic(UISkillLogic* logic) { m_pLogic = logic; }

    // A label by its layout name; null for another name or an unbound one.
    engine::LabelTTF* getLabel(const std::string& name) const;
    engine::Node* getZhuyi() const { return m_pzhuyi.get(); }
    engine::Node* getBeiyi() const { return m_pbeiyi.get(); }
    engine::Node* getZhuwei() const { return m_pzhuwei.get(); }
    engine::Node* getBeiwei() const { return m_pbeiwei.get(); }
    engine::Node* getQita() const { return m_pqita.get(); }

private:
    std::array<engine::RefPtr<engine::LabelTTF>, 32> m_arrLabel;
    engine::RefPtr<engine::Node> m_pzhuyi;
    engine::RefPtr<engine::Node> m_pbeiyi;
    engine::RefPtr<engine::Node> m_pzhuwei;
    engine::RefPtr<engine::Node> m_pbeiwei;
    engine::RefPtr<engine::Node> m_pqita;
};

UI_LAYOUT_LOADER(UIScrollSkillRight2, engine::LayerLoader)
