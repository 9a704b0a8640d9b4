#pragma once
// The guide's task overlays: full-screen layers that bind the nodes of their
// layout by name and hand every button press to the overlay registry, which
// passes it on to the guide controller. They hold no guide logic; each class
// is one row of guideOverlayClasses().
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/Control.h"
#include "manager/ui/Guide/GuideOverlayTable.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UILayoutLoader.h"

class GuideReviseLogic;

class UIGuideTaskLayer : public UIBaseLayer,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver {
public:
    // The most buttons one overlay has.
    static constexpr std::size_t kMaxButtons = 20;

    ~UIGuideTaskLayer() override;

    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                          const std::string& selectorName) override;
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) override;

    const GuideOverlayClass& overlayRow() const { return m_row; }
    // The bound node of that name; null when unbound or not one of the names.
    engine::Node* getMember(const std::string& name) const;
    // The names whose node is missing.
    std::vector<std::string> unboundNames() const;
    GuideReviseLogic* getGuideReviseLogic() const { return m_pGuideReviseLogic; }

protected:
    explicit UIGuideTaskLayer(const GuideOverlayClass& row);
    // Keeps the registry unless the argument is null; nothing calls it, presses
    // reach the registry through the controller.
    void storeGuideReviseLogic(GuideReviseLogic* logic) {
        if (logic)
            m_pGuideReviseLogic = logic;
    }

private:
    template <std::size_t I> void onClickButton(engine::Ref* sender, engine::ControlEvent event) {
        press(I, sender, event);
    }
    template <std::size_t... I>
    static std::vector<engine::SelControlHandler> handlers(std::index_sequence<I...>);
    void press(std::size_t button, engine::Ref* sender, engine::ControlEvent event);

    const GuideOverlayClass& m_row;
    std::vector<engine::RefPtr<engine::Node>> m_nodes;
    GuideReviseLogic* m_pGuideReviseLogic = nullptr;
};

// One overlay class: its row, its creator, its registry setter (named as the
// class names it) and its loader.
#define UI_GUIDE_TASK(Number, Setter)                                                                        \
    class UIGuideTask##Number : public UIGuideTaskLayer {                                                    \
    public:                                                                                                  \
        UI_LAYOUT_CREATOR(UIGuideTask##Number)                                                               \
        UIGuideTask##Number() : UIGuideTaskLayer(*findGuideOverlay("UIGuideTask" #Number)) {}                \
        void Setter(GuideReviseLogic* logic) { storeGuideReviseLogic(logic); }                               \
    };                                                                                                       \
    UI_LAYOUT_LOADER(UIGuideTask##Number, engine::LayerLoader)

UI_GUIDE_TASK(115, setGuideReviseLogic)
UI_GUIDE_TASK(117, setGuideReviseLogic)
UI_GUIDE_TASK(120, setGuideReviseLogic)
UI_GUIDE_TASK(122, setGuideReviseLogic)
UI_GUIDE_TASK(132, setGuideReviseLogic)
UI_GUIDE_TASK(138, setGuideReviseLogic)
UI_GUIDE_TASK(176, setGuideReviseLogic)
UI_GUIDE_TASK(2011, setGuideReviseLogic)
UI_GUIDE_TASK(524, setGuideReviseLogic)
UI_GUIDE_TASK(900, setGuideReviseLogic)
UI_GUIDE_TASK(901, setGuideReviseLogic)
UI_GUIDE_TASK(902, setGuideReviseLogic)
UI_GUIDE_TASK(904, setGuideReviseLogic)
UI_GUIDE_TASK(907, setGuideReviseLogic)
UI_GUIDE_TASK(908, setGuideReviseLogic)
UI_GUIDE_TASK(909, setGuideReviseLogic)
UI_GUIDE_TASK(910, setGuideReviseLogic)
UI_GUIDE_TASK(911, setGuideReviseLogic)
UI_GUIDE_TASK(912, setGuideReviseLogic)
UI_GUIDE_TASK(913, setUIGuideLogic)
UI_GUIDE_TASK(914, setGuideReviseLogic)
UI_GUIDE_TASK(915, setUIGuideLogic)

#undef UI_GUIDE_TASK
