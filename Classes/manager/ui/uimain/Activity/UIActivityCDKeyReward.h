/*
 * Holds the bound nodes of both layers and gives them out by number, hiding that the single item's
 * cell and name live outside the arrays. initView may be called again on the same window, as it
 * resets what the last list left. Pointers from the getters can be null where the layout bound
 * nothing, so users test them.
 */
#pragma once
// The goods a gift code granted: up to seven cells with their names when two
// or more came, one cell on its own layer otherwise.
#include <array>

#include "Packets/Activity/CDKeyMessages.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIActivityCDKeyReward : public UILayoutWindow<UIActivityCDKeyReward>,
                              public engine::NodeLoaderListener {
public:
    // Size of the cell and name arrays. kCells + 1 is used as the number of the single cell, so a
    // change here shifts that number as well.
    static constexpr int kCells = 7;

    UI_LAYOUT_CREATOR(UIActivityCDKeyReward)
    static const UILayoutMembers<UIActivityCDKeyReward>& layoutMembers();
    static const UILayoutButtons<UIActivityCDKeyReward>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initView(const Packets::CActivityCDKeyList& list);

    UI_BUTTON_HANDLER(UIActivityCDKeyRewardCloseBtn)
    UI_BUTTON_HANDLER(UIActivityCDKeyReward02CloseBtn)

    CCSpriteButton* getCloseBtn() const { return m_pUIActivityCDKeyRewardCloseBtn.get(); }
    CCSpriteButton* getSingleCloseBtn() const { return m_pUIActivityCDKeyReward02CloseBtn.get(); }
    // Layer 1 is for two or more goods; any other n gives the single-item layer.
    engine::Node* getLayer(int n) const {
        return n == 1 ? m_pUIActivityCDKeyRewardlayer01.get() : m_pUIActivityCDKeyRewardlayer02.get();
    }
    // Cell k, 1 to 8 (8 is the single-item layer's).
    UIItemActionClick* getCell(int k) const {
        // Numbers 1 to 7 read indexes 0 to 6, and 8 bypasses the array. Nothing checks the range,
        // so 0 or 9 would read outside the array.
        return k == kCells + 1 ? m_pUIActivityCDKeyItemicon08.get() : m_arrCells[k - 1].get();
    }
    // Takes the same numbers as getCell, so one k gives a cell and the name that belongs to it.
    engine::LabelTTF* getName(int k) const {
        return k == kCells + 1 ? m_pUIActivityCDKeyID08.get() : m_arrNames[k - 1].get();
    }

private:
    // Fills and shows cell k and its name, but not the layer around them; initView has to choose
    // the layer.
    void fill(int k, const Packets::CActivityCDKeyList::ActivityCDKeyGoods& goods);
    void leave();

    engine::RefPtr<CCSpriteButton> m_pUIActivityCDKeyRewardCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIActivityCDKeyReward02CloseBtn;
    engine::RefPtr<engine::Node> m_pUIActivityCDKeyRewardlayer01;
    engine::RefPtr<engine::Node> m_pUIActivityCDKeyRewardlayer02;
    std::array<engine::RefPtr<UIItemActionClick>, kCells> m_arrCells;
    std::array<engine::RefPtr<engine::LabelTTF>, kCells> m_arrNames;
    engine::RefPtr<UIItemActionClick> m_pUIActivityCDKeyItemicon08;
    engine::RefPtr<engine::LabelTTF> m_pUIActivityCDKeyID08;
};

UI_LAYOUT_LOADER(UIActivityCDKeyReward, engine::LayerLoader)
