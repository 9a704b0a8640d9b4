#include "manager/ui/uimain/Tips/Wait.h"

#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/PropertyActions.h"

const UILayoutMembers<Wait>& Wait::layoutMembers() {
    static const UILayoutMembers<Wait> rows;
    return rows;
}

const UILayoutButtons<Wait>& Wait::layoutButtons() {
    static const UILayoutButtons<Wait> rows;
    return rows;
}

void Wait::startAction() {
    setIsClickAndVisible(true, true);
    runAction(engine::RepeatForever::create(engine::RotateBy::create(kStepSeconds, kStepDegrees)));
    runAction(engine::Sequence::create(engine::DelayTime::create(kLongestWait),
                                       engine::CallFunc::create(this, &Wait::stopAction)));
}

void Wait::stopAction() {
    stopAllActions();
    setIsClickAndVisible(false, true);
}
