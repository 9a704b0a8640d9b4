#pragma once
// The HUD's reward tips panel: one cell per activity entry, four to a row,
// growing upward from the activity badge. UIMainButtonTipsLogic builds it.
#include <array>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIMainButtonTipsLogic;
class UIMainLogic;

// One cell: the entry button and its glow.
class UIMainButtonTips01 : public UILayoutWindow<UIMainButtonTips01, UIMainButtonTipsLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Main/UIMainButtonTips01.ccbi";

    UI_LAYOUT_CREATOR(UIMainButtonTips01)
    static const UILayoutMembers<UIMainButtonTips01>& layoutMembers();
    static const UILayoutButtons<UIMainButtonTips01>& layoutButtons();

    // The type's pictures on the button, tagged with the type; the glow when lit.
    void initData(int type, bool lit);
    void setUIMainButtonTipsLogic(UIMainButtonTipsLogic* logic) { m_pLogic = logic; }
    UI_BUTTON_HANDLER(UIMainButtonTipsBtn01)

    engine::ControlButton* getButton() const { return m_pUIMainButtonTipsBtn01.get(); }
    engine::Node* getEffect() const { return m_pMainButtonTips01Effect.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pUIMainButtonTipsBtn01;
    engine::RefPtr<engine::Node> m_pMainButtonTips01Effect;
};
UI_LAYOUT_LOADER(UIMainButtonTips01, engine::LayerLoader)

class UIMainButtonTips : public UILayoutWindow<UIMainButtonTips, UIMainButtonTipsLogic>,
                         public engine::NodeLoaderListener {
public:
    static constexpr int kTemplates = 3;

    UI_LAYOUT_CREATOR(UIMainButtonTips)
    static const UILayoutMembers<UIMainButtonTips>& layoutMembers();
    static const UILayoutButtons<UIMainButtonTips>& layoutButtons();
    // Hides the templates and measures the gaps between cells.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Holds the logic; a new one replaces the old.
    void setUIMainButtonTipsLogic(UIMainButtonTipsLogic* logic);
    // The HUD's bind step: a new logic builds the panel before it is placed.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    UIMainButtonTips01* getTemplate(int i) const { return m_arrTemplates[i].get(); }
    engine::ControlButton* getBackButton() const { return m_pbackbtn.get(); }
    engine::Scale9Sprite* getBackground() const { return m_pbackcs.get(); }
    float getGapX() const { return m_fGapX; }
    float getGapY() const { return m_fGapY; }

private:
    std::array<engine::RefPtr<UIMainButtonTips01>, kTemplates> m_arrTemplates;
    engine::RefPtr<engine::ControlButton> m_pbackbtn;
    engine::RefPtr<engine::Scale9Sprite> m_pbackcs;
    float m_fGapX = 0;
    float m_fGapY = 0;
};
UI_LAYOUT_LOADER(UIMainButtonTips, engine::LayerLoader)
