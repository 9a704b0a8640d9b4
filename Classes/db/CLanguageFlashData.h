#pragma once
// An interface text of "t_language_flash", read on first use and kept in the
// client state's cache, by id or by key.
#include <string>

#include "engine/base/Create.h"
#include "engine/base/Ref.h"

class CLanguageFlashData : public engine::Ref {
public:
    // Id 0 and two empty texts; auto-released.
    static CLanguageFlashData* create() { return engine::createRefWith<CLanguageFlashData>(engine::noInit); }

    // 0 for a text looked up by key.
    int m_nID = 0;
    // Empty for a text looked up by id.
    std::string m_strKey;
    std::string m_strText;
};
