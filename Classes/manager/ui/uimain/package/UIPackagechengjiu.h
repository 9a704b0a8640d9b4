#pragma once
// The achievement gift's turntable: sixteen prize slots, the drawn prize
// beside them and a highlight frame that, once the server agrees to the
// draw, runs over the shown slots twice in 0.02-second steps and stops on the
// drawn prize. Start is offered only when the drawn goods is one of the
// listed prizes, so that the run always has an end on the list.
#include <array>
#include <vector>

#include "Packets/Item/GiftPackMessages.h"
#include "common/Event/EventDefine.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIPackagechengjiu : public UILayoutWindow<UIPackagechengjiu>, public engine::NodeLoaderListener {
public:
    static constexpr int kSlots = Packets::kMaxGiftItems;
    static constexpr int kDrawnTag = 100;
    static constexpr int kStateDrawn = 2;
    static constexpr float kStepDelay = 0.02f;

    UI_LAYOUT_CREATOR(UIPackagechengjiu)
    static const UILayoutMembers<UIPackagechengjiu>& layoutMembers();
    static const UILayoutButtons<UIPackagechengjiu>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Fills the window from the gift list event (prizes, drawn prize, gift id, state).
    void initView(const Events::EVENTPARAM& param);
    // The server agreed to the draw: the highlight starts its run.
    void spinTurntable();
    void actionHandler();
    // Skips the run to its result (the stop button, and entering a scene).
    void actionStopFix();
    // The prize was received.
    void chengjiUseUp();

    UI_BUTTON_HANDLER(Packagechengjiustart)
    UI_BUTTON_HANDLER(Packagechengjiustop)
    UI_BUTTON_HANDLER(Packagechengjiulj)
    UI_BUTTON_HANDLER(UIPackagechengjiuCloseBtn)

    bool isSpinning() const { return m_bSpinning; }
    int getPrizeSlot() const { return m_nPrizeSlot; }
    int getEndStep() const { return m_nEndStep; }
    int getCurrentStep() const { return m_nCurrentStep; }
    int getGiftId() const { return m_nGiftId; }
    int getShownPrizes() const { return m_nShown; }
    engine::Sprite* getSlot(int i) const { return m_slots[i].get(); }
    engine::LabelTTF* getSlotLabel(int i) const { return m_labels[i].get(); }
    engine::Sprite* getHighlight() const { return m_pPackagechengjiuitemchange01.get(); }
    engine::LabelTTF* getDrawnLabel() const { return m_pPackagechengjiuitem17Label.get(); }
    engine::Node* getDrawnIcon() const;
    engine::Node* getGoodsLayer() const { return m_pgoodlayer.get(); }
    CCSpriteButton* getStartButton() const { return m_pPackagechengjiustart.get(); }
    CCSpriteButton* getStopButton() const { return m_pPackagechengjiustop.get(); }
    CCSpriteButton* getReceiveButton() const { return m_pPackagechengjiulj.get(); }

    std::array<engine::RefPtr<engine::Sprite>, kSlots> m_slots;
    std::array<engine::RefPtr<engine::LabelTTF>, kSlots> m_labels;

private:
    void highlightSlot(int slot);
    void scheduleStep();
    // The result: drawn prize and receive button shown, start and stop hidden.
    void showResult();

    engine::RefPtr<engine::Sprite> m_pPackagechengjiuitem17;
    engine::RefPtr<engine::LabelTTF> m_pPackagechengjiuitem17Label;
    engine::RefPtr<engine::Sprite> m_pPackagechengjiuitemchange01;
    engine::RefPtr<engine::Node> m_pgoodlayer;
    engine::RefPtr<CCSpriteButton> m_pPackagechengjiustart;
    engine::RefPtr<CCSpriteButton> m_pPackagechengjiustop;
    engine::RefPtr<CCSpriteButton> m_pPackagechengjiulj;
    engine::RefPtr<CCSpriteButton> m_pUIPackagechengjiuCloseBtn;
    int m_nGiftId = 0;
    int m_nDrawnGoodsId = 0;
    int m_nPrizeSlot = 0;
    int m_nEndStep = 0;
    int m_nCurrentStep = 0;
    int m_nShown = 0;
    float m_fStepDelay = kStepDelay;
    bool m_bSpinning = false;
};
UI_LAYOUT_LOADER(UIPackagechengjiu, engine::LayerLoader)
