/*
 * Declares a window whose repeated rows are kept as parallel arrays, one array per kind of widget,
 * with the same index meaning the same row in each. The static tables tell the layout code which
 * node fills which member, and the getters then give the code that fills the page read-only access
 * to the arrays. Button handlers are declared here and defined as forwards in the source file.
 */
#pragma once
// The sowing window: the bag's seeds, five a page. It binds and forwards
// only; the garden controller holds the seeds, the page and the chosen plot.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"

// The class passes itself to its base as a template argument, so the base can reach the static
// tables and kLayoutPath without virtual calls.
class UIHerbalGardenSowing : public HerbalGardenSideWindow<UIHerbalGardenSowing> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/HerbalGarden/UIHerbalGardenSowing.ccbi";
    // Sets the length of every row array and of the index sequence that binds them. Raising it
    // needs matching lines in the name table of the source file and matching nodes in the layout.
    static constexpr std::size_t kRows = 5;
    // Each slot holds a counted reference, so a bound widget stays alive as long as the window
    // does.
    template <class T> using Rows = std::array<engine::RefPtr<T>, kRows>;

    UI_LAYOUT_CREATOR(UIHerbalGardenSowing)
    static const UILayoutMembers<UIHerbalGardenSowing>& layoutMembers();
    static const UILayoutButtons<UIHerbalGardenSowing>& layoutButtons();

    UI_BUTTON_HANDLER(HerbalGardenSowingCloseBtn)
    // Every row's button sows the seed it carries as its tag.
    UI_BUTTON_HANDLER(HBSowingBtn)
    UI_BUTTON_HANDLER(HBSowingLeftarrow)
    UI_BUTTON_HANDLER(HBSowingRightarrow)
    UI_BUTTON_HANDLER(HBSowingGotoShopBtn)

    const Rows<CCSpriteButton>& getButtons() const { return m_arrBtn; }
    // Returned by const reference: the arrays can't be resized or rebound from outside, but the
    // widgets they point to can still be changed.
    const Rows<engine::Sprite>& getIcons() const { return m_arrIcon; }
    const Rows<engine::LabelTTF>& getNames() const { return m_arrName; }
    const Rows<engine::LabelTTF>& getMatureTimes() const { return m_arrMature; }
    const Rows<engine::LabelTTF>& getWitherTimes() const { return m_arrWither; }
    const Rows<engine::LabelTTF>& getCounts() const { return m_arrCount; }
    const Rows<engine::Node>& getNodes() const { return m_arrNode; }
    // A plain pointer that hands over no reference; a caller that keeps it beyond the window must
    // retain it.
    engine::Node* getShopNode() const { return m_pHBSowingGotoShopNode.get(); }

private:
    // Defined in the source file and called only from layoutMembers there, so the template body
    // need not be in this header.
    template <std::size_t... I>
    static void addRows(UILayoutMembers<UIHerbalGardenSowing>& rows, std::index_sequence<I...>);

    engine::RefPtr<CCSpriteButton> m_pHerbalGardenSowingCloseBtn;
    Rows<CCSpriteButton> m_arrBtn;
    Rows<engine::Sprite> m_arrIcon;
    Rows<engine::LabelTTF> m_arrName;
    // Bound to the "_1" time label of each row; m_arrWither takes the "_2" label.
    Rows<engine::LabelTTF> m_arrMature;
    Rows<engine::LabelTTF> m_arrWither;
    Rows<engine::LabelTTF> m_arrCount;
    Rows<engine::Node> m_arrNode;
    engine::RefPtr<CCSpriteButton> m_pHBSowingLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pHBSowingRightarrow;
    engine::RefPtr<CCSpriteButton> m_pHBSowingGotoShopBtn;
    engine::RefPtr<engine::Node> m_pHBSowingGotoShopNode;
};
UI_LAYOUT_LOADER(UIHerbalGardenSowing, engine::LayerLoader)
