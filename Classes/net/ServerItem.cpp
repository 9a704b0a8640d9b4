/*
 * Builds an unfilled server entry through the engine's shared creation helper.
 */
#include "net/ServerItem.h"

#include <new>

#include "engine/base/Create.h"

ServerItem* ServerItem::create() {
    return engine::createRef<ServerItem>();
}
