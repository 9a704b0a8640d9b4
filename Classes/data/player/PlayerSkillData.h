#pragma once
// The own player's skill book: learned skills by id, the server's other skill
// values, the skills ready to level up and the skill tier. One record lives as
// long as the client state; the skill-list message adds entries without
// clearing, and an entry stored under an id replaces the earlier one.
#include <cstddef>
#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

// One skill of the skill book. The skill list sends it either with its level
// block (detailed) or as a plain entry of one value and one flag.
class WugongData : public engine::Ref {
public:
    // Every field 0 or false; auto-released.
    static WugongData* createWugongData();
    virtual bool init();

    int32_t m_nSkillID = 0;
    // 1 when the entry came with its level block.
    uint8_t m_uDetailed = 0;
    int32_t m_nLevel = 0;
    int32_t m_nExtra = 0;
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    // A level-up resets it to 0.
    int32_t m_nSkillExp = 0;
    int32_t m_nValue4 = 0;
    int32_t m_nValue5 = 0;
    bool m_bUpgraded = false;
    int32_t m_nPlainValue = 0;
    bool m_bPlainFlag = false;

    // The fields by what they hold, in the order of the skill list's record.
#define WUGONG_FIELD(Type, Name, Member)                                                                     \
    Type get##Name() const {                                                                                 \
        return Member;                                                                                       \
    }                                                                                                        \
    void set##Name(Type value) {                                                                             \
        Member = value;                                                                                      \
    }
    WUGONG_FIELD(int32_t, SkillID, m_nSkillID)
    WUGONG_FIELD(uint8_t, FullForm, m_uDetailed)
    WUGONG_FIELD(int32_t, Level, m_nLevel)
    WUGONG_FIELD(int32_t, ExtraValue, m_nExtra)
    WUGONG_FIELD(int32_t, SecondValue, m_nValue1)
    WUGONG_FIELD(int32_t, NextLevelExp, m_nValue2)
    WUGONG_FIELD(int32_t, NextLevelStones, m_nValue3)
    WUGONG_FIELD(int32_t, Exp, m_nSkillExp)
    WUGONG_FIELD(int32_t, SixthValue, m_nValue4)
    // 0 when the skill has no further level.
    WUGONG_FIELD(int32_t, RequiredLevel, m_nValue5)
    WUGONG_FIELD(bool, FullFormFlag, m_bUpgraded)
    WUGONG_FIELD(int32_t, ShortValue, m_nPlainValue)
    WUGONG_FIELD(bool, ShortFormFlag, m_bPlainFlag)
#undef WUGONG_FIELD
};

// The inner-skill shape the skill book has room for; nothing creates one.
class XinfaData : public engine::Ref {
public:
    static XinfaData* createXinfaData();
    virtual bool init();

    int32_t m_nSkillID = 0;
    uint8_t m_uDetailed = 0;
    int32_t m_nValues[5] = {};
    bool m_bFlag = false;
    int32_t m_nPlainValue = 0;
    bool m_bPlainFlag = false;
};

// An id/value pair of the skill list.
class OtherData : public engine::Ref {
public:
    static OtherData* createOtherData();
    virtual bool init();

    int32_t m_nID = 0;
    int32_t m_nValue = 0;
};

class PlayerSkillData : public engine::Ref {
public:
    // The three dictionaries and the array empty; null when one cannot be made.
    static PlayerSkillData* createPlayerSkillData();
    ~PlayerSkillData() override;
    virtual bool init();

    int16_t m_nSkillTier = 0;
    int32_t m_nSkillValue = 0;
    // WugongData by skill id.
    engine::RefPtr<engine::IntDictionary> m_dicWugong;
    // Stays empty.
    engine::RefPtr<engine::IntDictionary> m_dicXinfa;
    // OtherData by id.
    engine::RefPtr<engine::IntDictionary> m_dicOther;
    // Boxed skill ids the server reports ready to level up, each once.
    engine::RefPtr<engine::Array> m_arrLevelUp;

    int16_t getMartialLayer() const { return m_nSkillTier; }
    void setMartialLayer(int16_t layer) { m_nSkillTier = layer; }
    int32_t getSecondHeaderValue() const { return m_nSkillValue; }
    void setSecondHeaderValue(int32_t value) { m_nSkillValue = value; }

    // The learned skill of an id, or null.
    WugongData* getWugong(int skillId) const;
    // Stores the record under its id, replacing an earlier one.
    void addWugong(WugongData* record);
    // Appends the id to the level-up-ready list; false (and nothing added)
    // when the list holds it already.
    bool addLevelUpSkill(int skillId);
    // Where the id stands in the level-up-ready list, or -1.
    int indexOfLevelUpSkill(int skillId) const;
    // The id at a position of the level-up-ready list (0 past its end).
    int levelUpSkillAt(std::size_t index) const;
};
