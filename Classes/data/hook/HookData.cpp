#include "data/hook/HookData.h"

#include <new>

#include "engine/base/Create.h"

// Out of line: the list message's constructor runs it.
HookListDB::HookListDB() = default;

HookData* HookData::create() {
    return engine::adoptCreated(new (std::nothrow) HookData(), engine::noInit);
}
