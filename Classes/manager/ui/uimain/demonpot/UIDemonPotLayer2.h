/*
 * Holds the widgets of the codex detail and lends them out through getters, while keeping no demon
 * data of its own. UIDemonPotLogic looks up the demon, writes texts, colours and icons through
 * these getters, and receives the presses of the submit and refine buttons.
 */
#pragma once
// The codex detail: the chosen demon's name, level, portrait, attributes and its three materials.
// Every press goes to the codex logic once it is set; a press before does nothing.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

// Declared only, so that users of this header do not pull in the logic; the .cpp includes the full
// type.
class UIDemonPotLogic;

class UIDemonPotLayer2 : public UILayoutWindow<UIDemonPotLayer2, UIDemonPotLogic> {
public:
    UI_LAYOUT_CREATOR(UIDemonPotLayer2)
    static const UILayoutMembers<UIDemonPotLayer2>& layoutMembers();
    static const UILayoutButtons<UIDemonPotLayer2>& layoutButtons();

    // A null logic is ignored.
    void setUIDemonPotLogic(UIDemonPotLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(DemonPotLayer2SubmitBtn)
    UI_BUTTON_HANDLER(DemonPotLayer2RefineBtn)

    engine::LabelTTF* getDemonPotLayer2Name() const { return m_pDemonPotLayer2Name.get(); }
    engine::LabelTTF* getDemonPotLayer2Des() const { return m_pDemonPotLayer2Des.get(); }
    engine::LabelTTF* getDemonPotLayer2Level() const { return m_pDemonPotLayer2Level.get(); }
    // The index is zero-based. An index past the end gives null instead of reading outside the
    // array: 0 to 2 are valid here, 3 gives null. The logic's label helpers skip a null label.
    engine::LabelTTF* getBagCount(std::size_t i) const {
        return i < m_pBagCount.size() ? m_pBagCount[i].get() : nullptr;
    }
    engine::LabelTTF* getItemName(std::size_t i) const {
        return i < m_pItemName.size() ? m_pItemName[i].get() : nullptr;
    }
    // The logic writes this amount with a leading slash, so 5 reads "/5" beside the handed-in
    // count.
    engine::LabelTTF* getRequired(std::size_t i) const {
        return i < m_pRequired.size() ? m_pRequired[i].get() : nullptr;
    }
    engine::LabelTTF* getHandedIn(std::size_t i) const {
        return i < m_pHandedIn.size() ? m_pHandedIn[i].get() : nullptr;
    }
    // Captions and values go by the same index, 0 to 4.
    engine::LabelTTF* getAttrCaption(std::size_t i) const {
        return i < m_pAttrCaption.size() ? m_pAttrCaption[i].get() : nullptr;
    }
    engine::LabelTTF* getAttrValue(std::size_t i) const {
        return i < m_pAttrValue.size() ? m_pAttrValue[i].get() : nullptr;
    }
    // A caller must check for null before setting a texture.
    engine::Sprite* getItemIcon(std::size_t i) const {
        return i < m_pItemIcon.size() ? m_pItemIcon[i].get() : nullptr;
    }
    engine::Sprite* getDemonPotLayer2Avartar() const { return m_pDemonPotLayer2Avartar.get(); }
    CCSpriteButton* getDemonPotLayer2SubmitBtn() const { return m_pDemonPotLayer2SubmitBtn.get(); }
    CCSpriteButton* getDemonPotLayer2RefineBtn() const { return m_pDemonPotLayer2RefineBtn.get(); }

private:
    engine::RefPtr<engine::LabelTTF> m_pDemonPotLayer2Name;
    engine::RefPtr<engine::LabelTTF> m_pDemonPotLayer2Des;
    engine::RefPtr<engine::LabelTTF> m_pDemonPotLayer2Level;
    // In the four label arrays from here and in m_pItemIcon, index k means the same material of
    // the shown demon, so their sizes must stay equal to the number of materials per demon.
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_pBagCount;
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_pItemName;
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_pRequired;
    std::array<engine::RefPtr<engine::LabelTTF>, 3> m_pHandedIn;
    // Five entries, matching the five attribute values the logic reads for a demon.
    std::array<engine::RefPtr<engine::LabelTTF>, 5> m_pAttrCaption;
    std::array<engine::RefPtr<engine::LabelTTF>, 5> m_pAttrValue;
    std::array<engine::RefPtr<engine::Sprite>, 3> m_pItemIcon;
    engine::RefPtr<engine::Sprite> m_pDemonPotLayer2Avartar;
    // The logic switches both buttons on and off as the demon's state changes.
    engine::RefPtr<CCSpriteButton> m_pDemonPotLayer2SubmitBtn;
    engine::RefPtr<CCSpriteButton> m_pDemonPotLayer2RefineBtn;
};

UI_LAYOUT_LOADER(UIDemonPotLayer2, engine::LayerLoader)
