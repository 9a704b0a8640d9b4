#include "manager/scene/login/LoginLogic.h"

#include <new>

#include "engine/base/Log.h"

LoginLogic* LoginLogic::createWithScene(engine::Node* scene) {
    auto* logic = new (std::nothrow) LoginLogic;
    if (!logic)
        return nullptr;
    if (!logic->init(scene)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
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
