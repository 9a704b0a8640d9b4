#pragma once
// Whether an accepted task targets monsters of a model. Provisional: it
// answers from a table of targeted models that stays empty until the quest
// engine fills it from the accepted tasks; until then its callers set it.
#include <map>

class TaskMonster {
public:
    explicit TaskMonster(int modelId) : m_nModelID(modelId) {}

    // Non-zero when an accepted task targets monsters of the model.
    int getStateOfTask() const;

    static void setStateOfTask(int modelId, int state);
    static void clearStates();

private:
    int m_nModelID;
};
