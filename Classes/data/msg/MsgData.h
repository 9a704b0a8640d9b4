#pragma once
// One screen notice queued by the game scene.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/Ref.h"

class MsgData : public engine::Ref {
public:
    MsgData() = default;
    // Auto-released; never fails.
    static MsgData* create();
    virtual bool init();

    std::string m_strText;
    engine::Colour3B m_color;
};
