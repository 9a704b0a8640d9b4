#pragma once
// The attribute holder at the bottom of every map entity: the numbers the
// server sends about it, behind virtual accessors so that the own player and
// other players can keep theirs in their shared records instead. It also
// remembers the frame sheets loaded for the entity, so that their frames can
// be dropped when it goes.
#include <string>
#include <vector>

#include "engine/scene/Node.h"

class BaseAttribute : public engine::Node {
public:
    BaseAttribute() = default;
    // Drops the unused frames of every recorded sheet, then the unused textures.
    ~BaseAttribute() override;

    virtual int getIconID() const { return m_nIconID; }
    virtual void setIconID(int iconId) { m_nIconID = iconId; }
    virtual void setAttack(int attack) { m_nAttack = attack; }
    virtual int getAttack() const { return m_nAttack; }
    virtual void setHp(int hp) { m_nHp = hp; }
    virtual int getHp() const { return m_nHp; }
    virtual int getTotalHp() const { return m_nTotalHp; }
    virtual void setTotalHp(int hp) { m_nTotalHp = hp; }
    virtual void setMp(int mp) { m_nMp = mp; }
    virtual int getMp() const { return m_nMp; }
    virtual int getTotalMp() const { return m_nTotalMp; }
    virtual void setTotalMp(int mp) { m_nTotalMp = mp; }
    virtual void setPp(int pp) { m_nPp = pp; }
    virtual int getPp() const { return m_nPp; }
    virtual int getTotalPp() const { return m_nTotalPp; }
    virtual void setTotalPp(int pp) { m_nTotalPp = pp; }
    // HP + delta, kept between 0 and the maximum.
    virtual void addHp(int delta);
    virtual int getID() const { return m_nID; }
    virtual void setID(int id) { m_nID = id; }
    virtual void setMoveSpeed(int speed) { m_nMoveSpeed = speed; }
    virtual int getMoveSpeed() const { return m_nMoveSpeed; }
    virtual void setAttackSpeed(int speed) { m_nAttackSpeed = speed; }
    virtual int getAttackSpeed() const { return m_nAttackSpeed; }
    virtual int getGrade() const { return m_nGrade; }
    virtual void setGrade(int grade) { m_nGrade = grade; }

    int getType() const { return m_nType; }
    void setType(int type) { m_nType = type; }
    // A guild flag (kind 5) carries its owner's guild id; -1 for other entities.
    int getOwnerGuildID() const { return m_nOwnerGuildID; }
    void setOwnerGuildID(int guildId) { m_nOwnerGuildID = guildId; }
    const std::string& getName() const { return m_strName; }
    // Keeps the piece before the name separator (interface text 2015); a
    // name that yields no piece stays whole.
    void setName(const std::string& name);

    // Remembers a frame sheet loaded for this entity; an empty name is ignored.
    void recordPlistFile(const std::string& file);
    const std::vector<std::string>& getPlistFiles() const { return m_vecPlistFiles; }

protected:
    int m_nIconID = 0;
    int m_nID = 0;
    std::string m_strName;
    int m_nType = 0;
    int m_nOwnerGuildID = -1;
    int m_nGrade = 0;
    int m_nTotalHp = 0;
    int m_nHp = 0;
    int m_nTotalMp = 0;
    int m_nMp = 0;
    int m_nTotalPp = 0;
    int m_nPp = 0;
    int m_nAttack = 0;
    int m_nAttackSpeed = 0;
    int m_nMoveSpeed = 0;
    // In loading order, repeats kept.
    std::vector<std::string> m_vecPlistFiles;
};
