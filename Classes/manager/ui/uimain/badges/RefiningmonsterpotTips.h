#pragma once
// The demon-pot badge: follows the own player's monster counter with four pot
// icons, turns into an animated, glowing pot when the pot is full, counts the
// pot's fragments, and fires the pot's skill when pressed full.
#include <vector>

#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class RefiningmonsterpotTips : public UILayoutWindow<RefiningmonsterpotTips> {
public:
    // The icon index of a full pot (no icon: the animated pot shows).
    static constexpr int kFullPot = 4;
    UI_LAYOUT_CREATOR(RefiningmonsterpotTips)
    // Listens for callback events 208 and 353 from construction.
    RefiningmonsterpotTips();
    ~RefiningmonsterpotTips() override;
    static const UILayoutMembers<RefiningmonsterpotTips>& layoutMembers();
    static const UILayoutButtons<RefiningmonsterpotTips>& layoutButtons();

    // Sets the HUD's pot bar to the counter, tells the guide while the pot is
    // full, and draws the icon of the counter's quarter when it changed since
    // the last drawing; a full pot animates and glows.
    void updateRefineMonsterPotIcon();
    // Fragments / 5 as a count with its one- or two-digit background.
    void updatedemonPotFragNum();
    // The pot-flash particle over the button while the badge shows.
    void updateRefineMonsterPotLight();
    // At most one accepted press per 2 seconds: a full pot fires its skill,
    // otherwise the character window opens on its pot page.
    UI_BUTTON_HANDLER(RefiningmonsterpotBtn)
    // 208 redraws in full, 353 puts out the full-pot glow.
    int onEvent(Events::EventInfo& info);

    int getCurrentIndex() const { return m_nCurrentIndex; }
    engine::Sprite* getIcon(int index) const;
    engine::Sprite* getAnimatedPot() const { return m_pAnimatedPot.get(); }
    engine::Node* getFullParticle() const { return m_pFullParticle.get(); }
    engine::LabelTTF* getFragmentNum() const { return m_pRefiningmonsterpotSubscriptNum.get(); }
    engine::Sprite* getFragmentBack() const { return m_pRefiningmonsterpotSubscriptBack.get(); }
    engine::Sprite* getFragmentBack01() const { return m_pRefiningmonsterpotSubscriptBack01.get(); }
    // The sprite the HUD makes its pot bar from.
    engine::Sprite* getNumBar() const { return m_pRefiningmonsterpotNumBar.get(); }

private:
    void collectIcons();
    engine::Point anchor();
    void showFullPot();

    engine::RefPtr<CCSpriteButton> m_pRefiningmonsterpotBtn;
    engine::RefPtr<engine::Sprite> m_pRefiningmonsterpoticon1;
    engine::RefPtr<engine::Sprite> m_pRefiningmonsterpoticon2;
    engine::RefPtr<engine::Sprite> m_pRefiningmonsterpoticon3;
    engine::RefPtr<engine::Sprite> m_pRefiningmonsterpoticon4;
    engine::RefPtr<engine::Sprite> m_pRefiningmonsterpotNumBack;
    engine::RefPtr<engine::Sprite> m_pRefiningmonsterpotNumBar;
    engine::RefPtr<engine::Sprite> m_preftipstxtpci;
    engine::RefPtr<engine::Sprite> m_pRefiningmonsterpotSubscriptBack;
    engine::RefPtr<engine::Sprite> m_pRefiningmonsterpotSubscriptBack01;
    engine::RefPtr<engine::LabelTTF> m_pRefiningmonsterpotSubscriptNum;

    std::vector<engine::Sprite*> m_vecIcons;
    // -1 until the first drawing, so that it always draws.
    int m_nCurrentIndex = -1;
    int m_nLastPress = 0;
    engine::RefPtr<engine::Node> m_pFullParticle;
    engine::RefPtr<engine::Sprite> m_pAnimatedPot;
    engine::Point m_ptAnchor;
    bool m_bAnchor = false;
};
UI_LAYOUT_LOADER(RefiningmonsterpotTips, engine::LayerLoader)
