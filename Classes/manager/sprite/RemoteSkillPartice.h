#pragma once
// The particle trail of a flying skill effect. The description file is chosen
// at creation; the system is read when the layer first enters the running scene.
#include <string>

#include "manager/sprite/BasePartice.h"

class RemoteSkillPartice : public BasePartice {
public:
    // Effect ids 10446, 10478, 10480 and 10481 have descriptions of their
    // own; every other id uses 10480's.
    static RemoteSkillPartice* createRemoteSkillPartice(int effectId);
    // The guide's trail.
    static RemoteSkillPartice* createRemoteSkillPartice();
    // The description file of an effect id.
    static std::string descriptionFile(int effectId);

    void onEnter() override;
    const std::string& getFileName() const { return m_strFileName; }

private:
    static RemoteSkillPartice* createWithFile(const std::string& file);

    std::string m_strFileName;
};
