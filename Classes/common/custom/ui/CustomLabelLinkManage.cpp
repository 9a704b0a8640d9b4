#include "common/custom/ui/CustomLabelLinkManage.h"

#include "engine/base/Log.h"

namespace {
CustomLabelLinkManage* s_pLinkManage = nullptr;
}

CustomLabelLinkManage* CustomLabelLinkManage::getInstance() {
    if (!s_pLinkManage)
        s_pLinkManage = new CustomLabelLinkManage();
    return s_pLinkManage;
}

void CustomLabelLinkManage::purgeInstance() {
    delete s_pLinkManage;
    s_pLinkManage = nullptr;
}

void CustomLabelLinkManage::linkHandler(int x, int y, int sceneId, int targetId) {
    engine::log("linkHandler****************************,%d__%d__%d__%d", x, y, sceneId, targetId);
    if (sceneId == 0)
        return;
    m_nTargetId = targetId;
}
