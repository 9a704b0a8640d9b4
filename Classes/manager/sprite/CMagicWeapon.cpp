#include "manager/sprite/CMagicWeapon.h"

void CMagicWeapon::initMagicWeapon(int magicId, int ownerId, const std::string& name, int figureId, int grade,
                                   int x, int y, int moveSpeed) {
    setID(magicId);
    m_nPlayerId = ownerId;
    setName(name);
    m_nAvId = figureId;
    setGrade(grade);
    setPosition(static_cast<float>(x), static_cast<float>(y));
    setMoveSpeed(moveSpeed);
}
