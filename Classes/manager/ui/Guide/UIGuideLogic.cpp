#include "manager/ui/Guide/UIGuideLogic.h"

#include <new>

namespace {
UIGuideLogic* s_pGuide = nullptr;
}

UIGuideLogic* UIGuideLogic::getInstance() {
    if (!s_pGuide)
        s_pGuide = new (std::nothrow) UIGuideLogic();
    return s_pGuide;
}

void UIGuideLogic::destroyInstance() {
    UIGuideLogic* guide = s_pGuide;
    s_pGuide = nullptr;
    if (guide)
        guide->release();
}
