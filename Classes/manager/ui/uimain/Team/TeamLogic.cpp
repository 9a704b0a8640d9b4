#include "manager/ui/uimain/Team/TeamLogic.h"

#include <new>

#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"

TeamLogic* TeamLogic::createWithUITeam() {
    auto* logic = new (std::nothrow) TeamLogic();
    if (logic)
        logic->autorelease();
    return logic;
}

bool TeamLogic::init() {
    return true;
}

void TeamLogic::refreshMyTeam() {
    GameScene* scene = GameScene::getRunningGameScene();
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->refreshUITeam();
}
