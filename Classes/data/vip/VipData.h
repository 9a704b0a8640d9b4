#pragma once
// The player's VIP privileges as the VIP message announces them, in message
// order; each message overwrites every value.
#include <cstdint>

#include "engine/base/Ref.h"

class VipData : public engine::Ref {
public:
    // Level codes 1301 to 1312 stand for VIP levels 1 to 12.
    static constexpr int VIP_LEVEL_CODE_MIN = 1301;
    static constexpr int VIP_LEVEL_CODE_MAX = 1312;

    static VipData* create();
    virtual bool init() { return true; }

    // Whether a code names a VIP level; only such a code marks the own figure.
    static bool isVipLevelCode(int code) { return code >= VIP_LEVEL_CODE_MIN && code <= VIP_LEVEL_CODE_MAX; }
    // The VIP level of the stored code, 0 when it names none.
    int getVipLevel() const { return isVipLevelCode(m_nVipLevelCode) ? m_nVipLevelCode - 1300 : 0; }

    // Both non-zero: the bag window shows its VIP function control.
    int m_nVip1 = 0;
    int m_nVip2 = 0;
    uint8_t m_nVip3 = 0;
    // Read by the character window's realm pop-up.
    int16_t m_nVip4 = 0;
    int m_nVip5 = 0;
    int m_nVip6 = 0;
    uint8_t m_nVip7 = 0;
    int16_t m_nVip8 = 0;
    int16_t m_nVip9 = 0;
    uint8_t m_nVip10 = 0;
    int16_t m_nVip11 = 0;
    int m_nVip12 = 0;
    int m_nVip13 = 0;
    uint8_t m_nVip14 = 0;
    uint8_t m_nVip15 = 0;
    int16_t m_nVip16 = 0;
    uint8_t m_nVip17 = 0;
    // Read by the skill window.
    uint8_t m_nVip18 = 0;
    int m_nVip19 = 0;
    int m_nVip20 = 0;
    int m_nVip21 = 0;
    int16_t m_nVip22 = 0;
    int m_nVip23 = 0;
    int m_nVip24 = 0;
    int m_nVip25 = 0;
    uint8_t m_nVip26 = 0;
    int m_nVip27 = 0;
    int m_nVip28 = 0;
    int m_nVip29 = 0;
    int m_nVip30 = 0;
    int16_t m_nVip31 = 0;
    int m_nVipLevelCode = 0;
    uint8_t m_nVipFlag = 0;
};
