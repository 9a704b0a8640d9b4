#pragma once
// The own player's numbers as the client last received them. One record lives
// as long as the client state; it is overwritten field by field, never
// replaced, so a new role login sees the previous values until the full
// attribute message arrives. The own player's sprite keeps no copy: its
// level, HP, MP, stamina, experience, true qi and speed accessors read and
// write these fields.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class PlayerBaseAttribute : public engine::Ref {
public:
    // Every number 0, the text empty; auto-released.
    static PlayerBaseAttribute* createPlayerBaseAttribute();
    virtual bool init();

    // Bag pages that the VIP level opens by itself: 1 for VIP 3 to 6, 2 from 7
    // up, 0 otherwise. The level is a signed byte, so 255 counts as -1.
    int getVipAutoOpenPackageNumber() const;

    // The values of the full attribute message, in its order: fields copper to
    // role value 11. The message's last value is not kept here, and the
    // fields before copper and after role value 11 come from other messages.
    template <class V> void Fields(V& v) {
        v(m_nCopper, m_nYuanBao, m_nLiJin, m_nYuanYu, m_nLevel, m_nHp, m_nMaxHp, m_nMp, m_nMaxMp, m_nPp,
          m_nMaxPp, m_dExp, m_dNextExp, m_nZhenQi, m_nMaxZhenQi, m_nRoleValue1, m_nRoleValue2, m_nDodge,
          m_nCrit, m_nAttack, m_nDefence, m_nAttackSpeed, m_nMoveSpeed, m_nRoleValue3, m_nRoleValue4,
          m_nRoleValue5, m_nRoleValue6, m_nRoleValue7, m_nRoleValue8, m_nRoleValue9, m_uBagPage, m_uStorePage,
          m_nStoreMoney, m_uRoleFlag, m_strRoleText, m_nValue15, m_nValue71, m_nValue70, m_uVipLevel,
          m_nRoleValue10, m_nRoleValue11);
    }

    // Comments give the attribute code of the single-attribute change message
    // where it addresses the field.
    int32_t m_nShenTong = 0;       // 155, also the divine-power message
    int32_t m_nDefaultSkillID = 0; // the skill on the attack button
    uint8_t m_uFlag = 0;           // the automatic-path flag
    int32_t m_nCopper = 0;         // 42
    int32_t m_nYuanBao = 0;        // 43
    int32_t m_nLiJin = 0;          // 44
    int32_t m_nYuanYu = 0;         // 46
    int16_t m_nLevel = 0;          // 11
    int32_t m_nHp = 0;             // 16
    int32_t m_nMaxHp = 0;          // 7
    int32_t m_nMp = 0;             // 17
    int32_t m_nMaxMp = 0;          // 8
    // Stamina, the third bar, spent on jumps.
    int32_t m_nPp = 0;    // 18
    int32_t m_nMaxPp = 0; // 9
    double m_dExp = 0;    // 12
    double m_dNextExp = 0;
    int32_t m_nZhenQi = 0;    // 14
    int32_t m_nMaxZhenQi = 0; // 10
    int32_t m_nRoleValue1 = 0;
    int32_t m_nRoleValue2 = 0;
    int32_t m_nDodge = 0;       // 4
    int32_t m_nCrit = 0;        // 3
    int32_t m_nAttack = 0;      // 1
    int32_t m_nDefence = 0;     // 2
    int32_t m_nAttackSpeed = 0; // 5
    int32_t m_nMoveSpeed = 0;   // 6
    int32_t m_nRoleValue3 = 0;
    int32_t m_nRoleValue4 = 0;
    int32_t m_nRoleValue5 = 0;
    int32_t m_nRoleValue6 = 0;
    int32_t m_nRoleValue7 = 0;
    int32_t m_nRoleValue8 = 0;
    int32_t m_nRoleValue9 = 0;
    // Activated bag and warehouse pages.
    uint8_t m_uBagPage = 0;
    uint8_t m_uStorePage = 0;
    int32_t m_nStoreMoney = 0; // 45
    uint8_t m_uRoleFlag = 0;
    std::string m_strRoleText;
    int32_t m_nValue15 = 0; // 15
    int32_t m_nValue71 = 0; // 71
    int32_t m_nValue70 = 0; // 70
    uint8_t m_uVipLevel = 0;
    int32_t m_nRoleValue10 = 0;
    int32_t m_nRoleValue11 = 0;
    int32_t m_nDemonPotLevel = 0;     // 145
    int32_t m_nDemonPotProgress = 0;  // 157
    int32_t m_nDemonPotFragments = 0; // 146
    int32_t m_nDemonPotSkill = 0;
};
