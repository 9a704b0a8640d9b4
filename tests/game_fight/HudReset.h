#pragma once
// Clears what a HUD test leaves behind: the window stack, the HUD layer and
// its controller, the layout loaders, the event listeners and the hosted
// windows' rows.
#include "common/Event/EventInterface.h"
#include "engine/base/AutoreleasePool.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/UIMain_0316.h"

inline void resetHudState() {
    UIManager::purgeSharedUIManager();
    UIMain_0316::purgeSharedUIMain();
    CCBLoader::Release();
    Events::EventInterface::Release();
    hostedWindowTable().reset();
    engine::AutoreleasePool::instance().drain();
}
