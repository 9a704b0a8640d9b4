#include "manager/ui/Guide/UIGuideLogic.h"

#include "common/Event/EventInterface.h"
#include "data/RecordCreate.h"
#include "manager/scene/game/GameScene.h"

namespace {
UIGuideLogic* s_pGuide = nullptr;
}

UIGuideLogic* UIGuideLogic::getInstance() {
    if (!s_pGuide) {
        s_pGuide = createRecord<UIGuideLogic>();
        if (s_pGuide)
            s_pGuide->retain();
    }
    return s_pGuide;
}

void UIGuideLogic::destroyInstance() {
    UIGuideLogic* guide = s_pGuide;
    s_pGuide = nullptr;
    if (guide)
        guide->release();
}

bool UIGuideLogic::hasInstance() {
    return s_pGuide != nullptr;
}

void UIGuideLogic::useTask911() {
    m_nTask911Step = 0;
    if (GameScene* scene = GameScene::getRunningGameScene())
        scene->reSartAnalogyAnimation();
    Events::EventInterface::ExecuteCallbackEvent(268);
    Events::EventInterface::ExecuteCallbackEvent(169);
}
