#pragma once
// A cell of the membership window's character-level grid: the level, up to
// three items, the layout's mark and the claim button (tag = the cell's index).
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIActivityCorvaneLogic;

class UIActivityCorvaneItem01 : public UILayoutWindow<UIActivityCorvaneItem01, UIActivityCorvaneLogic> {
public:
    static constexpr int kItems = 3;

    UI_LAYOUT_CREATOR(UIActivityCorvaneItem01)
    static const UILayoutMembers<UIActivityCorvaneItem01>& layoutMembers();
    static const UILayoutButtons<UIActivityCorvaneItem01>& layoutButtons();
    // The controller, held without a reference (it holds this cell).
    void setUIActivityCorvaneLogic(UIActivityCorvaneLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(UIAQItemUseBtn01)

    engine::LabelTTF* getLevelText() const { return m_pUIAQItem01Num01.get(); }
    // Item k, 0 to 2.
    UIItemActionClick* getItem(int k) const { return m_arrItems[static_cast<std::size_t>(k)].get(); }
    engine::Sprite* getUsedMark() const { return m_pUIAQItemUseovericon.get(); }
    CCSpriteButton* getClaimBtn() const { return m_pUIAQItemUseBtn01.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pUIAQItem01Num01;
    std::array<engine::RefPtr<UIItemActionClick>, kItems> m_arrItems;
    engine::RefPtr<engine::Sprite> m_pUIAQItemUseovericon;
    engine::RefPtr<CCSpriteButton> m_pUIAQItemUseBtn01;
};

UI_LAYOUT_LOADER(UIActivityCorvaneItem01, engine::LayerLoader)
