#pragma once
// The boss information popup inside the daily gameplay window: a title and
// six lines, each coloured by the state that comes with it.
#include <array>

#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Gameplay/UIGameplayLogic.h"

class UIGameplayBossTips : public UILayoutWindow<UIGameplayBossTips, UIGameplayLogic>,
                           public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Gameplay/UIGameplayBossTips.ccbi";
    static constexpr int kTitleText = 100214;
    static constexpr int kLineCount = 6;

    UI_LAYOUT_CREATOR(UIGameplayBossTips)
    static const UILayoutMembers<UIGameplayBossTips>& layoutMembers();
    static const UILayoutButtons<UIGameplayBossTips>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setUIGameplayLogic(UIGameplayLogic* logic) { m_pLogic = logic; }
    // Fills the lines the records name, then the title.
    void initData(const Packets::CGamePlayBossInfoDataList& list);
    // Hides the popup.
    void onClickButtonCallBack_UIGameplayBossTipsCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    engine::LabelTTF* getTitle() const { return m_pUIGameplayBossTipsTxt.get(); }
    // Lines 1 to 6.
    engine::LabelTTF* getLine(int number) const { return m_pLines[number - 1].get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pUIGameplayBossTipsCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIGameplayBossTipsTxt;
    std::array<engine::RefPtr<engine::LabelTTF>, kLineCount> m_pLines;
};
UI_LAYOUT_LOADER(UIGameplayBossTips, engine::LayerLoader)
