#pragma once
// The in-game heads-up display layer, one for the process, with its controller
// UIMainLogic. For now the layer has no layout: it exists so that the HUD's
// controller can be reached.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIMainButtons.h"

class UIMainLogic;

class UIMain_0316 : public engine::Layer, public engine::SelectorResolver {
public:
    // Built on first use with its controller; kept until purgeSharedUIMain.
    static UIMain_0316* getInstance();
    // The layer when it has been built, without building it.
    static UIMain_0316* getExistingInstance();
    // Removes the layer from its parent, releases it and forgets it.
    static void purgeSharedUIMain();

    ~UIMain_0316() override;

    // The layer's own set-up, then touches on.
    bool init() override;
    // A standard (multi-touch) delegate below every window, so that the HUD
    // sees each touch set whatever claimed it.
    void registerWithTouchDispatcher() override;
    // The layer's own handling, then the controller's.
    void onEnter() override;
    void onExit() override;
    void ccTouchesBegan(engine::TouchSet* touches, engine::Event* event) override;
    void ccTouchesMoved(engine::TouchSet* touches, engine::Event* event) override;
    void ccTouchesEnded(engine::TouchSet* touches, engine::Event* event) override;

    // Creates the controller when none is set.
    void initUIMainLayer();
    // Ignores null.
    void setUIMainLogic(UIMainLogic* logic);
    UIMainLogic* getUIMainLogic() const { return m_pUIMainLogic.get(); }

    static constexpr int kTouchPriority = -9999;

    // Resolves nothing.
    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                          const std::string& selectorName) override;
    // For this layer as owner, the button callback of a selector of the
    // button table; anything else resolves to nothing.
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;

    // The button callbacks: nothing without a controller; otherwise the
    // quick layer collapses first (except where the table says not) and the
    // controller's operation of the same name runs.
#define UIMAIN_DECLARE_BUTTON(Name, Selector, Collapses)                                                     \
    void onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent event);
    UIMAIN_BUTTONS(UIMAIN_DECLARE_BUTTON)
#undef UIMAIN_DECLARE_BUTTON

private:
    engine::RefPtr<UIMainLogic> m_pUIMainLogic;
};
