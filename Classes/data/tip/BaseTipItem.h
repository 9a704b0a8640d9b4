#pragma once
// The records of the HUD's notice icons (tip icons): the common part every
// kind has, and the kinds that carry more.
#include <string>

#include "data/RecordField.h"
#include "engine/base/Ref.h"

class BaseTipItem : public engine::Ref {
public:
    RECORD_FIELD(int, m_nTipType, getTipType, setTipType, 0)
    RECORD_FIELD(int, m_nIndex, getIndex, setIndex, 0)
    // Seconds left before the HUD closes the icon by itself.
    RECORD_FIELD(int, m_nTime, getTime, setTime, 0)
    // The animation sequence the icon's layout plays.
    RECORD_FIELD(std::string, m_strSequenceName, getSequenceName, setSequenceName, std::string())

public:
    // Copies the source's fields into this tip; Time and SequenceName belong
    // to the HUD and stay.
    virtual void updateItem(const BaseTipItem* source) = 0;

protected:
    void updateCommon(const BaseTipItem* source);
};

class CommonTipItem : public BaseTipItem {
public:
    void updateItem(const BaseTipItem* source) override;
};

// A marriage proposal.
class MarriageTipItem : public BaseTipItem {
public:
    RECORD_FIELD(int, m_nPlayerID, getPlayerID, setPlayerID, 0)
    RECORD_FIELD(int, m_nIcon, getIcon, setIcon, 0)
    RECORD_FIELD(std::string, m_strPlayerName, getPlayerName, setPlayerName, std::string())
    RECORD_FIELD(int, m_nLevel, getLevel, setLevel, 0)
    // The proposer's guild.
    RECORD_FIELD(std::string, m_strBHName, getBHName, setBHName, std::string())
    // The proposer's school.
    RECORD_FIELD(int, m_nMenPai, getMenPai, setMenPai, 0)
    RECORD_FIELD(int, m_nPropID, getPropID, setPropID, 0)
    RECORD_FIELD(int, m_nSkillID_1, getSkillID_1, setSkillID_1, 0)
    RECORD_FIELD(int, m_nPropID_1, getPropID_1, setPropID_1, 0)
    RECORD_FIELD(int, m_nSkillID_2, getSkillID_2, setSkillID_2, 0)
    RECORD_FIELD(int, m_nPropID_2, getPropID_2, setPropID_2, 0)

public:
    void updateItem(const BaseTipItem* source) override;
};

// Flowers received.
class FlowerTipItem : public BaseTipItem {
public:
    RECORD_FIELD(int, m_nPlayerID, getPlayerID, setPlayerID, 0)
    RECORD_FIELD(std::string, m_strPlayerName, getPlayerName, setPlayerName, std::string())
    RECORD_FIELD(int, m_nCount, getCount, setCount, 0)
    // Friendship gained.
    RECORD_FIELD(int, m_nFavor, getFavor, setFavor, 0)

public:
    void updateItem(const BaseTipItem* source) override;
};

// A player applies to join the own guild.
class FactionApplyJoinTipItem : public BaseTipItem {
public:
    RECORD_FIELD(int, m_nPlayerID, getPlayerID, setPlayerID, -1)
    RECORD_FIELD(std::string, m_strPlayerName, getPlayerName, setPlayerName, std::string())
    RECORD_FIELD(int, m_nPlayerLv, getPlayerLv, setPlayerLv, 0)
    RECORD_FIELD(int, m_nPlayerJob, getPlayerJob, setPlayerJob, 0)
    RECORD_FIELD(int, m_nPlayerHeadID, getPlayerHeadID, setPlayerHeadID, -1)
    // Divine power.
    RECORD_FIELD(int, m_nShentong, getShentong, setShentong, 0)

public:
    void updateItem(const BaseTipItem* source) override;
};
