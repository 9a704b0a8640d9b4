#include "manager/ui/uimain/set/UISetLogic.h"

#include <string>

#include "data/DataManager.h"
#include "engine/io/StoredSettings.h"

void UISetLogic::saveSystemSet(int type, bool on) {
    const std::string key =
        "idset" + std::to_string(DataManager::getInstance()->getPlayerID()) + ":" + std::to_string(type);
    engine::StoredSettings& settings = engine::StoredSettings::getInstance();
    settings.setBoolForKey(key, on);
    settings.flush();
}

void UISetLogic::initSetNotUI() {}
