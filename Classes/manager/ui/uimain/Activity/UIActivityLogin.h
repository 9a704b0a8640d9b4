#pragma once
// The login gift board the HUD hosts: nine face-down cards, the flips
// counter and three markers of the login count. The window makes its logic
// once and holds it.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Activity/fanpai.h"

class UIMainLogic;
class UIActivityLoginLogic;

class UIActivityLogin : public UILayoutWindow<UIActivityLogin, UIActivityLoginLogic>,
                        public engine::NodeLoaderListener {
public:
    static constexpr int kCards = 9;
    static constexpr int kMarkers = 3;

    UI_LAYOUT_CREATOR(UIActivityLogin)
    static const UILayoutMembers<UIActivityLogin>& layoutMembers();
    static const UILayoutButtons<UIActivityLogin>& layoutButtons();
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Makes the board's logic when it has none.
    void initLogic();

    UI_BUTTON_HANDLER(UIActivityLoginCloseBtn)

    CCSpriteButton* getCloseBtn() const { return m_pUIActivityLoginCloseBtn.get(); }
    // Marker k, 1 to 3.
    engine::LabelTTF* getMarker(int k) const { return m_arrMarkers[k - 1].get(); }
    engine::LabelTTF* getCounter() const { return m_pUIALNumTxt04.get(); }
    // Card k, 1 to 9.
    fanpai* getCard(int k) const { return m_arrCards[k - 1].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIActivityLoginCloseBtn;
    std::array<engine::RefPtr<engine::LabelTTF>, kMarkers> m_arrMarkers;
    engine::RefPtr<engine::LabelTTF> m_pUIALNumTxt04;
    std::array<engine::RefPtr<fanpai>, kCards> m_arrCards;
};

UI_LAYOUT_LOADER(UIActivityLogin, engine::LayerLoader)
