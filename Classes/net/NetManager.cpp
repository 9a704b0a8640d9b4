#include "net/NetManager.h"

#include <new>

#include "common/Packet/NetData.h"

namespace {
NetManager* s_pNetManager = nullptr;
}

NetManager* NetManager::create() {
    auto* manager = new (std::nothrow) NetManager;
    if (!manager)
        return nullptr;
    if (!manager->init()) {
        delete manager;
        return nullptr;
    }
    manager->autorelease();
    return manager;
}

NetManager* NetManager::getInstance() {
    if (!s_pNetManager) {
        s_pNetManager = create();
        engine::retainIf(s_pNetManager);
    }
    return s_pNetManager;
}

void NetManager::purgeSharedNetManager() {
    engine::releaseIf(s_pNetManager);
    s_pNetManager = nullptr;
}

bool NetManager::init() {
    return true;
}

void NetManager::sendData(NetData* data) {
    if (!data || data->isFailed())
        return;
    const char* frame = data->getData();
    const int length = data->getDataLength();
    if (!frame || length <= 0)
        return;
    m_vecSentFrames.emplace_back(frame, static_cast<std::size_t>(length));
}

void NetManager::gameCount(const std::string& type) {
    m_vecClientLogTypes.push_back(type);
}

std::string NetManager::getSelectServerIP() {
    return m_strTeamServerDuelIP;
}
