#pragma once
// The divination controller: asks for the state, opens the lot tube or, with
// a drawn result waiting, the result panel; shakes the tube (button or phone,
// at most once in 5 s), rolls the lots that are not kept and shows the drawn
// result with its rewards, the draw-again offer and the collect. Made once by
// the HUD's registry of feature logics.
#include <cstdint>
#include <vector>

#include "common/Event/EventDefine.h"
#include "data/Divine/DivineResultData.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIActivityFortunetelling;
class UIActivityFortunetelling01;

namespace engine {
class Node;
class Sprite;
} // namespace engine

class UIDivineLogic : public UIBaseLogic {
public:
    static constexpr int kDivineItem = 1353;
    static constexpr int kTubeAnimation = 170001;
    static constexpr float kTubeSeconds = 3.0f;
    static constexpr float kRollSeconds = 3.0f;
    static constexpr float kRollStep = 0.06f;
    static constexpr int kRollSteps = 40;
    static constexpr int kGoodPicture = 4;
    static constexpr int64_t kShakeGapSeconds = 5;
    static constexpr int kLots = 6;

    // The registry's controller, retained; registers events 400 to 402.
    static engine::Ref* createLogic();
    ~UIDivineLogic() override;
    bool init();

    int onEvent(Events::EventInfo& info);
    void onVisible(bool visible);
    void onVisibleResult(bool visible);
    void shake();
    void overShake(float elapsed = 0);
    void doTigerMachine();
    void overTigerMachine(float elapsed = 0);
    void updateDivineResult();
    void onclickItem(engine::Ref* goods);
    // A rolling lot's picture, 1 to 4, from the engine's random source.
    static int rolledPicture();
    // A shown lot's picture: 4 when good, else 1 to 3.
    static int lotPicture(bool good);

    void onClickButtonCallBack_UIActivityFortunetellingCloseBtn(engine::Ref* sender,
                                                                engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityFortunetellingBtn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityFortunetelling01CloseBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityFortunetelling01Btn01(engine::Ref* sender,
                                                               engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityFortunetelling01Btn02(engine::Ref* sender,
                                                               engine::ControlEvent event);
    void onClickButtonCallBack_UIActivityFortunetelling01Btn03(engine::Ref* sender,
                                                               engine::ControlEvent event);

    UIActivityFortunetelling* getTube() const { return m_pTube.get(); }
    UIActivityFortunetelling01* getResultPanel() const { return m_pResult.get(); }
    int getDrawsLeft() const { return m_nDrawsLeft; }
    bool isShaking() const { return m_bShaking; }
    int getKeptLots() const { return m_nKeptLots; }

private:
    void onDeviceShake();
    void onBagCount(const Events::EVENTPARAM* param);
    int bagCount() const;

    engine::RefPtr<UIActivityFortunetelling> m_pTube;
    engine::RefPtr<UIActivityFortunetelling01> m_pResult;
    int32_t m_nDrawsLeft = 0;
    bool m_bResultPending = false;
    std::vector<engine::Sprite*> m_vecLots; // held by the result panel
    engine::RefPtr<DivineResultData> m_pResultData;
    int32_t m_nKeptLots = 0;
    int32_t m_nResultsSeen = 0;
    int64_t m_nNow = 0;
    int64_t m_nLastShake = 0;
    bool m_bShaking = false;
    engine::RefPtr<engine::Node> m_pTubeAnimation;
};
