#pragma once
// The skill exchange window: the extraction material's slot with the count
// held, the skill item's slot with its name, the extract, learn and task
// buttons and the close button. The HUD makes it once; the window holds its
// controller and every press goes there.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UISkillExchangeLogic;

class UISkillExchange : public UILayoutWindow<UISkillExchange, UISkillExchangeLogic>,
                        public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Skill/UISkillExchange.ccbi";

    UI_LAYOUT_CREATOR(UISkillExchange)
    static const UILayoutMembers<UISkillExchange>& layoutMembers();
    static const UILayoutButtons<UISkillExchange>& layoutButtons();
    // The material's slot shows its icon, greyed, until the counts arrive.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Makes the controller once.
    void initLogic();

    UI_BUTTON_HANDLER(SkillExchangeBtn1)
    UI_BUTTON_HANDLER(SkillExchangeBtn2)
    UI_BUTTON_HANDLER(SkillExchangeBtn3)
    UI_BUTTON_HANDLER(SkillExchangeCloseBtn)

    UIItemActionClick* getSkillExchangeItem1() const { return m_pSkillExchangeItem1.get(); }
    UIItemActionClick* getSkillExchangeItem2() const { return m_pSkillExchangeItem2.get(); }
    engine::LabelTTF* getSkillExchangeName() const { return m_pSkillExchangeName.get(); }
    CCSpriteButton* getSkillExchangeBtn1() const { return m_pSkillExchangeBtn1.get(); }
    CCSpriteButton* getSkillExchangeBtn2() const { return m_pSkillExchangeBtn2.get(); }
    CCSpriteButton* getSkillExchangeBtn3() const { return m_pSkillExchangeBtn3.get(); }
    CCSpriteButton* getSkillExchangeCloseBtn() const { return m_pSkillExchangeCloseBtn.get(); }

private:
    engine::RefPtr<UIItemActionClick> m_pSkillExchangeItem1;
    engine::RefPtr<UIItemActionClick> m_pSkillExchangeItem2;
    engine::RefPtr<engine::LabelTTF> m_pSkillExchangeName;
    engine::RefPtr<CCSpriteButton> m_pSkillExchangeBtn1;
    engine::RefPtr<CCSpriteButton> m_pSkillExchangeBtn2;
    engine::RefPtr<CCSpriteButton> m_pSkillExchangeBtn3;
    engine::RefPtr<CCSpriteButton> m_pSkillExchangeCloseBtn;
};
UI_LAYOUT_LOADER(UISkillExchange, engine::LayerLoader)
