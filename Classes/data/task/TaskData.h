#pragma once
// The client's task store: the accepted tasks (30 slots) and the completed ones.
#include "engine/base/Ref.h"

class TaskData : public engine::Ref {
public:
    // Empty: no accepted task in any slot and no completed task.
    TaskData();
    ~TaskData() override;
    // Auto-released; never fails.
    static TaskData* create();
    virtual bool init();
};
