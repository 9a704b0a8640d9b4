/*
 * Declares the flower window as a holder of layout controls, with the flower cells in a fixed
 * array and the rest in single fields. UIMarriageLogic reaches them through the getters and
 * receives the presses of the two buttons. The window keeps no flower counts or receiver data, so
 * what it shows is whatever was last written to its controls.
 */
#pragma once
// The flower window: five cells for the flower stacks taken from the bag,
// the two totals, the receiver's card and the give and close buttons.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UIMarriageLogic;

class UICouplesFlower : public UILayoutWindow<UICouplesFlower, UIMarriageLogic> {
public:
    // Raising this also needs new uiElement rows in the .cpp; without them the added slots stay
    // null.
    static constexpr std::size_t kFlowerCells = 5;
    UI_LAYOUT_CREATOR(UICouplesFlower)
    static const UILayoutMembers<UICouplesFlower>& layoutMembers();
    static const UILayoutButtons<UICouplesFlower>& layoutButtons();

    // A null controller is ignored.
    void setUIMarriageLogic(UIMarriageLogic* logic) {
        // A null argument is skipped, so the window keeps the controller it already has.
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UICouplesFlowerCloseBtn)
    UI_BUTTON_HANDLER(UICouplesFlowerBtn01)

    CCSpriteButton* getUICouplesFlowerCloseBtn() const { return m_pUICouplesFlowerCloseBtn.get(); }
    CCSpriteButton* getUICouplesFlowerBtn01() const { return m_pUICouplesFlowerBtn01.get(); }
    // The range check lets a caller loop past the end and stop on null: 4 reaches the last cell, 5
    // returns null. An unset cell returns null as well.
    UIItemActionClick* getFlowerCells(std::size_t i) const {
        return i < kFlowerCells ? m_arrFlowerCells[i].get() : nullptr;
    }
    engine::LabelTTF* getUICouplesFlowerTxt01() const { return m_pUICouplesFlowerTxt01.get(); }
    engine::LabelTTF* getUICouplesFlowerTxt02() const { return m_pUICouplesFlowerTxt02.get(); }
    engine::Sprite* getUICouplesFlowerPlayerPic01() const { return m_pUICouplesFlowerPlayerPic01.get(); }
    engine::LabelTTF* getUICouplesFlowerTxt03() const { return m_pUICouplesFlowerTxt03.get(); }
    engine::LabelTTF* getUICouplesFlowerTxt04() const { return m_pUICouplesFlowerTxt04.get(); }
    engine::LabelTTF* getUICouplesFlowerTxt05() const { return m_pUICouplesFlowerTxt05.get(); }
    engine::LabelTTF* getUICouplesFlowerTxt06() const { return m_pUICouplesFlowerTxt06.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUICouplesFlowerCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUICouplesFlowerBtn01;
    // The array starts with null references, and slots are filled by name rather than by the order
    // of controls in the layout.
    std::array<engine::RefPtr<UIItemActionClick>, kFlowerCells> m_arrFlowerCells;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesFlowerTxt01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesFlowerTxt02;
    engine::RefPtr<engine::Sprite> m_pUICouplesFlowerPlayerPic01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesFlowerTxt03;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesFlowerTxt04;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesFlowerTxt05;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesFlowerTxt06;
};

UI_LAYOUT_LOADER(UICouplesFlower, engine::LayerLoader)
