#include "manager/ui/uimain/package/UIPackageDestroyLogic.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/item/ItemPacket.h"
#include "engine/base/Log.h"
#include "manager/ui/uimain/package/UIPackageDestroy.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/package/UIPackageDestroyLogic";
// The destruction goes by the cell alone.
constexpr int kDestroyValue = 0;
} // namespace

UIPackageDestroyLogic* UIPackageDestroyLogic::create() {
    auto* logic = new UIPackageDestroyLogic();
    logic->init();
    return logic;
}

UIPackageDestroyLogic::~UIPackageDestroyLogic() = default;

bool UIPackageDestroyLogic::init() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIPackageDestroyLogic::onEvent);
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGEDESTROY_OPEN, this, handler);
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGEDESTROY_CLOSE, this, handler);
    return true;
}

int UIPackageDestroyLogic::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case Events::CE_UI_PACKAGEDESTROY_OPEN:
            showUI();
            if (const Events::EVENTPARAM* param = info.executeParam)
                setItem(param->nParam1[0], param->nParam1[1], param->nParam1[2]);
            break;
        case Events::CE_UI_PACKAGEDESTROY_CLOSE:
            hideUI();
            break;
        default:
            engine::log("onEvent");
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void UIPackageDestroyLogic::showUI() {
    toggleUI();
}

void UIPackageDestroyLogic::setItem(int goodsId, int count, int cell) {
    m_nGoodsId = goodsId;
    m_nCount = count;
    m_nCell = cell;
    if (isShown())
        m_pUI->setItem(goodsId, count);
}

void UIPackageDestroyLogic::hideUI() {
    m_nGoodsId = -1;
    m_nCount = 0;
    m_nCell = -1;
    closeUI();
}

void UIPackageDestroyLogic::onClickButtonCallBack_PackageDestroyConfirmBtn(engine::Ref* /*sender*/,
                                                                           engine::ControlEvent /*event*/) {
    if (m_nCell != -1)
        ItemPacket::requestItemDestroy(m_nCell, kDestroyValue);
    hideUI();
}

void UIPackageDestroyLogic::onClickButtonCallBack_PackageDestroyCloseBtn(engine::Ref* /*sender*/,
                                                                         engine::ControlEvent /*event*/) {
    hideUI();
}
