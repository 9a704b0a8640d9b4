/*
 * Reads one skill row into a record, column after column. The order of the reads is the column
 * order, so a field added, dropped or moved shifts every later one.
 */
#include "db/CSkillData.h"

#include "db/TableRead.h"
#include "engine/base/Create.h"

namespace {

// A column whose integer the record keeps as a float.
float integerAsFloat(TableRead& in) {
    // Read as an int and then converted; a float holds whole numbers exactly only up to 16777216.
    int value = 0;
    in >> value;
    return static_cast<float>(value);
}

} // namespace

CSkillData* CSkillData::create() {
    return engine::createRefWith<CSkillData>(engine::noInit);
}

void CSkillData::read(TableRead& in) {
    int coolTime = 0;
    in >> m_nSkillID >> m_strName >> m_nColumn2 >> coolTime >> m_bColumn4 >> m_cColumn5 >> m_nLinLi >>
        m_nReach >> m_cUseWay >> m_cKind >> m_nColumn10 >> m_bColumn11 >> m_nColumn12 >> m_cColumn13 >>
        m_nColumn14 >> m_strDesc >> m_cColumn16;
    // Dividing by 1000.0 keeps the fraction: 1500 becomes 1.5, where integer division would give
    // 1.
    m_fCoolTime = static_cast<float>(coolTime / 1000.0);
    m_fColumn17 = integerAsFloat(in);
    in >> m_nColumn18 >> m_nColumn19 >> m_cColumn20;
    m_fColumn21 = integerAsFloat(in);
    in >> m_nEffectID >> m_cColumn25 >> m_nColumn26;
    m_fColumn27 = integerAsFloat(in);
    in >> m_nColumn28 >> m_bColumn29 >> m_cColumn30;
    m_fColumn31 = integerAsFloat(in);
    in >> m_cColumn32 >> m_cColumn33 >> m_nIconID >> m_nColumn35 >> m_bColumn36 >> m_cGeneralSkill >>
        m_strColumn38 >> m_nColumn39 >> m_nColumn40 >> m_bColumn41 >> m_nColumn42 >> m_nColumn43 >>
        m_strColumn44 >> m_strColumn45 >> m_cColumn46 >> m_nColumn47_51;
}
