#pragma once
// The lucky wheel's controller: shows the prize list, asks once per opening
// before the first spin, runs the highlight two full rounds and on to the
// drawn prize, then offers the prize for collection.
#include <cstdint>
#include <vector>

#include "Packets/Activity/LuckWheelMessages.h"
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIActivityLuckWheel;
class UIItemActionClick;

class UIActivityLuckWheelLogic : public UIBaseLogic {
public:
    static constexpr float kStepDelay = 0.02f;
    static constexpr int kConfirmText = 100323;
    enum ButtonState { kIdle = 1, kSpinSent = 2, kPrizeWaiting = 3 };

    // An auto-released controller.
    static UIActivityLuckWheelLogic* create();
    bool init() { return true; }

    void initView(UIActivityLuckWheel* window);
    int onEvent(Events::EventInfo& info);
    // Shows the list; a pending index of 13 or less waits on that cell.
    void initData(const Packets::ActivityLuckWheelDataList& list, int pendingIndex);
    // The first cell holding that item and count (target step set from it), or -1.
    int getGiftPosition(int itemId, int itemCount);
    void setSelectedPosition(int cell);
    void spinTurntable();
    void actionHandler();
    void setButtionState(int state);
    void sendLuckWheelInfoLottery(engine::Ref* object = nullptr);
    void lookGood(engine::Ref* goods);

    void onClickButtonCallBack_UIActivityLuckWheelBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityLuckWheelBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityLuckWheelCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    int getStep() const { return m_nStep; }
    int getTargetStep() const { return m_nTargetStep; }
    int getSelectedCell() const { return m_nSelectedCell; }

private:
    void showCounters();

    UIActivityLuckWheel* m_pWindow = nullptr;   // the window holds this controller
    std::vector<UIItemActionClick*> m_vecCells; // held by the window
    float m_fStepDelay = 0;
    int32_t m_nStep = 0;
    int32_t m_nTargetStep = 0;
    uint8_t m_nPrizeCount = 0;
    std::vector<Packets::ActivityLuckWheelDataItem> m_vecPrizes;
    bool m_bConfirmSpin = true;
    int m_nSelectedCell = -1;
};
