#pragma once
// The six type tabs of the task log, the content of its "ScrollTaskTypeList".
// Tab i shows the tasks of type typeOfTab(i); every press goes to the logic.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UITaskLogLogic;

class UITaskTypeList : public UILayoutWindow<UITaskTypeList, UITaskLogLogic> {
public:
    static constexpr std::size_t kTabCount = 6;
    UI_LAYOUT_CREATOR(UITaskTypeList)
    static const UILayoutMembers<UITaskTypeList>& layoutMembers();
    static const UILayoutButtons<UITaskTypeList>& layoutButtons();

    void setTaskLogLogic(UITaskLogLogic* logic) { m_pLogic = logic; }

    UI_BUTTON_HANDLER(TaskLeftBtn1)
    UI_BUTTON_HANDLER(TaskLeftBtn2)
    UI_BUTTON_HANDLER(TaskLeftBtn3)
    UI_BUTTON_HANDLER(TaskLeftBtn4)
    UI_BUTTON_HANDLER(TaskLeftBtn5)
    UI_BUTTON_HANDLER(TaskLeftBtn6)

    // The tab index of a task type, -1 for a type without a tab; the type of
    // a tab, 0 for an index without one.
    static int tabOfType(int type);
    static int typeOfTab(int index);

    // The tab of the type highlighted, the others not.
    void setSelect(int type);
    // Every tab's normal title emptied.
    void clearTaskNum();
    // The normal title of the type's tab: the type name and "(count)".
    void setTaskNumOfTaskType(int type, int count);

    CCSpriteButton* getTab(std::size_t index) const {
        return index < m_arrTab.size() ? m_arrTab[index].get() : nullptr;
    }

private:
    std::array<engine::RefPtr<CCSpriteButton>, kTabCount> m_arrTab;
};

UI_LAYOUT_LOADER(UITaskTypeList, engine::LayerLoader)
