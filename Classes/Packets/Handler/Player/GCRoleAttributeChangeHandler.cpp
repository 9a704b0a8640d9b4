#include "Packets/Handler/Player/GCRoleAttributeChangeHandler.h"

#include "Packets/Player/GCRoleAttributeChange.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/player/PlayerBaseAttribute.h"

namespace Packets {

namespace {

// Assigns every field of the record's message field list from one record to
// the other, pair by pair.
void copyMessageFields(PlayerBaseAttribute& to, PlayerBaseAttribute& from) {
    auto outer = [&to](auto&... source) {
        auto inner = [&](auto&... target) { ((target = source), ...); };
        to.Fields(inner);
    };
    from.Fields(outer);
}

} // namespace

int GCRoleAttributeChangeHandler::ExecuteHandler(GCRoleAttributeChange* packet) {
    try {
        PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
        if (!own)
            return 0;
        copyMessageFields(*own, packet->m_values);
        StaticVariable::s_nPlayerLevel = own->m_nLevel;
    } catch (...) {
        MyAssert(GCRoleAttributeChange::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
