#pragma once
// The garden's friends list, five friends a page. It binds and forwards only;
// the garden controller holds the friends and the page.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenShop.h"

class UIHerbalGardenFriend : public HerbalGardenSideWindow<UIHerbalGardenFriend> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/HerbalGarden/UIHerbalGardenFriend.ccbi";
    static constexpr std::size_t kRows = 5;
    template <class T> using Rows = std::array<engine::RefPtr<T>, kRows>;

    UI_LAYOUT_CREATOR(UIHerbalGardenFriend)
    static const UILayoutMembers<UIHerbalGardenFriend>& layoutMembers();
    static const UILayoutButtons<UIHerbalGardenFriend>& layoutButtons();

    UI_BUTTON_HANDLER(HBFriendBtn1)
    // The second close selector closes the list the same way.
    UI_BUTTON_HANDLER(HBFriendCloseBtn)
    // Every row's button visits the friend it carries as its tag.
    UI_BUTTON_HANDLER(HBFriendLookUp)
    UI_BUTTON_HANDLER(HBFriendLeftarrow)
    UI_BUTTON_HANDLER(HBFriendRightarrow)

    const Rows<CCSpriteButton>& getButtons() const { return m_arrBtn; }
    // The second marker (the "_02" picture) and the first (the "_04" picture).
    const Rows<engine::Sprite>& getMarkersTwo() const { return m_arrMark2; }
    const Rows<engine::Sprite>& getMarkersOne() const { return m_arrMark4; }
    const Rows<engine::Sprite>& getHeads() const { return m_arrHead; }
    const Rows<engine::LabelTTF>& getLevels() const { return m_arrLevel; }
    const Rows<engine::LabelTTF>& getNames() const { return m_arrName; }
    const Rows<engine::Node>& getNodes() const { return m_arrNode; }

private:
    template <std::size_t... I>
    static void addRows(UILayoutMembers<UIHerbalGardenFriend>& rows, std::index_sequence<I...>);

    engine::RefPtr<CCSpriteButton> m_pHBFriendBtn1;
    Rows<CCSpriteButton> m_arrBtn;
    Rows<engine::Sprite> m_arrMark1;
    Rows<engine::Sprite> m_arrMark2;
    Rows<engine::Sprite> m_arrMark3;
    Rows<engine::Sprite> m_arrMark4;
    Rows<engine::Sprite> m_arrHead;
    Rows<engine::LabelTTF> m_arrLevel;
    Rows<engine::LabelTTF> m_arrName;
    Rows<engine::Node> m_arrNode;
    engine::RefPtr<CCSpriteButton> m_pHBFriendLeftarrow;
    engine::RefPtr<CCSpriteButton> m_pHBFriendRightarrow;
};
UI_LAYOUT_LOADER(UIHerbalGardenFriend, engine::LayerLoader)
