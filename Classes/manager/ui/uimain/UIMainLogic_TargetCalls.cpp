/*
 * Marks the target as visible and records whether its head includes stamina; nothing is redrawn
 * here.
 */
#include "manager/ui/UIMainLogic.h"

void UIMainLogic::refreshTagtetHead_NO_TILI() {
    m_bTargetVisible = true;
    m_bTargetHeadStamina = false;
}

void UIMainLogic::refreshTagtetHead_TILI() {
    m_bTargetVisible = true;
    m_bTargetHeadStamina = true;
}
