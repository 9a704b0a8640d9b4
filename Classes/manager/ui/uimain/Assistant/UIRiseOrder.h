#pragma once
// One chapter page of the rise-order window: five step entries, each a
// button, a title, an icon, the carrier of its state animation, a claimed
// mark, a requirement text and a node. The step buttons call the callback set
// by initView with the pressed button; without one they do nothing.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIRiseOrder : public UILayoutWindow<UIRiseOrder> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Assistant/UIRiseOrder.ccbi";
    static constexpr int kEntries = 5;
    using StepCallback = void (engine::Ref::*)(engine::Ref* button);
    template <class T> static StepCallback stepCallback(void (T::*fn)(engine::Ref*)) {
        return static_cast<StepCallback>(fn);
    }

    UI_LAYOUT_CREATOR(UIRiseOrder)
    static const UILayoutMembers<UIRiseOrder>& layoutMembers();
    static const UILayoutButtons<UIRiseOrder>& layoutButtons();

    // The target is not held: the logic that sets it outlives its pages.
    void initView(engine::Ref* target, StepCallback callback) {
        m_pTarget = target;
        m_pCallback = callback;
    }

    UI_BUTTON_HANDLER(UIRiseOrderButton01)
    UI_BUTTON_HANDLER(UIRiseOrderButton02)
    UI_BUTTON_HANDLER(UIRiseOrderButton03)
    UI_BUTTON_HANDLER(UIRiseOrderButton04)
    UI_BUTTON_HANDLER(UIRiseOrderButton05)

    CCSpriteButton* getButton(int entry) const { return m_arrButton.at(entry).get(); }
    engine::LabelTTF* getTitle(int entry) const { return m_arrTitle.at(entry).get(); }
    engine::Sprite* getIcon(int entry) const { return m_arrIcon.at(entry).get(); }
    engine::Sprite* getStateSprite(int entry) const { return m_arrSelected.at(entry).get(); }
    engine::Sprite* getClaimedMark(int entry) const { return m_arrTips.at(entry).get(); }
    engine::LabelTTF* getRequirement(int entry) const { return m_arrText.at(entry).get(); }
    engine::Node* getEntryNode(int entry) const { return m_arrNode.at(entry).get(); }

private:
    void pressed(engine::Ref* sender);

    std::array<engine::RefPtr<CCSpriteButton>, kEntries> m_arrButton;
    std::array<engine::RefPtr<engine::LabelTTF>, kEntries> m_arrTitle;
    std::array<engine::RefPtr<engine::Sprite>, kEntries> m_arrIcon;
    std::array<engine::RefPtr<engine::Sprite>, kEntries> m_arrSelected;
    std::array<engine::RefPtr<engine::Sprite>, kEntries> m_arrTips;
    std::array<engine::RefPtr<engine::LabelTTF>, kEntries> m_arrText;
    std::array<engine::RefPtr<engine::Node>, kEntries> m_arrNode;
    engine::Ref* m_pTarget = nullptr;
    StepCallback m_pCallback = nullptr;
};
UI_LAYOUT_LOADER(UIRiseOrder, engine::LayerLoader)
