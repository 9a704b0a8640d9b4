#pragma once
// The treasures (artifacts fighting beside the player) the player owns, each
// with its attributes and three skills, kept one per treasure type.
#include <string>

#include "data/RecordField.h"
#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// A treasure skill; a plain value inside its treasure.
class SkillItem {
public:
    virtual ~SkillItem() = default;

    RECORD_FIELD(int, m_nSkillId, get_skillid, set_skillid, 0)
    RECORD_FIELD(int, m_nSLevel, get_slevel, set_slevel, 0)
    // Trigger chance, and the chance added to it.
    RECORD_FIELD(int, m_nOdds, get_odds, set_odds, 0)
    RECORD_FIELD(int, m_nOddsAdd, get_odds_add, set_odds_add, 0)
    RECORD_FIELD(int, m_nExp, get_exp, set_exp, 0)
    RECORD_FIELD(int, m_nMaxExp, get_maxexp, set_maxexp, 0)
    // The second level value the treasure list sends with the skill.
    RECORD_FIELD(int, m_nLevelValue, get_nLevel, set_nLevel, 0)

public:
    void updateItem(const SkillItem& other);
};

class CimeliaItem : public engine::Ref {
public:
    static constexpr int SKILL_COUNT = 3;

    static CimeliaItem* create();
    virtual bool init() { return true; }

    RECORD_FIELD(int, m_nId, get_id, set_id, 0)
    RECORD_FIELD(std::string, m_strName, get_name, set_name, std::string())
    RECORD_FIELD(int, m_nModelId, get_modelid, set_modelid, 0)
    RECORD_FIELD(int, m_nGrade, get_grade, set_grade, 0)
    RECORD_FIELD(int, m_nLevel, get_level, set_level, 0)
    // True while the treasure is out (fights).
    RECORD_FIELD(bool, m_bStatus, get_bstatus, set_bstatus, false)
    RECORD_FIELD(std::string, m_strDesc, get_desc, set_desc, std::string())
    // The store keeps one treasure per type.
    RECORD_FIELD(int, m_nType, get_type, set_type, 0)
    RECORD_FIELD(int, m_nAvaid, get_avaid, set_avaid, 0)
    RECORD_FIELD(int, m_nAttack, get_attack, set_attack, 0)
    RECORD_FIELD(int, m_nDefence, get_defence, set_defence, 0)
    RECORD_FIELD(int, m_nHp, get_hp, set_hp, 0)
    RECORD_FIELD(int, m_nMp, get_mp, set_mp, 0)
    RECORD_FIELD(int, m_nSp, get_sp, set_sp, 0)
    RECORD_FIELD(int, m_nBaoji, get_baoji, set_baoji, 0)
    RECORD_FIELD(int, m_nDodge, get_dodge, set_dodge, 0)

public:
    // Copies every field, both texts and the three skills included.
    void updateItem(const CimeliaItem* other);
    // Copies only what the treasure list carries: id, name, model id, type,
    // avaid, grade, level, the out flag and of each skill its id, level, odds
    // and second level. Attributes, description and skill experience stay.
    void updateListItem(const CimeliaItem* other);

    SkillItem m_skills[SKILL_COUNT];
};

class CimeliaData : public engine::Ref {
public:
    static CimeliaData* create();
    ~CimeliaData() override;
    virtual bool init();

    engine::Array* getCimeliaList() const { return m_arrCimelia.get(); }
    // Each look-up returns the first match in list order, or null.
    CimeliaItem* getCimeliaByID(int id) const;
    CimeliaItem* getCimeliaByType(int type) const;
    // Files a treasure of the list under its type: a new type appends a new
    // treasure holding every field of the given one; a known type takes the
    // fields the list carries. The given treasure stays the caller's.
    void addCimeliaToDict(const CimeliaItem* item);
    // The first treasure that is out, or null.
    CimeliaItem* getCurCimelia() const;
    bool IsHasCimelia(int type) const;
    int getCimeliaCount() const;

private:
    template <class Match> CimeliaItem* find(Match match) const;

    engine::RefPtr<engine::Array> m_arrCimelia;
};
