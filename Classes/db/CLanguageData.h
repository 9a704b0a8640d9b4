#pragma once
// A message text of "t_language", read on first use and kept in the client
// state's cache.
#include <string>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"

class CLanguageData : public engine::Ref {
public:
    // Id 0, an empty text and zeros; auto-released.
    static CLanguageData* create() { return engine::createRefWith<CLanguageData>(engine::noInit); }

    int m_nID = 0;
    std::string m_strText;
    int m_nValue = 0;
    int m_nColor = 0;
};
