#pragma once
// The attribute sheet of a player the user chose to inspect; the inspection
// window keeps the sheet it shows.
#include <cstdint>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class OtherNetData : public engine::Ref {
public:
    // Every number 0, every text empty, no worn goods; null when the goods
    // dictionary cannot be made.
    static OtherNetData* createOtherNetData();
    ~OtherNetData() override;
    virtual bool init();

    // The preview's mount model when m_bOnHorse is set.
    int32_t m_nHorseModelID = 0;
    // Shown only when m_nSpouseID is at least 1.
    std::string m_strSpouseName;
    int32_t m_nSheetValue1 = 0;
    int32_t m_nRoleID = 0;
    std::string m_strName;
    int32_t m_nLevel = 0;
    int32_t m_nShenTong = 0;
    uint8_t m_nJob = 0;
    int32_t m_nSheetValue2 = 0;
    int32_t m_nSheetValue3 = 0;
    std::string m_strFactionName;
    uint8_t m_nSheetValue4 = 0;
    std::string m_strSheetText1;
    std::string m_strSheetText2;
    // Below 101 the window shows its empty-value text.
    int32_t m_nRealmID = 0;
    uint8_t m_nSheetValue5 = 0;
    double m_dSheetValue1 = 0;
    double m_dSheetValue2 = 0;
    // Two values, HP, max HP, MP, max MP, the third pool and its maximum,
    // then six combat values.
    int32_t m_nAttr[14] = {};
    int32_t m_nAttrShort[6] = {};
    uint8_t m_nSheetValue6 = 0;
    // Worn goods (BodyGoods) by position.
    engine::RefPtr<engine::IntDictionary> m_dicEquip;
    uint8_t m_bOnHorse = 0;
    int32_t m_nSpouseID = 0;
    // The view message's flag group, each byte in its own slot in wire order.
    uint8_t m_nSheetBytes[14] = {};
    int32_t m_nSheetValue7 = 0;
    int32_t m_nSheetValue8 = 0;
    int32_t m_nSheetValue9 = 0;
    int32_t m_nSheetValue10 = 0;
    // Above 0: one more worn piece, m_nExtraEquipID, at position 15.
    int32_t m_nExtraEquipCount = 0;
    int32_t m_nExtraEquipID = 0;
};
