/*
 * Declares the two divination windows as layout-bound classes whose controls are filled from the
 * layout and read through getters. The controller works on those controls through the raw pointers
 * the getters return, and button presses travel the other way, from the window to the controller.
 * The windows hold their controls by counted pointers, and a control that has not been bound reads
 * as null.
 */
#pragma once
// Divination's two windows: the lot tube (shake it by button or by shaking
// the phone) and the result panel (six lots, the fortune, up to two rewards,
// buy, collect and draw again). Both keep a plain pointer to the divination
// controller, which the HUD keeps.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

// The full type is needed only in the source file, where presses are handed to it.
class UIDivineLogic;

// Passes itself and its controller type to the base template, which is also where m_pLogic comes
// from.
class UIActivityFortunetelling : public UILayoutWindow<UIActivityFortunetelling, UIDivineLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIActivityFortunetelling.ccbi";
    // Sizes m_arrTube and must agree with the element rows of the binding table, which fill slots
    // 0 to 6.
    static constexpr int kTubePictures = 7;

    UI_LAYOUT_CREATOR(UIActivityFortunetelling)
    static const UILayoutMembers<UIActivityFortunetelling>& layoutMembers();
    static const UILayoutButtons<UIActivityFortunetelling>& layoutButtons();
    void setUIDivineLogic(UIDivineLogic* logic);

    UI_BUTTON_HANDLER(UIActivityFortunetellingCloseBtn)
    UI_BUTTON_HANDLER(UIActivityFortunetellingBtn02)

    CCSpriteButton* getCloseBtn() const { return m_pUIActivityFortunetellingCloseBtn.get(); }
    // The getters return uncounted pointers: null before the layout is bound, and not to be kept
    // longer than the window.
    CCSpriteButton* getShakeBtn() const { return m_pUIActivityFortunetellingBtn02.get(); }
    engine::LabelTTF* getDrawsLabel() const { return m_pUIAFtellingNumber02.get(); }
    // The index must be 0 to 6. There is no range check, and the cast turns a negative number into
    // a huge one.
    engine::Sprite* getTubePicture(int i) const { return m_arrTube[static_cast<std::size_t>(i)].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIActivityFortunetellingCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIActivityFortunetellingBtn02;
    // Bound from the layout like the others, but it has no getter, so code outside the class
    // cannot reach it through this interface.
    engine::RefPtr<engine::Node> m_pUIAFtellingEffect;
    engine::RefPtr<engine::LabelTTF> m_pUIAFtellingNumber02;
    std::array<engine::RefPtr<engine::Sprite>, kTubePictures> m_arrTube;
};

UI_LAYOUT_LOADER(UIActivityFortunetelling, engine::LayerLoader)

class UIActivityFortunetelling01 : public UILayoutWindow<UIActivityFortunetelling01, UIDivineLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Activity/UIActivityFortunetelling01.ccbi";
    // Sizes m_arrLots; the binding table fills slots 0 to 5, and a change here needs matching rows
    // there.
    static constexpr int kLots = 6;

    UI_LAYOUT_CREATOR(UIActivityFortunetelling01)
    static const UILayoutMembers<UIActivityFortunetelling01>& layoutMembers();
    static const UILayoutButtons<UIActivityFortunetelling01>& layoutButtons();
    // Has to be called for this window separately from the tube window, even when both share one
    // controller.
    void setUIDivineLogic(UIDivineLogic* logic);

    UI_BUTTON_HANDLER(UIActivityFortunetelling01CloseBtn)
    UI_BUTTON_HANDLER(UIActivityFortunetelling01Btn01)
    UI_BUTTON_HANDLER(UIActivityFortunetelling01Btn02)
    UI_BUTTON_HANDLER(UIActivityFortunetelling01Btn03)

    CCSpriteButton* getCloseBtn() const { return m_pUIActivityFortunetelling01CloseBtn.get(); }
    CCSpriteButton* getBuyBtn() const { return m_pUIActivityFortunetelling01Btn01.get(); }
    CCSpriteButton* getCollectBtn() const { return m_pUIActivityFortunetelling01Btn02.get(); }
    CCSpriteButton* getAgainBtn() const { return m_pUIActivityFortunetelling01Btn03.get(); }
    engine::LabelTTF* getCostLabel() const { return m_pUIAFtelling01Number02.get(); }
    engine::LabelTTF* getValueLabel() const { return m_pUIAFtelling01Number03.get(); }
    engine::LabelTTF* getResultLabel() const { return m_pFortunetellingResult.get(); }
    UIItemActionClick* getUseItem() const { return m_pUIAFtelling01UseItem01.get(); }
    // Index 0 gives the first reward cell and any other value the second, so getReward(1) and
    // getReward(5) return the same cell; callers should keep to 0 and 1.
    UIItemActionClick* getReward(int i) const {
        return i == 0 ? m_pUIAFtelling01Item07.get() : m_pUIAFtelling01Item08.get();
    }
    // The index must be 0 to 5 and is not checked.
    engine::Sprite* getLot(int i) const { return m_arrLots[static_cast<std::size_t>(i)].get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUIActivityFortunetelling01CloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIActivityFortunetelling01Btn01;
    engine::RefPtr<CCSpriteButton> m_pUIActivityFortunetelling01Btn02;
    engine::RefPtr<CCSpriteButton> m_pUIActivityFortunetelling01Btn03;
    // This label and the picture m_pUIAFtelling01UersPic01 are bound without getters; the other
    // controls of this window can be read from outside.
    engine::RefPtr<engine::LabelTTF> m_pUIAFtelling01ItemName01;
    engine::RefPtr<engine::LabelTTF> m_pUIAFtelling01Number02;
    engine::RefPtr<UIItemActionClick> m_pUIAFtelling01UseItem01;
    std::array<engine::RefPtr<engine::Sprite>, kLots> m_arrLots;
    engine::RefPtr<engine::Sprite> m_pUIAFtelling01UersPic01;
    engine::RefPtr<engine::LabelTTF> m_pUIAFtelling01Number03;
    engine::RefPtr<engine::LabelTTF> m_pFortunetellingResult;
    // The reward cells stay out of m_arrLots because they are item cells, while the lots are plain
    // sprites.
    engine::RefPtr<UIItemActionClick> m_pUIAFtelling01Item07;
    engine::RefPtr<UIItemActionClick> m_pUIAFtelling01Item08;
};

UI_LAYOUT_LOADER(UIActivityFortunetelling01, engine::LayerLoader)
