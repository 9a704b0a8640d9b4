#pragma once
// A particle layer over any particle description file; the system is read at
// creation and shown once setBlendAdditive is called.
#include <string>

#include "manager/sprite/BasePartice.h"

class EffectPartice : public BasePartice {
public:
    static EffectPartice* createEffectPartice(const char* file);

    const std::string& getFileName() const { return m_strFileName; }

private:
    std::string m_strFileName;
};
