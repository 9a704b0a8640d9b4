/*
 * Decides what a click on an item button does and waits for the server's answers.
 * onClickItemCallback first tries to move the item, then asks for missing equipment details, and
 * opens the item at once if neither request was needed. A request registers onEvent together with
 * the position it asked about, and onEvent opens the item when the details for that position
 * arrive. The destructor removes these registrations, so no answer can reach a deleted button.
 */
#include "manager/sprite/items/PackageItem.h"

#include "Packets/Item/CGItemMove.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/BaseTabItem.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/item/ItemPacket.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/actions/PropertyActions.h"
#include "engine/ui/ScrollView.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace {

constexpr const char* kSource = "Classes/manager/sprite/items/PackageItem";
constexpr int kEquipmentKind = 2;
constexpr int kDetailedKind = 85;
// Cells of the bag; every other cell is the warehouse's.
constexpr int kBagFirst = 100;
constexpr int kBagLast = 279;
constexpr uint8_t kToBag = 3;
constexpr uint8_t kToWarehouse = 2;
// The worn cell asked for under the next one.
constexpr int kWornCellAskedNext = 15;
constexpr float kZoomSeconds = 0.05f;
constexpr float kZoomGrowth = 0.1f;

// Null while there is no fight manager or no current player; both detail requests then send
// nothing.
Player* ownPlayer() {
    FightManager* registry = FightManager::getExistingInstance();
    return registry ? registry->getCurrentPlayer() : nullptr;
}

// Whether the window the query event stands for answered that it is shown.
bool answersShown(Events::CallbackEventID query) {
    Events::EVENTPARAM param;
    // The window writes its answer into the same parameter block. A result of 0 or less counts as
    // not shown, whatever the block holds.
    return Events::EventInterface::ExecuteCallbackEvent(query, &param) > 0 && param.nParam1[0] != 0;
}

// The value stored here comes back to onEvent in pushParam, where it is compared with the position
// in the answer.
void listen(PackageItem* item, Events::CallbackEventID event, int value) {
    Events::EVENTPARAM param;
    param.nParam1[0] = value;
    Events::EventInterface::PushCallbackEvent(event, item,
                                              static_cast<Events::EVENT_EXE>(&PackageItem::onEvent), &param);
}

} // namespace

PackageItem* PackageItem::createWithGoodsItem(GoodsItem* goods, PackageGoods* record) {
    return engine::createNode<PackageItem>(goods, record);
}

PackageItem::~PackageItem() {
    Events::EventInterface::DelCallbackEventByObject(this);
}

bool PackageItem::init(GoodsItem* goods, PackageGoods* record) {
    if (!CustomScrollControlButton::init())
        return false;
    m_pGoodsItem = goods;
    m_pPackageGoods = record;
    // Without goods the button has no icon, but init still succeeds.
    if (goods) {
        // Icons have no alpha worth keeping: half the memory of the default.
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGB565);
        Utils::setTexture2DByIconID(this, goods->f_ico, engine::kControlStateNormal);
        // The default format is shared by textures loaded later, so it is put back to RGBA4444
        // right after the icon; leaving it out would load them without alpha.
        engine::Texture2D::setDefaultAlphaPixelFormat(engine::PixelFormat::RGBA4444);
    }
    return true;
}

// The button registers itself for the touch, and the target is called later from
// onClickItemCallbackTarget. The target is a plain pointer that is not retained, so it must live
// as long as clicks can arrive.
void PackageItem::setOnClickItemCallback(engine::Ref* target, engine::SelControlHandler callback) {
    m_pClickTarget = target;
    m_clickCallback = callback;
    addTargetWithActionForControlEvents(
        this, static_cast<engine::SelControlHandler>(&PackageItem::onClickItemCallback),
        engine::kControlEventTouchUpInside);
}

void PackageItem::setHighlighted(bool highlighted) {
    m_state = highlighted ? engine::kControlStateHighlighted : engine::kControlStateNormal;
    engine::Control::setHighlighted(highlighted);
    // A zoom still running from the last change would fight the new one over the scale.
    stopActionByTag(BaseTabItem::kZoomActionTag);
    needsLayout();
    if (!getZoomOnTouchDown())
        return;
    const float scale = Utils::getUIScaleLow();
    // A disabled or selected button doesn't grow. With a UI scale of 1 a press zooms to 1.1, and
    // the release zooms back to 1.
    const bool grown = isEnabled() && isHighlighted() && !isSelected();
    engine::Action* zoom = engine::ScaleTo::create(kZoomSeconds, grown ? scale + kZoomGrowth : scale);
    zoom->setTag(BaseTabItem::kZoomActionTag);
    runAction(zoom);
}

void PackageItem::updateTouchPriority() {
    // Walks up from the parent and stops at the first visible scroll view. If there is none, the
    // priority stays as it was.
    for (engine::Node* node = getParent(); node; node = node->getParent())
        if (auto* view = dynamic_cast<engine::ScrollView*>(node); view && view->isVisible()) {
            setTouchPriority(view->getTouchPriority() + 1);
            return;
        }
}

