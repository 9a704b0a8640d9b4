#pragma once
// The new-player guide. For now it keeps which of its opening steps was asked
// for last; the guide's windows and steps come with the guide.
#include "engine/base/Ref.h"

class UIGuideLogic : public engine::Ref {
public:
    // The guide steps that open the second and third instance systems.
    enum OpenedSystem { kNone = 0, kInstance2 = 12, kInstance3 = 13 };

    // Created on first use.
    static UIGuideLogic* getInstance();
    static void destroyInstance();

    void openInstance2System() { m_nOpenedSystem = kInstance2; }
    void openInstance3System() { m_nOpenedSystem = kInstance3; }
    int getOpenedSystem() const { return m_nOpenedSystem; }

private:
    UIGuideLogic() = default;
    int m_nOpenedSystem = kNone;
};
