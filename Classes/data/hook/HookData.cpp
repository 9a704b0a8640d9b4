#include "data/hook/HookData.h"

#include <new>

// Out of line: the list message's constructor runs it.
HookListDB::HookListDB() = default;

HookData* HookData::create() {
    auto* data = new (std::nothrow) HookData();
    return data ? static_cast<HookData*>(data->autorelease()) : nullptr;
}
