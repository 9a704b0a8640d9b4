#pragma once
// The window of layouts that need no code of their own (effect and tip
// animations, a few list nodes): a full window that takes the layout
// reader's callbacks and binds nothing and resolves nothing, so such a layout
// loads completely. A window embedding one may bind it as a member after
// checking its class.
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UILayoutLoader.h"

class UIDefaultPanel : public UIBaseLayer,
                       public engine::MemberVariableAssigner,
                       public engine::SelectorResolver {
public:
    UI_LAYOUT_CREATOR(UIDefaultPanel)
    ~UIDefaultPanel() override = default;

    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                          const std::string& selectorName) override;
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) override;
};

UI_LAYOUT_LOADER(UIDefaultPanel, engine::LayerLoader)
