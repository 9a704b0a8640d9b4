/*
 * Holds the nodes of both layers in one window and leaves their contents and visibility to the
 * marriage logic. The logic fills one layer, then shows it and hides the other, so the two are
 * never meant to be seen together. Presses travel the other way, from a button through its handler
 * here to the logic. The numbers in the member names come from the layout and do not say what a
 * label shows.
 */
#pragma once
// The propose window: the first layer makes a proposal to the target (its
// card, the chosen jade, the jade list, shop and send buttons), the second
// answers a received one (the proposer's card, the offered jade, two answers).
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/scene/Layer.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

// Declared and not included, since just a pointer to it is kept.
class UIMarriageLogic;

// The base class takes the controller's type as its second argument; m_pLogic, set below, is where
// the button presses go.
class UICouplesPropose : public UILayoutWindow<UICouplesPropose, UIMarriageLogic> {
public:
    UI_LAYOUT_CREATOR(UICouplesPropose)
    static const UILayoutMembers<UICouplesPropose>& layoutMembers();
    static const UILayoutButtons<UICouplesPropose>& layoutButtons();

    // A null controller is ignored.
    void setUIMarriageLogic(UIMarriageLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(UICouplesProposeCloseBtn)
    UI_BUTTON_HANDLER(UICouplesProposeL1Btn01)
    UI_BUTTON_HANDLER(UICouplesProposeL1Btn02)
    UI_BUTTON_HANDLER(UICouplesProposeL1Btn03)
    UI_BUTTON_HANDLER(UICouplesProposeL2Btn01)
    UI_BUTTON_HANDLER(UICouplesProposeL2Btn02)

    CCSpriteButton* getUICouplesProposeCloseBtn() const { return m_pUICouplesProposeCloseBtn.get(); }
    engine::Sprite* getUICouplesProposeL1Playericon01() const {
        return m_pUICouplesProposeL1Playericon01.get();
    }
    engine::LabelTTF* getUICouplesProposeL1Txt01() const { return m_pUICouplesProposeL1Txt01.get(); }
    engine::LabelTTF* getUICouplesProposeL1Txt02() const { return m_pUICouplesProposeL1Txt02.get(); }
    // Takes the guild's name, while Txt03 takes the faction's, so the order on this layer is name,
    // level, faction, guild for 01, 02, 03, 04.
    engine::LabelTTF* getUICouplesProposeL1Txt04() const { return m_pUICouplesProposeL1Txt04.get(); }
    engine::LabelTTF* getUICouplesProposeL1Txt03() const { return m_pUICouplesProposeL1Txt03.get(); }
    // A plain picture that does not react to presses. It stays hidden, with Txt05, until
    // setSelectedJade in the logic has a jade to show.
    engine::Sprite* getUICouplesProposeL1Itemicon01() const { return m_pUICouplesProposeL1Itemicon01.get(); }
    engine::LabelTTF* getUICouplesProposeL1Txt05() const { return m_pUICouplesProposeL1Txt05.get(); }
    // Opens the list of jades from the bag, leaving this window up; Btn02 asks for the shop and
    // Btn03 sends the proposal, and both of those close it.
    CCSpriteButton* getUICouplesProposeL1Btn01() const { return m_pUICouplesProposeL1Btn01.get(); }
    CCSpriteButton* getUICouplesProposeL1Btn02() const { return m_pUICouplesProposeL1Btn02.get(); }
    CCSpriteButton* getUICouplesProposeL1Btn03() const { return m_pUICouplesProposeL1Btn03.get(); }
    engine::Layer* getUICouplesProposeLayer01() const { return m_pUICouplesProposeLayer01.get(); }
    engine::Sprite* getUICouplesProposeL2Playericon01() const {
        return m_pUICouplesProposeL2Playericon01.get();
    }
    engine::LabelTTF* getUICouplesProposeL2Txt01() const { return m_pUICouplesProposeL2Txt01.get(); }
    engine::LabelTTF* getUICouplesProposeL2Txt02() const { return m_pUICouplesProposeL2Txt02.get(); }
    // Takes the guild's name and Txt03 the faction's, as on the first layer.
    engine::LabelTTF* getUICouplesProposeL2Txt04() const { return m_pUICouplesProposeL2Txt04.get(); }
    engine::LabelTTF* getUICouplesProposeL2Txt03() const { return m_pUICouplesProposeL2Txt03.get(); }
    // An action cell and not a sprite like its first-layer counterpart, because a press on the
    // offered jade asks for its details.
    UIItemActionClick* getUICouplesProposeL2Playericon02() const {
        return m_pUICouplesProposeL2Playericon02.get();
    }
    engine::LabelTTF* getUICouplesProposeL2Txt05() const { return m_pUICouplesProposeL2Txt05.get(); }
    // Declines the proposal; Btn02 accepts it. Swapping the two in the layout would swap the
    // answers sent.
    CCSpriteButton* getUICouplesProposeL2Btn01() const { return m_pUICouplesProposeL2Btn01.get(); }
    CCSpriteButton* getUICouplesProposeL2Btn02() const { return m_pUICouplesProposeL2Btn02.get(); }
    engine::Layer* getUICouplesProposeLayer02() const { return m_pUICouplesProposeLayer02.get(); }

private:
    engine::RefPtr<CCSpriteButton> m_pUICouplesProposeCloseBtn;
    engine::RefPtr<engine::Sprite> m_pUICouplesProposeL1Playericon01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL1Txt01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL1Txt02;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL1Txt04;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL1Txt03;
    engine::RefPtr<engine::Sprite> m_pUICouplesProposeL1Itemicon01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL1Txt05;
    engine::RefPtr<CCSpriteButton> m_pUICouplesProposeL1Btn01;
    engine::RefPtr<CCSpriteButton> m_pUICouplesProposeL1Btn02;
    engine::RefPtr<CCSpriteButton> m_pUICouplesProposeL1Btn03;
    // Shown when the player makes a proposal and hidden when one is being answered;
    // m_pUICouplesProposeLayer02 is its opposite.
    engine::RefPtr<engine::Layer> m_pUICouplesProposeLayer01;
    engine::RefPtr<engine::Sprite> m_pUICouplesProposeL2Playericon01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL2Txt01;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL2Txt02;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL2Txt04;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL2Txt03;
    engine::RefPtr<UIItemActionClick> m_pUICouplesProposeL2Playericon02;
    engine::RefPtr<engine::LabelTTF> m_pUICouplesProposeL2Txt05;
    engine::RefPtr<CCSpriteButton> m_pUICouplesProposeL2Btn01;
    engine::RefPtr<CCSpriteButton> m_pUICouplesProposeL2Btn02;
    engine::RefPtr<engine::Layer> m_pUICouplesProposeLayer02;
};

UI_LAYOUT_LOADER(UICouplesPropose, engine::LayerLoader)
