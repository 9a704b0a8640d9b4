#include "net/ServerItem.h"

#include <new>

ServerItem* ServerItem::create() {
    auto* item = new (std::nothrow) ServerItem;
    if (!item)
        return nullptr;
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
