#pragma once
// One mount the player owns: the header of the mount list, and the detail
// block of the mount-detail message, held in that message's order for the
// mount windows.
#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

class HorseDataItem : public engine::Ref {
public:
    static constexpr int EQUIP_MAX = 4;
    static constexpr int SKILL_MAX = 8;
    static constexpr int EQUIP_BYTE_COLUMNS = 5;

    static HorseDataItem* create();
    virtual bool init() { return true; }

    // ---- From the mount list, for every place ----
    // The key in its place's dictionary.
    int32_t m_nHorseID = 0;
    int32_t m_nModelID = 0;
    std::string m_strName;
    int32_t m_nLevel = 0;
    // 1 while the player rides this mount.
    int32_t m_nRiding = 0;
    int32_t m_nListByte = 0;
    // The stall prices; sent for stall mounts only.
    int32_t m_nBoothValue1 = 0;
    int32_t m_nBoothValue2 = 0;
    int32_t m_nListLast = 0;

    // ---- From the mount detail, for carried mounts ----
    bool m_bDetailLoaded = false;
    int32_t m_nDetailValue1 = 0;
    // Repeats the mount id.
    int32_t m_nDetailHorseID = 0;
    std::string m_strDetailName;
    int32_t m_nDetailValues[4] = {};
    int8_t m_nBloodline = 0;
    int32_t m_nDetailValue9 = 0;
    int32_t m_nDetailValue10 = 0;
    int16_t m_nDetailLevel = 0;
    double m_dDetailValue12 = 0;
    double m_dDetailValue13 = 0;
    int32_t m_nDetailBlock[18] = {};
    // Worn mount equipment: goods model, a value and five byte columns (the
    // second the quality colour) per slot.
    int32_t m_nEquipCount = 0;
    int32_t m_nEquipID[EQUIP_MAX] = {};
    int16_t m_nEquipValue[EQUIP_MAX] = {};
    uint8_t m_nEquipBytes[EQUIP_BYTE_COLUMNS][EQUIP_MAX] = {};
    // The worn equipment slots that hold a piece (the count, at most
    // EQUIP_MAX).
    int getEquipSlots() const { return m_nEquipCount < 0 ? 0 : std::min(m_nEquipCount, EQUIP_MAX); }
    // The piece of a slot comes off: the later slots move up one place, with
    // their values and byte columns, and the count drops by one.
    void removeEquip(int slot) {
        const int slots = getEquipSlots();
        if (slot < 0 || slot >= slots)
            return;
        for (int i = slot; i + 1 < slots; ++i) {
            m_nEquipID[i] = m_nEquipID[i + 1];
            m_nEquipValue[i] = m_nEquipValue[i + 1];
            for (auto& column : m_nEquipBytes)
                column[i] = column[i + 1];
        }
        m_nEquipID[slots - 1] = 0;
        m_nEquipValue[slots - 1] = 0;
        for (auto& column : m_nEquipBytes)
            column[slots - 1] = 0;
        m_nEquipCount = slots - 1;
    }
    int32_t m_nSkillCount = 0;
    int32_t m_nSkillID[SKILL_MAX] = {};
    int32_t m_nSkillValue[SKILL_MAX] = {};
    // The first seven are the attributes the mount window shows.
    int32_t m_nAttribute[19] = {};
    std::string m_strText1;
    std::string m_strText2;
    uint8_t m_nDetailFlag = 0;
    int32_t m_nLateValues[10] = {};
    uint8_t m_nFinalFlag1 = 0;
    uint8_t m_nFinalFlag2 = 0;
};
