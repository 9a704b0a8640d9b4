#include "manager/ui/uimain/Assistant/UIAssistantLogic.h"

UIAssistantLogic* UIAssistantLogic::createUIAssistantLogic() {
    return new UIAssistantLogic();
}

UIAssistantLogic::~UIAssistantLogic() {
    releaseUI();
}

bool UIAssistantLogic::init() {
    return true;
}

void UIAssistantLogic::InitUIAssistant() {
    ++m_nRebuilds;
}

void UIAssistantLogic::releaseUI() {}
