/*
 * Creates, copies, resets, reads and sizes the equipment record, leaning on the plain value struct
 * and its single field list.
 */
#include "data/equip/EquipDynamicInfo.h"

#include "common/utils/MyAssert.h"
#include "data/RecordCreate.h"

namespace {

constexpr const char* kSource = "Classes/data/equip/EquipDynamicInfo";
// The line the read failure is reported under; reports are matched by it.
constexpr int kReadsLine = 168;

} // namespace

EquipDynamicInfo* EquipDynamicInfo::create() {
    return createRecord<EquipDynamicInfo>();
}

void EquipDynamicInfo::CleanUp() {
    // Assigning through the value base leaves the engine::Ref part alone, so a reset does not
    // disturb the reference count.
    static_cast<EquipDynamicValues&>(*this) = EquipDynamicValues();
}

EquipDynamicInfo& EquipDynamicInfo::operator=(const EquipDynamicInfo& other) {
    static_cast<EquipDynamicValues&>(*this) = other;
    return *this;
}

bool EquipDynamicInfo::Reads(SocketInputStream& in) {
    try {
        if (Packets::readFields(in, *this))
            return true;
    } catch (...) {
    }
    // A read that returns false and one that throws both end here, so callers see no exception
    // from the read itself.
    MyAssert(kSource, kReadsLine, "Reads", "FALSE", "");
    return false;
}

int EquipDynamicInfo::GetSize() {
    return Packets::fieldsSize(*this);
}
