#pragma once
// The open-server notice the open-server window shows; the client state holds
// the latest one.
#include <cstdint>
#include <string>

#include "engine/base/Ref.h"

// One event entry of the notice. In memory the entry keeps every reward text
// in the first 20 slots and every line text in the next 20; slot i of each
// belongs to pair i.
struct CST_CUIOSN {
    static constexpr int PAIR_MAX = 20;

    int m_nID = 0;
    std::string m_strName;
    std::string m_strDescribe;
    uint8_t m_nPairCount = 0;
    std::string m_arrRewardTexts[PAIR_MAX];
    std::string m_arrLineTexts[PAIR_MAX];
};

class OSData : public engine::Ref {
public:
    static constexpr int ENTRY_MAX = 20;

    OSData() = default;
    // Auto-released; never fails.
    static OSData* create();
    virtual bool init();

    // Entries used, from the front.
    int m_nCount = 0;
    CST_CUIOSN m_arrEntries[ENTRY_MAX];
    // The period of the events, shown on every entry's page.
    std::string m_strNotice;
    // A duration in milliseconds.
    double m_dNoticeValue = 0;
};
