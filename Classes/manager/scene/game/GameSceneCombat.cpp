// The game scene's entry points for the combat messages.
#include "data/DataManager.h"
#include "engine/base/Value.h"
#include "manager/effect/ShenTongEffect.h"
#include "manager/scene/game/EvenCut.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/UIMainLogic.h"

// An object that is not an Integer and a count of zero or less are ignored, so the last number
// stays.
void GameScene::netTripleChopNum(engine::Ref* object) {
    auto* count = dynamic_cast<engine::Integer*>(object);
    if (m_pEvenCut && count && count->getValue() > 0)
        m_pEvenCut->setCutNum(count->getValue());
}

// Unlike the count, the time is passed on whatever its value, zero included.
void GameScene::netTripleChopNumTime(engine::Ref* object) {
    if (auto* seconds = dynamic_cast<engine::Integer*>(object); seconds && m_pEvenCut)
        m_pEvenCut->setCutTime(seconds->getValue());
}

void GameScene::setBuffAddTime(bool buffed) {
    if (m_pEvenCut)
        m_pEvenCut->setBuffAddTime(buffed);
}

// During a scripted sequence the effect is left alone, but the HUD still takes the value. The HUD
// is hidden then and would otherwise come back with an old number.
void GameScene::setShenTongZhi(int value) {
    if (m_pShenTongEffect && !DataManager::getInstance()->getAnalogyAnimation())
        m_pShenTongEffect->setShenTongZhi(value);
    if (UIMainLogic* hud = getUIMainLogic())
        hud->setShenTong(value);
}

void GameScene::refreshPlayerBattleDistance() {
    if (m_pMyPlayer)
        m_pMyPlayer->refreshPlayerBattleDistance();
}
