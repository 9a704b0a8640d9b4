/*
 * Holds the nodes of the stall view and offers them through plain getters, without any logic of
 * its own. The layout loader fills the fields by the tables from layoutMembers and layoutButtons,
 * and the stall controller then reads them to show one of the two forms of the view.
 */
#pragma once
// The stall view: the own stall (name box, rename and list buttons, the
// empty-stall tip) or another player's (owner's name, buy button), with the
// goods cells in a horizontally paged scroll view and its page arrows.
#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Stall/StallWindow.h"

// Passes itself to StallWindow, so that the shared base can work with this class's own type and
// static tables.
class UIBuyingChakan : public StallWindow<UIBuyingChakan> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Buying/UIBuyingChakan.ccbi";
    UI_LAYOUT_CREATOR(UIBuyingChakan)
    static const UILayoutMembers<UIBuyingChakan>& layoutMembers();
    static const UILayoutButtons<UIBuyingChakan>& layoutButtons();

    // Each handler here has a row in layoutButtons and a forwarder in the .cpp; the three must be
    // kept together.
    UI_BUTTON_HANDLER(UIBCkCloseBtn)
    UI_BUTTON_HANDLER(UIBCkBtn01)
    UI_BUTTON_HANDLER(UIBCkBtn02)
    UI_BUTTON_HANDLER(UIBCkSSBtn)
    UI_BUTTON_HANDLER(BCkLeftArrow)
    UI_BUTTON_HANDLER(BCkRightArrow)

    engine::Sprite* getOtherTitle() const { return m_pUIBCkTt01.get(); }
    // The numbers run against what one may expect: title 02 is the own stall's and title 01 the
    // other player's.
    engine::Sprite* getOwnTitle() const { return m_pUIBCkTt02.get(); }
    CCSpriteButton* getCloseButton() const { return m_pUIBCkCloseBtn.get(); }
    CCSpriteButton* getBuyButton() const { return m_pUIBCkBtn01.get(); }
    CCSpriteButton* getListButton() const { return m_pUIBCkBtn02.get(); }
    CustomEditBox* getNameBox() const { return m_pUIBCkBox.get(); }
    CCSpriteButton* getRenameButton() const { return m_pUIBCkSSBtn.get(); }
    engine::Layer* getOwnLayer() const { return m_pUIBCkLayer01.get(); }
    CustomScrollView* getScrollView() const { return m_pScrollBuyingChakan.get(); }
    CCSpriteButton* getLeftArrow() const { return m_pBCkLeftArrow.get(); }
    CCSpriteButton* getRightArrow() const { return m_pBCkRightArrow.get(); }
    engine::LabelTTF* getOwnerName() const { return m_pUIBCkName001.get(); }
    engine::LabelTTF* getTips() const { return m_pUIBCkTips.get(); }

private:
    // Counted references keep the nodes alive as long as the window. The getters return bare
    // pointers and add no reference, and give null for a field that was not bound, so callers
    // should test before use.
    engine::RefPtr<engine::Sprite> m_pUIBCkTt01;
    engine::RefPtr<engine::Sprite> m_pUIBCkTt02;
    engine::RefPtr<CCSpriteButton> m_pUIBCkCloseBtn;
    engine::RefPtr<CCSpriteButton> m_pUIBCkBtn01;
    engine::RefPtr<CCSpriteButton> m_pUIBCkBtn02;
    engine::RefPtr<CustomEditBox> m_pUIBCkBox;
    engine::RefPtr<CCSpriteButton> m_pUIBCkSSBtn;
    engine::RefPtr<engine::Layer> m_pUIBCkLayer01;
    engine::RefPtr<CustomScrollView> m_pScrollBuyingChakan;
    engine::RefPtr<CCSpriteButton> m_pBCkLeftArrow;
    engine::RefPtr<CCSpriteButton> m_pBCkRightArrow;
    engine::RefPtr<engine::LabelTTF> m_pUIBCkName001;
    engine::RefPtr<engine::LabelTTF> m_pUIBCkTips;
};

UI_LAYOUT_LOADER(UIBuyingChakan, engine::LayerLoader)
