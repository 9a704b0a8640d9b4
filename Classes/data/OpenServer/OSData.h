#pragma once
// The open-server notice the open-server window shows; the client state holds
// the latest one.
#include "engine/base/Ref.h"

class OSData : public engine::Ref {
public:
    OSData() = default;
    // Auto-released; never fails.
    static OSData* create();
    virtual bool init();
};
