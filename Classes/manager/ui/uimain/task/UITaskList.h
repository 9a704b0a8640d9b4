#pragma once
// The task bars of the task log, the content of its "ScrollTaskList": 30
// bar slots filled from index 0 on.
#include <array>
#include <cstddef>
#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/task/UITaskListBar.h"

class UITaskLogLogic;

class UITaskList : public UILayoutWindow<UITaskList, UITaskLogLogic>, public engine::NodeLoaderListener {
public:
    static constexpr std::size_t kBarCount = 30;
    UI_LAYOUT_CREATOR(UITaskList)
    static const UILayoutMembers<UITaskList>& layoutMembers();
    static const UILayoutButtons<UITaskList>& layoutButtons();

    // The list and every bar learn the logic.
    void setTaskLogLogic(UITaskLogLogic* logic);
    // A fresh list shows no bar.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void hideAllTask();
    // Fills and shows the bar of the index; indexes outside the 30 slots are ignored.
    void insertTask(const TASKLISTBAR& bar, int index);
    // All 30 bars are shown.
    bool isFull() const;

    UITaskListBar* getBar(std::size_t index) const {
        return index < m_arrBar.size() ? m_arrBar[index].get() : nullptr;
    }

private:
    template <std::size_t... I> static UILayoutMembers<UITaskList> barRows(std::index_sequence<I...>);

    std::array<engine::RefPtr<UITaskListBar>, kBarCount> m_arrBar;
};

UI_LAYOUT_LOADER(UITaskList, engine::LayerLoader)
