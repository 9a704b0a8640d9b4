#include "manager/scene/login/LoginLogic.h"

#include <new>

#include "engine/base/Create.h"
#include "engine/base/Log.h"

LoginLogic* LoginLogic::createWithScene(engine::Node* scene) {
    return engine::createRefWith<LoginLogic>([&](LoginLogic* logic) { return logic->init(scene); });
}

bool LoginLogic::init(engine::Node* scene) {
    if (!scene)
        ENGINE_CHECK_LINE();
    // The scene owns the controller, so it is not retained here.
    m_pScene = scene;
    return true;
}

void LoginLogic::onShow_Tip(int tip, const std::string& /*text*/) {
    m_nShownTip = tip;
}
