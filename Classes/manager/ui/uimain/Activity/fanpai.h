#pragma once
// One card of the login gift board: face down until its gift arrives, then
// the flip plays once (timeline "170019") with its four lights, and the
// gift's icon stays lit for a chosen gift or greyed for a revealed one.
#include <array>

#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIActivityLoginLogic;

class fanpai : public UILayoutWindow<fanpai, UIActivityLoginLogic>, public engine::NodeLoaderListener {
public:
    static constexpr int kLights = 4;
    static constexpr const char* kFlipTimeline = "170019";

    UI_LAYOUT_CREATOR(fanpai)
    static const UILayoutMembers<fanpai>& layoutMembers();
    static const UILayoutButtons<fanpai>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Null leaves the card's controller as it is.
    void setUIActivityLoginLogic(UIActivityLoginLogic* logic);
    void initView(int iconId, int count, bool lit);
    // The flip's timeline has ended.
    void onFlipFinished(engine::Node* node);

    UI_BUTTON_HANDLER(fanpaiBtn)

    engine::ControlButton* getButton() const { return m_pfanpaiBtn.get(); }
    engine::Sprite* getItem() const { return m_pfanpaiItem.get(); }
    engine::LabelTTF* getLabel() const { return m_pfanpaiLabel.get(); }
    engine::Sprite* getBack() const { return m_pfanpaiBG.get(); }
    engine::Sprite* getLight(int k) const { return m_arrLights[k - 1].get(); }
    bool isShown() const { return m_bShown; }
    bool isLit() const { return m_bLit; }

private:
    void showLights(bool shown);

    engine::RefPtr<engine::ControlButton> m_pfanpaiBtn;
    engine::RefPtr<engine::Sprite> m_pfanpaiItem;
    engine::RefPtr<engine::LabelTTF> m_pfanpaiLabel;
    engine::RefPtr<engine::Sprite> m_pfanpaiBG;
    std::array<engine::RefPtr<engine::Sprite>, kLights> m_arrLights;
    bool m_bShown = false;
    bool m_bLit = false;
};

UI_LAYOUT_LOADER(fanpai, engine::LayerLoader)
