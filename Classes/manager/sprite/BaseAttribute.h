#pragma once
// The attribute holder at the bottom of every map entity: the numbers the
// server sends about it. The own player and other players keep theirs in
// their shared records instead, through the virtual accessors.
//
// For now it holds only what the configuration tables fill in (icon, kind
// and name); the entity classes complete it.
#include <string>

#include "engine/scene/Node.h"

class BaseAttribute : public engine::Node {
public:
    virtual int getIconID() const { return m_nIconID; }
    virtual void setIconID(int iconId) { m_nIconID = iconId; }

    int getType() const { return m_nType; }
    void setType(int type) { m_nType = type; }
    const std::string& getName() const { return m_strName; }
    // Keeps the piece before the name separator (interface text 2015); a
    // name that yields no piece stays whole.
    void setName(const std::string& name);

protected:
    int m_nIconID = 0;
    std::string m_strName;
    int m_nType = 0;
};
