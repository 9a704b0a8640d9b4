#pragma once
// The seven-day list of day rows, item1 to item7. No window loads it; its
// layout loader is registered.
#include <array>

#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Activity/UIActivity7DayList.h"

class UIActivity7DayLogic;

class UIScrollActivity7Day : public UILayoutWindow<UIScrollActivity7Day>, public engine::NodeLoaderListener {
public:
    static constexpr int kRows = 7;

    UI_LAYOUT_CREATOR(UIScrollActivity7Day)
    static const UILayoutMembers<UIScrollActivity7Day>& layoutMembers();
    static const UILayoutButtons<UIScrollActivity7Day>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void setUIActivity7DayLogic(UIActivity7DayLogic* logic);

    const std::vector<UIActivity7DayList*>& getRows() const { return m_vecRows; }

private:
    std::array<engine::RefPtr<UIActivity7DayList>, kRows> m_arrItems;
    std::vector<UIActivity7DayList*> m_vecRows; // held by the slots above
};

UI_LAYOUT_LOADER(UIScrollActivity7Day, engine::LayerLoader)
