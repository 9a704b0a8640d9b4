#pragma once
// The lucky wheel: 14 prize cells in ring order, the highlight frame, the
// spin and collect buttons, the counters and the luck bar the window builds
// from its template sprite. The window holds its controller.
#include <array>

#include "common/custom/CustomProgressBar.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIMainLogic;
class UIActivityLuckWheelLogic;

class UIActivityLuckWheel : public UILayoutWindow<UIActivityLuckWheel, UIActivityLuckWheelLogic>,
                            public engine::NodeLoaderListener {
public:
    static constexpr int kCells = 14;
    static constexpr int kCounterZ = 100;

    UI_LAYOUT_CREATOR(UIActivityLuckWheel)
    ~UIActivityLuckWheel() override;
    static const UILayoutMembers<UIActivityLuckWheel>& layoutMembers();
    static const UILayoutButtons<UIActivityLuckWheel>& layoutButtons();
    // Makes the controller, gives it the window and hands it over.
    static void bindHosted(UIMainLogic& hud, UIBaseLayer& window);

    // Builds the luck bar from its template and lifts the bar's counter over it.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    // Keeps the controller, giving up the previous one; null is ignored.
    void setUIActivityLuckWheelLogic(UIActivityLuckWheelLogic* logic);

    UI_BUTTON_HANDLER(UIActivityLuckWheelBtn01)
    UI_BUTTON_HANDLER(UIActivityLuckWheelBtn02)
    UI_BUTTON_HANDLER(UIActivityLuckWheelCloseBtn)

    UIItemActionClick* getCell(int i) const { return m_arrCells[static_cast<std::size_t>(i)].get(); }
    engine::Sprite* getSelected() const { return m_pUIActivityLuckWheelItemSelected.get(); }
    CCSpriteButton* getSpinBtn() const { return m_pUIActivityLuckWheelBtn01.get(); }
    CCSpriteButton* getCollectBtn() const { return m_pUIActivityLuckWheelBtn02.get(); }
    CCSpriteButton* getCloseBtn() const { return m_pUIActivityLuckWheelCloseBtn.get(); }
    engine::LabelTTF* getTxt01() const { return m_pUIActivityLuckWheelTxt01.get(); }
    engine::LabelTTF* getTxt02() const { return m_pUIActivityLuckWheelTxt02.get(); }
    engine::LabelTTF* getTxt03() const { return m_pUIActivityLuckWheelTxt03.get(); }
    CustomProgressBar* getLuckBar() const { return m_pLuckBar.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIActivityLuckWheelTxt01;
    engine::RefPtr<CCSpriteButton> m_pUIActivityLuckWheelBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIActivityLuckWheelBtn02;
    std::array<engine::RefPtr<UIItemActionClick>, kCells> m_arrCells;
    engine::RefPtr<engine::Sprite> m_pUIActivityLuckWheelItemSelected;
    engine::RefPtr<engine::Sprite> m_pHorseStrengthLuckBackground;
    engine::RefPtr<engine::Sprite> m_pUIActivityLuckWheelLuckBar01;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityLuckWheelTxt02;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityLuckWheelTxt03;
    engine::RefPtr<CCSpriteButton> m_pUIActivityLuckWheelCloseBtn;
    engine::RefPtr<engine::Sprite> m_pUIActivityLuckWheelAni01;
    engine::RefPtr<CustomProgressBar> m_pLuckBar;
};

UI_LAYOUT_LOADER(UIActivityLuckWheel, engine::LayerLoader)