void PackageItem::onClickItemCallback(engine::Ref* sender, engine::ControlEvent event) {
    (void)sender, (void)event;
    // A move ends the click: no details are asked for and the item isn't opened.
    if (onItemChangeContainer())
        return;
    // Kept in a variable so that both requests are made; joining the two calls with || would skip
    // the second after the first succeeded.
    const bool worn = requestMyEquipDynamicInfo();
    if (!requestEquipDynamicInfo() && !worn)
        onClickItemCallbackTarget();
}

bool PackageItem::onItemChangeContainer() {
    // Without a record there is no cell to send, so the click goes on to the details and the
    // opening.
    if (!m_pPackageGoods || !answersShown(Events::CE_UI_PACKAGE_GETVISIBLE) ||
        !answersShown(Events::CE_UI_STORAGE_GETVISIBLE))
        return false;
    const int cell = m_pPackageGoods->getIndex();
    Packets::CGItemMove message;
    message.m_nCell = static_cast<int16_t>(cell);
    message.m_nKind = cell >= kBagFirst && cell <= kBagLast ? kToBag : kToWarehouse;
    SocketOutputStream::SendPacket(&message);
    // True means that the request was sent. The button's own record isn't changed here.
    return true;
}

bool PackageItem::requestMyEquipDynamicInfo() {
    if (!m_pGoodsItem || m_pGoodsItem->f_kind != kEquipmentKind)
        return false;
    const int point = m_pGoodsItem->f_position;
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    BaseGoods* worn = store ? store->getEquipPoint(static_cast<ITEM_EQUIPPOINT>(point)) : nullptr;
    Player* own = ownPlayer();
    // Nothing is asked when no piece is worn at the point, when its details are already held, or
    // when there is no own player.
    if (!worn || worn->getEquipDynamicInfo() || !own)
        return false;
    // A piece in cell 15 is asked for as 16; a piece in cell 7 is asked for as 7.
    const int cell = worn->getIndex() == kWornCellAskedNext ? kWornCellAskedNext + 1 : worn->getIndex();
    ItemPacket::requestEquipLook(own->getID(), cell, 0);
    // Registered under the equipment point, while requestEquipDynamicInfo registers under the cell
    // index.
    listen(this, Events::CE_UI_EQUIP_LOOKMY, point);
    return true;
}

bool PackageItem::requestEquipDynamicInfo() {
    // Once the details are held this returns false, which lets a later click open the item without
    // waiting.
    if (!m_pGoodsItem || !m_pPackageGoods || m_pPackageGoods->getEquipDynamicInfo())
        return false;
    if (m_pGoodsItem->f_kind != kDetailedKind && m_pGoodsItem->f_kind != kEquipmentKind)
        return false;
    Player* own = ownPlayer();
    if (!own) {
        engine::checkLine(kSource, "requestEquipDynamicInfo", 174);
        return false;
    }
    ItemPacket::requestEquipLook(own->getID(), m_pPackageGoods->getIndex(), 0);
    listen(this, Events::CE_UI_EQUIP_LOOK, m_pPackageGoods->getIndex());
    return true;
}

void PackageItem::onClickItemCallbackTarget() {
    Events::EVENTPARAM param;
    // Listeners get the cell index, or 0 for a button without a record. A result other than 0
    // means that one of them took the click, and the button's own callback is skipped.
    param.nParam1[0] = m_pPackageGoods ? m_pPackageGoods->getIndex() : 0;
    if (Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLICKPACKITEM, &param) != 0)
        return;
    if (m_pClickTarget && m_clickCallback)
        (m_pClickTarget->*m_clickCallback)(this, engine::kControlEventTouchUpInside);
}

int PackageItem::onEvent(Events::EventInfo& info) {
    // The static cast relies on the sender having stored an engine::Ref in the first slot. The
    // dynamic cast then turns any other kind of object into no arrival.
    auto* ref = info.executeParam ? static_cast<engine::Ref*>(info.executeParam->pParam[0]) : nullptr;
    auto* arrived = ref ? dynamic_cast<EquipDynamicInfo*>(ref) : nullptr;
    const int registered = info.pushParam ? info.pushParam->nParam1[0] : -1;
    // Buttons waiting for different cells share one event. A button registered for cell 120
    // returns 3 for an answer about 121; for 120 it opens the item and returns 0.
    const bool same = arrived && arrived->position == registered;
    switch (info.eventID) {
    case Events::CE_UI_EQUIP_LOOK:
        if (!same)
            return 3;
        onClickItemCallbackTarget();
        return 0;
    case Events::CE_UI_EQUIP_LOOKMY:
        return same ? 0 : 3;
    default:
        engine::checkLine(kSource, "onEvent", 240);
        return 2;
    }
}
