#pragma once
// The description panel of the task log's detail popup: the description,
// the target text, four attribute reward lines and eight item reward slots.
#include <array>
#include <cstddef>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class UITaskLogLogic;

class UITaskDesc : public UILayoutWindow<UITaskDesc, UITaskLogLogic>, public engine::NodeLoaderListener {
public:
    static constexpr std::size_t kRewardLineCount = 4;
    static constexpr std::size_t kRewardSlotCount = 8;
    UI_LAYOUT_CREATOR(UITaskDesc)
    static const UILayoutMembers<UITaskDesc>& layoutMembers();
    static const UILayoutButtons<UITaskDesc>& layoutButtons();

    void setTaskLogLogic(UITaskLogLogic* logic) { m_pLogic = logic; }
    // A fresh panel is empty.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Empties the texts and the reward lines and hides the reward slots.
    void resetUI();
    void setDescribe(const std::string& text);
    void setTarget(const std::string& text);
    void setRewardLine(std::size_t index, const std::string& text);
    void hideRewardSlots();

    engine::LabelTTF* getTaskDescribe() const { return m_pTaskDescribe.get(); }
    engine::LabelTTF* getTaskTarget() const { return m_pTaskTarget.get(); }
    engine::LabelTTF* getRewardLine(std::size_t index) const {
        return index < m_arrReward.size() ? m_arrReward[index].get() : nullptr;
    }
    UIItemAction* getRewardSlot(std::size_t index) const {
        return index < m_arrRewardSlot.size() ? m_arrRewardSlot[index].get() : nullptr;
    }

private:
    engine::RefPtr<engine::LabelTTF> m_pTaskDescribe;
    engine::RefPtr<engine::LabelTTF> m_pTaskTarget;
    std::array<engine::RefPtr<engine::LabelTTF>, kRewardLineCount> m_arrReward;
    std::array<engine::RefPtr<UIItemAction>, kRewardSlotCount> m_arrRewardSlot;
};

UI_LAYOUT_LOADER(UITaskDesc, engine::LayerLoader)
