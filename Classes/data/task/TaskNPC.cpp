#include "data/task/TaskNPC.h"

#include <map>

namespace {
std::map<int, int>& npcStates() {
    static std::map<int, int> states;
    return states;
}
} // namespace

int TaskNPC::getState() const {
    const auto found = npcStates().find(m_nNpcID);
    return found == npcStates().end() ? 0 : found->second;
}

void TaskNPC::setState(int npcId, int state) {
    if (state == 0)
        npcStates().erase(npcId);
    else
        npcStates()[npcId] = state;
}

void TaskNPC::clearStates() {
    npcStates().clear();
}
