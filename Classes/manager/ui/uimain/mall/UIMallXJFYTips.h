#pragma once
// The VIP gift tip: announces a waiting VIP gift with its grade and goods
// and claims it. Made once by the HUD controller and then only shown and
// hidden; it has no logic object.
#include <array>

#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

class CXJFYEGoodsList;

class UIMallXJFYTips : public UILayoutWindow<UIMallXJFYTips>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutFile = "20130603/Files/Mall/UIMallXJFYTips.ccbi";
    static constexpr int kSlots = 5;

    UI_LAYOUT_CREATOR(UIMallXJFYTips)
    ~UIMallXJFYTips() override;
    static const UILayoutMembers<UIMallXJFYTips>& layoutMembers();
    static const UILayoutButtons<UIMallXJFYTips>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void initView(const CXJFYEGoodsList& gifts, int grade);
    // The claim's answer (event 307): 1 closes the tip.
    int onClaimAnswer(Events::EventInfo& info);

    UI_BUTTON_HANDLER(UIMallXJFYTipsCloseBtn)
    UI_BUTTON_HANDLER(UIMallXJFYTipsBtn01)

    engine::LabelTTF* getTitle() const { return m_pUIMallXJFYTipsID01.get(); }
    UIItemAction* getSlot(int k) const { return k >= 1 && k <= kSlots ? m_arrSlots[k - 1].get() : nullptr; }

private:
    bool m_bListening = false;
    engine::RefPtr<CCSpriteButton> m_pUIMallXJFYTipsCloseBtn;
    engine::RefPtr<engine::LabelTTF> m_pUIMallXJFYTipsID01;
    engine::RefPtr<CCSpriteButton> m_pUIMallXJFYTipsBtn01;
    std::array<engine::RefPtr<UIItemAction>, kSlots> m_arrSlots;
};
UI_LAYOUT_LOADER(UIMallXJFYTips, engine::LayerLoader)
