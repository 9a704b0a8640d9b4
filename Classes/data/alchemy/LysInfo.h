/*
 * Holds one furnace level as plain values: its id, the experience figure, the attribute numbers
 * and the recipe text. The numbers start at -1 and the text empty, so an unfilled number can be
 * told from a real 0.
 */
#pragma once
// One level of the alchemy furnace.
#include <string>

#include "data/RecordField.h"
#include "engine/base/Ref.h"

class LysInfo : public engine::Ref {
public:
    static LysInfo* create();
    virtual bool init() { return true; }

    RECORD_FIELD(int, m_nId, getId, setId, -1)
    RECORD_FIELD(int, m_nNeedExp, getneed_exp, setneed_exp, -1)
    RECORD_FIELD(int, m_nHp, gethp, sethp, -1)
    RECORD_FIELD(int, m_nAtk, getatk, setatk, -1)
    RECORD_FIELD(int, m_nDef, getdef, setdef, -1)
    RECORD_FIELD(int, m_nMp, getmp, setmp, -1)
    RECORD_FIELD(int, m_nSp, getsp, setsp, -1)
    RECORD_FIELD(int, m_nCrt, getcrt, setcrt, -1)
    RECORD_FIELD(int, m_nDodge, getdodge, setdodge, -1)
    // The recipes this level can refine.
    RECORD_FIELD(std::string, m_strCanLiandanId, getcan_liandan_id, setcan_liandan_id, std::string())
};
