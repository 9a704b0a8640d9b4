#pragma once
// A test's own HUD controller, a subclass of UIMainLogic, set on the HUD
// layer in place of the one it made. Header only: the game suites link the
// game code, test_support does not.
#include "engine/base/Create.h"
#include "manager/ui/UIMain_0316.h"

namespace testsupport {

template <class Logic> Logic* installHudLogic() {
    UIMain_0316* hud = UIMain_0316::getInstance();
    auto* logic = engine::createRefWith<Logic>([hud](Logic* made) { return made->init(hud); });
    hud->setUIMainLogic(logic);
    return logic;
}

} // namespace testsupport
