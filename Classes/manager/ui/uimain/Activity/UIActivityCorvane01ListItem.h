/*
 * Holds the nodes of one row and gives them out by getter; the controller's showAllGrade sets the
 * badge and fills the items.
 */
#pragma once
// A row of the membership popup: a level's badge and its three daily items.
#include <array>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

// Names no logic class, as the row forwards no button presses.
class UIActivityCorvane01ListItem : public UILayoutWindow<UIActivityCorvane01ListItem> {
public:
    // Goods per level: row k takes entries 3k to 3k + 2 of the day list.
    static constexpr int kItems = 3;

    UI_LAYOUT_CREATOR(UIActivityCorvane01ListItem)
    static const UILayoutMembers<UIActivityCorvane01ListItem>& layoutMembers();
    static const UILayoutButtons<UIActivityCorvane01ListItem>& layoutButtons();

    // Item k, 0 to 2.
    UIItemActionClick* getItem(int k) const { return m_arrItems[static_cast<std::size_t>(k)].get(); }
    engine::Sprite* getBadge() const { return m_pUIAQ01ListItemZelqIcon01.get(); }

private:
    std::array<engine::RefPtr<UIItemActionClick>, kItems> m_arrItems;
    engine::RefPtr<engine::Sprite> m_pUIAQ01ListItemZelqIcon01;
};

UI_LAYOUT_LOADER(UIActivityCorvane01ListItem, engine::LayerLoader)
