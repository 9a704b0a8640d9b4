#include "manager/ui/Guide/UIGuideLogic.h"

#include "data/RecordCreate.h"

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
