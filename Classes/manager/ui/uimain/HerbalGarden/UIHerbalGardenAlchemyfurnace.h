#pragma once
// The alchemy furnace: the experience bar, the kind list on the left (eight
// kind buttons in a scroll view), five recipe slots, the two materials with
// the numbers needed and held, the count and the start button. Both windows
// bind and forward only; the garden controller holds the recipes, the
// selections and the count.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"

// The furnace's kind list, the content of its scroll view.
class UIScrollHerbalGardenLeft : public HerbalGardenSideWindow<UIScrollHerbalGardenLeft> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/HerbalGarden/UIScrollHerbalGardenLeft.ccbi";
    static constexpr std::size_t kKinds = 8;
    using Kinds = std::array<engine::RefPtr<CustomSpriteButton>, kKinds>;

    UI_LAYOUT_CREATOR(UIScrollHerbalGardenLeft)
    static const UILayoutMembers<UIScrollHerbalGardenLeft>& layoutMembers();
    // The selectors end with ";" and the fourth one has no digit.
    static const UILayoutButtons<UIScrollHerbalGardenLeft>& layoutButtons();

    UI_BUTTON_HANDLER(HBAlchemyfurnaceLv)

    const Kinds& getKinds() const { return m_arrKind; }

private:
    Kinds m_arrKind;
};
UI_LAYOUT_LOADER(UIScrollHerbalGardenLeft, engine::LayerLoader)

class UIHerbalGardenAlchemyfurnace : public HerbalGardenSideWindow<UIHerbalGardenAlchemyfurnace> {
public:
    static constexpr const char* kLayoutPath =
        "20130603/Files/HerbalGarden/UIHerbalGardenAlchemyfurnace.ccbi";
    static constexpr std::size_t kSlots = 5;
    template <class T> using Slots = std::array<engine::RefPtr<T>, kSlots>;

    UI_LAYOUT_CREATOR(UIHerbalGardenAlchemyfurnace)
    static const UILayoutMembers<UIHerbalGardenAlchemyfurnace>& layoutMembers();
    static const UILayoutButtons<UIHerbalGardenAlchemyfurnace>& layoutButtons();

    UI_BUTTON_HANDLER(HBAlchemyfurnaceCloseBtn)
    // Opens the pharmacist's level-up popup.
    UI_BUTTON_HANDLER(HBAlchemyfurnaceLvUpBtn)
    // Every recipe button selects the recipe it carries as its user object.
    UI_BUTTON_HANDLER(HBAlchemyfurnaceItemBtn)
    UI_BUTTON_HANDLER(HBmaterialsLeftBtn)
    UI_BUTTON_HANDLER(HBmaterialsRightBtn)
    UI_BUTTON_HANDLER(HBRefiningStartBtn)

    engine::Sprite* getStrip() const { return m_pHBAlchemyfurnaceLvUpNumStrip1.get(); }
    engine::LabelTTF* getBarCount() const { return m_pHBAlchemyfurnaceLvUpNumBarCount1.get(); }
    engine::LabelTTF* getLevelName() const { return m_pHBAlchemyfurnaceLvName1.get(); }
    CustomScrollView* getKindScroll() const { return m_pUIScrollHBLeft.get(); }
    const Slots<CCSpriteButton>& getItemBtns() const { return m_arrItemBtn; }
    const Slots<engine::Sprite>& getItems() const { return m_arrItem; }
    const Slots<engine::LabelTTF>& getItemNames() const { return m_arrItemName; }
    // The two materials: icon, name, number needed ("/n", the tag one pill's
    // need) and number held (the tag the count).
    engine::Sprite* getMaterialIcon(int m) const {
        return (m == 0 ? m_pHBmaterials01 : m_pHBmaterials02).get();
    }
    engine::LabelTTF* getMaterialName(int m) const {
        return (m == 0 ? m_pHBmaterials01Name : m_pHBmaterials02Name).get();
    }
    engine::LabelTTF* getNeed(int m) const {
        return (m == 0 ? m_pHBmaterialsNum1 : m_pHBmaterialsNum2).get();
    }
    engine::LabelTTF* getHeld(int m) const {
        return (m == 0 ? m_pHBmaterialsNum1a : m_pHBmaterialsNum2a).get();
    }
    CCSpriteButton* getLeftBtn() const { return m_pHBmaterialsLeftBtn.get(); }
    CCSpriteButton* getRightBtn() const { return m_pHBmaterialsRightBtn.get(); }
    engine::LabelTTF* getOdds() const { return m_pHBmaterialsOdds.get(); }
    engine::LabelTTF* getProficiency() const { return m_pHBmaterialsProficiency.get(); }
    CCSpriteButton* getStartBtn() const { return m_pHBRefiningStartBtn.get(); }
    CustomEditBox* getCountBox() const { return m_pHBmaterialsTxtBox3.get(); }

private:
    template <std::size_t I> static void addSlot(UILayoutMembers<UIHerbalGardenAlchemyfurnace>& rows);

    engine::RefPtr<CCSpriteButton> m_pHBAlchemyfurnaceCloseBtn;
    engine::RefPtr<engine::Sprite> m_pHBAlchemyfurnaceLvUpNumStrip1;
    engine::RefPtr<engine::Node> m_pHBAlchemyfurnaceLvUpNode1;
    engine::RefPtr<engine::LabelTTF> m_pHBAlchemyfurnaceLvUpNumBarCount1;
    engine::RefPtr<engine::LabelTTF> m_pHBAlchemyfurnaceLvName1;
    engine::RefPtr<CCSpriteButton> m_pHBAlchemyfurnaceLvUpBtn;
    engine::RefPtr<CustomScrollView> m_pUIScrollHBLeft;
    Slots<CCSpriteButton> m_arrItemBtn;
    Slots<engine::Sprite> m_arrItem;
    Slots<engine::LabelTTF> m_arrItemName;
    engine::RefPtr<engine::Node> m_pHBAlchemyfurnaceItemNode1;
    engine::RefPtr<engine::Sprite> m_pHBmaterials01;
    engine::RefPtr<engine::Sprite> m_pHBmaterials02;
    engine::RefPtr<engine::LabelTTF> m_pHBmaterialsNum1;
    engine::RefPtr<engine::LabelTTF> m_pHBmaterialsNum1a;
    engine::RefPtr<engine::LabelTTF> m_pHBmaterialsNum2a;
    engine::RefPtr<engine::LabelTTF> m_pHBmaterialsNum2;
    engine::RefPtr<CCSpriteButton> m_pHBmaterialsLeftBtn;
    engine::RefPtr<CCSpriteButton> m_pHBmaterialsRightBtn;
    engine::RefPtr<engine::LabelTTF> m_pHBmaterialsOdds;
    engine::RefPtr<engine::LabelTTF> m_pHBmaterialsProficiency;
    engine::RefPtr<CCSpriteButton> m_pHBRefiningStartBtn;
    engine::RefPtr<CustomEditBox> m_pHBmaterialsTxtBox3;
    engine::RefPtr<engine::LabelTTF> m_pHBmaterials01Name;
    engine::RefPtr<engine::LabelTTF> m_pHBmaterials02Name;
};
UI_LAYOUT_LOADER(UIHerbalGardenAlchemyfurnace, engine::LayerLoader)
