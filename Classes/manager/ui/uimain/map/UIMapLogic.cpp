/*
 * Drives the map window: a world page whose regions send a scene choice, a current-map page with
 * an NPC list and markers, and two travel popups. init finds the pages inside the window and takes
 * the row style from the list's template before refreshCurMap clears that list. The m_bJump flag
 * marks the list, picture and markers as stale; refreshCurMap rebuilds them and clears it, and
 * refreshMapTransportUI sets it again. Markers go through setNodePosition, which scales a map
 * point onto the small picture, so the picture has to be in place first. Both popups pay or walk
 * from the one transport record held by DataManager.
 */
#include "manager/ui/uimain/map/UIMapLogic.h"

#include <algorithm>
#include <memory>

#include "Packets/Marriage/MarriageReplies.h"
#include "Packets/UIMap/CGWorldMapSelectPlace.h"
#include "Packets/UIMap/CGWorldMapTransport.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/boss/BossRefreshData.h"
#include "data/map/MapTransportData.h"
#include "data/map/TransOutItem.h"
#include "data/npc/NpcData.h"
#include "data/vip/VipData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "manager/UIManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/BaseSprite.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/uimap0415/UICurrentMapClick.h"
#include "manager/ui/uimain/uimap0415/UICurrentlyMap.h"
#include "manager/ui/uimain/uimap0415/UIMap.h"
#include "manager/ui/uimain/uimap0415/UIMapDeliver.h"
#include "manager/ui/uimain/uimap0415/UIMapTransport.h"
#include "manager/ui/uimain/uimap0415/UIScrollCurrentlyMap.h"
#include "manager/ui/uimain/uimap0415/UIWorldMap.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/map/UIMapLogic";
constexpr const char* kTransportLayout = "20130603/Files/Map/UIMapTransport.ccbi";
constexpr const char* kDeliverLayout = "20130603/Files/Map/UIMapDeliver.ccbi";
constexpr const char* kWorldPicture = "20130603/Resources/UI_Worldmap.png";
constexpr const char* kEmptyPicture = "20130603/Resources/gap_transparent1x1.png";
constexpr const char* kPortalMarker = "images/smallmap/map_point.png";
constexpr const char* kMonsterMarker = "images/smallmap/monster_head.png";
constexpr const char* kRowPicture = "Ui_Bg_Other.png";
constexpr const char* kRowPictureSelected = "Ui_Bg_Other_h.png";
constexpr const char* kMonsterFont = "Helvetica";
constexpr float kMonsterFontSize = 24;
constexpr engine::Colour3B kMonsterColour(244, 214, 137);
// Shared by the portal and monster markers and by the player and destination sprites, so among
// these the order of adding decides which is drawn on top.
constexpr int kMarkerZ = 100;
constexpr float kRowGap = 5;
// The current map is looked up by this tag in its layer, whereas the world map is taken as its
// layer's first child.
constexpr int kCurrentMapTag = 1;
// Scene 20321 has no small map of its own and shows that of 20316.
constexpr int kSharedPictureScene = 20321;
// Used for the picture's file name alone; the portals and spawns drawn on it still come from the
// running scene and map.
constexpr int kSharedPictureSource = 20316;

constexpr LanguageID kCostText = 7017;
constexpr LanguageID kLevelText = 2965;
constexpr LanguageID kPayText = 1364;
constexpr LanguageID kVipPayText = 100305;
constexpr LanguageID kPartnerAwayText = 100156;
constexpr LanguageID kPartnerOffText = 100155;

// Both ids are sent without fields by sendEmptyRequest: the first when the world page is opened,
// the second when the partner transport button is pressed.
constexpr int kPartnerPointRequest = 52313;
constexpr int kPartnerTransportRequest = 52315;

// Accepts null, so callers can pass a getter's result straight in without checking that the layout
// has the node.
void show(engine::Node* node, bool shown) {
    if (node)
        node->setVisible(shown);
}

// Centres a popup on a point of its parent.
void centreOn(engine::Node* popup, const engine::Point& centre) {
    // The position is treated as the popup's lower left corner. A 400 by 300 popup centred on
    // (480, 320) is put at (280, 170).
    const engine::Size size = popup->getContentSize();
    popup->setPosition(engine::Point(centre.x - size.width * 0.5f, centre.y - size.height * 0.5f));
}

// A missing VIP record counts as not VIP, so the cost stays visible and the button keeps the
// ordinary pay title.
bool isVip() {
    const VipData* vip = DataManager::getInstance()->getVipData();
    return vip && VipData::isVipLevelCode(vip->m_nVipLevelCode);
}

// Asks for the existing fight manager, so a refresh of the map does not bring one into being;
// callers must expect null.
Player* ownPlayer() {
    FightManager* fight = FightManager::getExistingInstance();
    return fight ? fight->getCurrentPlayer() : nullptr;
}

// The pointer is borrowed from DataManager and may be null. Callers here fetch it anew on each use
// rather than keep it.
MapTransportData* transportRecord() {
    return DataManager::getInstance()->m_pMapTransportData.get();
}

// When the named frame cannot be made, an empty sprite stands in, so a row keeps its label and
// stays clickable without its picture.
engine::Scale9Sprite* rowBackground(const char* frame) {
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::createWithSpriteFrameName(frame);
    return sprite ? sprite : engine::Scale9Sprite::create();
}

} // namespace

// Pairs a world map button's selector name with the scene it asks for. The scene ids do not follow
// the button numbers (button 00 is 20223, button 01 is 20218), so look a region up by its row and
// don't compute it.
const std::vector<UIMapLogic::Region>& UIMapLogic::regions() {
    static const std::vector<Region> table = {
        {"onClickWorldMapBtn00:", 20223}, {"onClickWorldMapBtn01:", 20218}, {"onClickWorldMapBtn02:", 20219},
        {"onClickWorldMapBtn03:", 20220}, {"onClickWorldMapBtn04:", 20222}, {"onClickWorldMapBtn05:", 20221},
        {"onClickWorldMapBtn06:", 20224}, {"onClickWorldMapBtn07:", 20228}, {"onClickWorldMapBtn08:", 20239},
        {"onClickWorldMapBtn09:", 20252}, {"onClickWorldMapBtn10:", 20257}, {"onClickWorldMapBtn11:", 20258},
        {"onClickWorldMapBtn12:", 20235}, {"onClickWorldMapBtn13:", 20253}, {"onClickWorldMapBtn14:", 20254},
    };
    return table;
}

// The marker array exists from construction on, which lets rebuildMarkers count and empty it on
// its first run without a null check.
UIMapLogic::UIMapLogic() : m_pMarkers(engine::Array::create()) {}

UIMapLogic::~UIMapLogic() = default;

// The logic is returned autoreleased, so a caller that wants to keep it beyond the current pool
// must retain it.
UIMapLogic* UIMapLogic::createUIMapLogic(UIMap* window) {
    auto* logic = new UIMapLogic;
    if (!logic->init(window)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

bool UIMapLogic::init(UIMap* window) {
    try {
        if (!window)
            ENGINE_CHECK_LINE();
        m_pWindow = window;
        // Has to follow the assignment of m_pWindow, since setMap does nothing without a window.
        // The window thus starts on the world page.
        setMap(true);
        if (window) {
            if (engine::Layer* layer = window->getWorldMapLayer())
                if (layer->getChildrenCount() > 0)
                    m_pWorldMap = dynamic_cast<UIWorldMap*>(layer->getChildren()->objectAtIndex(0));
            if (engine::Layer* layer = window->getCurrentlyMapLayer())
                m_pCurrentlyMap = dynamic_cast<UICurrentlyMap*>(layer->getChildByTag(kCurrentMapTag));
        }
        // The pages get a pointer back to this object, through which they can reach its handlers
        // and conversions.
        if (m_pWorldMap)
            m_pWorldMap->setLogic(this);
        if (m_pCurrentlyMap) {
            m_pCurrentlyMap->setLogic(this);
            if (CustomScrollView* scroll = m_pCurrentlyMap->getScroll())
                m_pNpcContainer = scroll->getContainer();
        }
        // Size, font and colour are copied out of the template row now because refreshCurMap
        // removes every child of the container, the template included. createOneNpc then builds
        // its rows from these copies.
        if (auto* list = dynamic_cast<UIScrollCurrentlyMap*>(m_pNpcContainer))
            if (engine::ControlButton* row = list->getTemplate()) {
                m_rowSize = row->getPreferredSize();
                m_strRowFont = row->getTitleTTFForState(engine::kControlStateNormal);
                m_fRowFontSize = row->getTitleTTFSizeForState(engine::kControlStateNormal);
                m_rowColour = row->getTitleColorForState(engine::kControlStateNormal);
            }
        if (window) {
            // Half the window's content size, kept because both popups are centred on it: this one
            // below and the deliver popup when it is first needed.
            const engine::Size size = window->getContentSize();
            m_centre = engine::Point(size.width * 0.5f, size.height * 0.5f);
        }
        if (window && !m_pTransport) {
            auto* popup = dynamic_cast<UIMapTransport*>(CCBLoader::GetMe()->GetNode(kTransportLayout, this));
            if (popup) {
                window->addChild(popup, 0, UIMapTransport::kTag);
                centreOn(popup, m_centre);
                popup->setLogic(this);
                m_pTransport = popup;
                // The popup is loaded ahead of time but starts hidden; refreshMapTransportUI
                // relies on that, as it flips the visibility it finds.
                popup->setIsClickAndVisible(false, true);
            } else {
                engine::log("map window: %s did not load", kTransportLayout);
            }
        }
        // Makes the first refreshCurMap build the list and the markers.
        m_bJump = true;
    } catch (...) {
        MyAssert(kSource, __LINE__, "init", "FALSE", "");
    }
    return true;
}

// ---- tabs and the window's buttons ----

void UIMapLogic::setMap(bool world) {
    // Switches pages. The page not shown is both hidden and scaled to zero, so code that brings a
    // page back must restore the scale as well as the visibility.
    if (!m_pWindow)
        return;
    if (engine::Layer* layer = m_pWindow->getWorldMapLayer()) {
        layer->setVisible(world);
        layer->setScale(world ? 1.0f : 0.0f);
    }
    if (engine::Layer* layer = m_pWindow->getCurrentlyMapLayer()) {
        layer->setVisible(!world);
        layer->setScale(world ? 0.0f : 1.0f);
    }
    // Each button is enabled on the page it leads away from: the first one's handler opens the
    // current map, the second one's the world map.
    if (CCSpriteButton* button = m_pWindow->getWorldMapBtn1())
        button->setEnabled(world);
    if (CCSpriteButton* button = m_pWindow->getWorldMapBtn2())
        button->setEnabled(!world);
}

// Closes the transport popup if it is open, so that it does not stay over the page being switched
// to. The deliver popup is left as it is.
void UIMapLogic::setDialog() {
    if (m_pTransport && m_pTransport->isVisible())
        m_pTransport->setIsClickAndVisible(false, true);
}

void UIMapLogic::onClickButtonCallBack_WorldMapBtn1(engine::Ref*, engine::ControlEvent) {
    setMap(false);
    setDialog();
    refreshCurMap();
}

// Asks for the partner's position and hides both partner displays, so an old answer is not shown
// while waiting. updateMarriagePosition shows one of the two again when the reply comes.
void UIMapLogic::onClickButtonCallBack_WorldMapBtn2(engine::Ref*, engine::ControlEvent) {
    sendEmptyRequest(kPartnerPointRequest);
    if (m_pWorldMap) {
        show(m_pWorldMap->getOffLineLabel(), false);
        show(m_pWorldMap->getOnLineNode(), false);
    }
    setMap(true);
}

void UIMapLogic::onClickButtonCallBack_MapCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
}

// Sends the message with the given id and frees it on return. An id for which the registry makes
// no message is dropped silently.
void UIMapLogic::sendEmptyRequest(int id) {
    // The partner requests carry no fields; they are made through the message
    // registry so that only their row ties this window to them.
    if (!g_pPacketFactoryManager)
        return;
    std::unique_ptr<Packets::Packet> message(g_pPacketFactoryManager->CreatePacket(id));
    if (message)
        SocketOutputStream::SendPacket(message.get());
}

// ---- world map ----

void UIMapLogic::onClickRegion(int sceneId) {
    // Choosing a region just reports the scene to the server; no popup is opened here.
    Packets::CGWorldMapSelectPlace message;
    message.m_nSceneID = sceneId;
    SocketOutputStream::SendPacket(&message);
}

void UIMapLogic::onClickButtonCallBack_WorldMapOnLineTransBtn(engine::Ref*, engine::ControlEvent) {
    sendEmptyRequest(kPartnerTransportRequest);
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
}

// Fills the world page's partner display from the reply. A negative state shows the away text,
// zero the off text, and a positive state the map name with the coordinates, as in "X: 12  Y: 34".
// The label and the online node swap visibility, so one is shown at a time.
void UIMapLogic::updateMarriagePosition(const Packets::GCMarriageParPointResp* reply) {
    if (!reply || !m_pWorldMap)
        return;
    engine::LabelTTF* off = m_pWorldMap->getOffLineLabel();
    if (reply->m_nState <= 0) {
        uiset::text(off, Language::GetText(reply->m_nState < 0 ? kPartnerAwayText : kPartnerOffText));
        show(off, true);
        show(m_pWorldMap->getOnLineNode(), false);
        return;
    }
    uiset::text(m_pWorldMap->getDirection(), reply->m_strMapName);
    uiset::text(m_pWorldMap->getCoordinate(),
                "X: " + std::to_string(reply->m_nX) + "  " + "Y: " + std::to_string(reply->m_nY));
    show(m_pWorldMap->getOnLineNode(), true);
    show(off, false);
}

void UIMapLogic::setIsClickAndVisible(bool visible) {
    engine::Sprite* picture = m_pWorldMap ? m_pWorldMap->getBackground() : nullptr;
    if (!picture)
        return;
    // The world picture is large: it is held only while the window shows.
    if (visible) {
        picture->initWithFile(kWorldPicture);
        return;
    }
    // The sprite is moved to the tiny picture before the cache entry goes; otherwise it would
    // still hold the large texture and no memory would be freed.
    picture->initWithFile(kEmptyPicture);
    engine::TextureCache::getInstance()->removeTextureForKey(kWorldPicture);
}

// ---- current map ----

bool UIMapLogic::mapPointToView(const engine::Point& mapPoint, engine::Point& out) const {
    // Scales a map point by the ratio of picture size to map size, then moves it through world
    // space into the current map node, where the markers live. With a 4000 by 2000 map and a 400
    // by 200 picture, (1000, 500) becomes (100, 50) in the picture.
    GameMap* map = GameMap::getExistingInstance();
    engine::Sprite* picture = m_pCurrentlyMap ? m_pCurrentlyMap->getPicture() : nullptr;
    if (!map || !picture)
        return false;
    const engine::Size mapSize = map->getContentSize();
    const engine::Size pictureSize = picture->getContentSize();
    // A zero size would be divided by below or in the reverse conversion, so an unloaded map or
    // picture yields false and leaves the output untouched.
    if (mapSize.width <= 0 || mapSize.height <= 0 || pictureSize.width <= 0 || pictureSize.height <= 0)
        return false;
    const engine::Point inPicture(mapPoint.x * pictureSize.width / mapSize.width,
                                  mapPoint.y * pictureSize.height / mapSize.height);
    out = m_pCurrentlyMap->convertToNodeSpace(picture->convertToWorldSpace(inPicture));
    return true;
}

// The reverse of mapPointToView for a touch in world space: on the same sizes, (100, 50) in the
// picture gives map point (1000, 500). Returns false when the touch lies outside the picture.
bool UIMapLogic::viewTouchToMapPoint(const engine::Point& worldPoint, engine::Point& mapPoint) const {
    GameMap* map = GameMap::getExistingInstance();
    engine::Sprite* picture = m_pCurrentlyMap ? m_pCurrentlyMap->getPicture() : nullptr;
    if (!map || !picture)
        return false;
    const engine::Size mapSize = map->getContentSize();
    const engine::Size pictureSize = picture->getContentSize();
    if (mapSize.width <= 0 || mapSize.height <= 0 || pictureSize.width <= 0 || pictureSize.height <= 0)
        return false;
    const engine::Point inView = m_pCurrentlyMap->convertToNodeSpace(worldPoint);
    if (!picture->boundingBox().containsPoint(inView))
        return false;
    // The hit test above needs the touch in the current map node's space, while the scaling needs
    // it measured from the picture's own corner, hence the second conversion.
    const engine::Point inPicture = picture->convertToNodeSpace(worldPoint);
    mapPoint = engine::Point(inPicture.x * mapSize.width / pictureSize.width,
                             inPicture.y * mapSize.height / pictureSize.height);
    return true;
}

// Takes a point in map coordinates; grid or network points must be converted by the caller first.
// If the mapping fails, the node stays where it was.
void UIMapLogic::setNodePosition(engine::Node* node, const engine::Point& mapPoint) {
    engine::Point at;
    if (!node || !mapPointToView(mapPoint, at))
        return;
    node->setPosition(at);
    engine::log("%d,%d", static_cast<int>(at.x), static_cast<int>(at.y));
}

void UIMapLogic::showDestination() {
    if (m_pCurrentlyMap)
        m_pCurrentlyMap->setDestinationPosition();
}

void UIMapLogic::setPlayerPosition(const engine::Point& displacement) {
    // The displacement is merely stored. The marker is placed from the player's own position,
    // which is why rebuildMarkers can pass a zero point.
    m_lastDisplacement = displacement;
    Player* player = ownPlayer();
    if (!player || !m_pCurrentlyMap)
        return;
    setNodePosition(m_pCurrentlyMap->getPlayer(), player->getPosition());
    // A destination marker that is hidden while the player is being tracked is offered to the
    // current map again; a visible one is left alone.
    if (engine::Sprite* target = m_pCurrentlyMap->getDestination())
        if (!target->isVisible())
            showDestination();
}

void UIMapLogic::closeMapdDstination() {
    // Counted before the marker is looked up, so the count rises even when there is no marker to
    // hide.
    ++m_nDestinationClosed;
    engine::Sprite* target = m_pCurrentlyMap ? m_pCurrentlyMap->getDestination() : nullptr;
    if (!target)
        return;
    // Actions are stopped first so that a running animation does not go on working on the hidden
    // marker.
    target->stopAllActions();
    target->setVisible(false);
}

// Opens the current map page and brings it up to date. The costly part, the list, picture and
// markers, runs when m_bJump is set; otherwise just the destination and boss markers are
// refreshed.
void UIMapLogic::refreshCurMap() {
    try {
        setMap(false);
        if (!m_pCurrentlyMap)
            return;
        // The old destination is cleared first and comes back below if the player is walking.
        show(m_pCurrentlyMap->getDestination(), false);
        show(m_pCurrentlyMap->getClick(), true);
        Player* player = ownPlayer();
        if (!player)
            return;
        if (player->getState() == SPRITE_STATE_WALK)
            showDestination();
        if (m_bJump) {
            engine::IntDictionary* npcs = DataManager::getInstance()->getNpcData();
            // With no NPC data the flag stays set, so the next call tries the rebuild again.
            if (!npcs || npcs->count() == 0)
                return;
            CustomScrollView* scroll = m_pCurrentlyMap->getScroll();
            if (m_pNpcContainer && scroll) {
                m_pNpcContainer->removeAllChildren();
                const float rowStep = m_rowSize.height + kRowGap;
                const float viewHeight = scroll->getViewSize().height;
                // The list is at least as tall as the view, so a short list starts at the top.
                // With a view of 300 and a row step of 40, ten NPCs give 400 and three give 300.
                const float listHeight = std::max(viewHeight, static_cast<float>(npcs->count()) * rowStep);
                m_pNpcContainer->setContentSize(engine::Size(m_rowSize.width, listHeight));
                // Shows the top of the list, as y grows upwards: a view of 300 and a list of 400
                // give an offset of -100, and a list that fits gives 0.
                scroll->setContentOffset(
                    engine::Point(m_pNpcContainer->getPosition().x, viewHeight - listHeight));
                scroll->updateInset();
                // The selected row was removed with the other children, so the selection must be
                // forgotten before the next click tries to repaint it.
                m_pSelectedNpc = nullptr;
                int c = 0;
                for (int key : npcs->allKeys()) {
                    auto* npc = dynamic_cast<NpcItem*>(npcs->objectForKey(key));
                    if (!npc)
                        continue;
                    // Counts the rows really used, so an entry that is no NpcItem leaves no gap.
                    // With a height of 400 and a step of 40, the first row sits at 360 and the
                    // tenth at 0.
                    ++c;
                    if (engine::Node* row = createOneNpc(npc)) {
                        row->setPosition(engine::Point(0, listHeight - rowStep * c));
                        m_pNpcContainer->addChild(row);
                    }
                }
                UIManager::getInstance()->addUI(scroll, m_pNpcContainer);
                scroll->setHideEvent(true);
                scroll->reSetButtonEvent();
            }
            rebuildMarkers();
            // Cleared after the rebuild has run through, so an exception on the way leaves it
            // pending for the next call.
            m_bJump = false;
        }
        refreshBossPosition();
    } catch (...) {
        MyAssert(kSource, __LINE__, "refreshCurMap", "FALSE", "");
    }
}

void UIMapLogic::rebuildMarkers() {
    const int sceneId = DataManager::getInstance()->currentSceneId;
    const int pictureScene = sceneId == kSharedPictureScene ? kSharedPictureSource : sceneId;
    const std::string file =
        "images/smallmap/smallmap_" + std::to_string(Utils::transformMapResourceID(pictureScene)) + ".jpg";
    // The asset is requested before addImage reads the same path. If no texture results, the
    // sprite keeps its former picture.
    CustomAssetManager::sharedAssetManager()->loadAsset(file, 0);
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file))
        if (engine::Sprite* picture = m_pCurrentlyMap->getPicture())
            picture->initWithTexture(texture);
    // Comes after the picture change because the marker's place depends on the picture's size.
    setPlayerPosition(engine::Point());

    // Portals, monsters and name labels are all in this array. It still holds them while they
    // leave their parent, and it is emptied after the loop.
    for (std::size_t i = 0; i < m_pMarkers->count(); ++i)
        if (auto* node = dynamic_cast<engine::Node*>(m_pMarkers->objectAtIndex(i)))
            node->removeFromParent();
    m_pMarkers->removeAllObjects();

    GameScene* scene = GameScene::getRunningGameScene();
    GameMap* map = GameMap::getExistingInstance();
    if (scene && map) {
        if (engine::Array* portals = scene->getTransferPoints())
            for (std::size_t i = 0; i < portals->count(); ++i) {
                auto* portal = dynamic_cast<engine::Node*>(portals->objectAtIndex(i));
                engine::Sprite* marker = portal ? engine::Sprite::create(kPortalMarker) : nullptr;
                if (!marker)
                    continue;
                m_pCurrentlyMap->addChild(marker, kMarkerZ);
                m_pMarkers->addObject(marker);
                // A portal's node position is already in map coordinates, unlike the spawn points
                // below, which go through ChangeMapPoint.
                setNodePosition(marker, portal->getPosition());
            }
        DBManager* db = DBManager::getInstance();
        for (const GameMap::PointMonster& spawn : map->getPointMonsters()) {
            // An id of zero marks an entry without a monster and gets neither marker nor name.
            if (spawn.monsterID == 0)
                continue;
            engine::Sprite* marker = engine::Sprite::create(kMonsterMarker);
            if (!marker)
                continue;
            m_pCurrentlyMap->addChild(marker, kMarkerZ);
            m_pMarkers->addObject(marker);
            setNodePosition(marker, map->ChangeMapPoint(spawn.pos));
            // The name is data, shown as it is.
            const std::string name = db ? db->queryMonsterName(spawn.monsterID) : std::string();
            engine::LabelTTF* label = engine::LabelTTF::create(name, kMonsterFont, kMonsterFontSize);
            if (!label)
                continue;
            label->setColor(kMonsterColour);
            // Relies on the marker having been placed above. The name is centred on the marker's
            // lower edge: a marker at y 200 that is 40 high puts it at 180.
            label->setPosition(engine::Point(
                marker->getPosition().x, marker->getPosition().y - marker->getContentSize().height * 0.5f));
            m_pCurrentlyMap->addChild(label, kMarkerZ);
            m_pMarkers->addObject(label);
        }
    }
    // The new markers share the z order of the player and destination sprites, so those two are
    // taken out and added again last to be drawn over them.
    if (m_pMarkers->count() > 0) {
        for (engine::Node* node : {static_cast<engine::Node*>(m_pCurrentlyMap->getPlayer()),
                                   static_cast<engine::Node*>(m_pCurrentlyMap->getDestination())}) {
            if (!node)
                continue;
            // Leaving the parent drops its reference, so this one keeps the node alive until it is
            // added back. Passing false keeps its running actions.
            engine::RefPtr<engine::Node> keep(node);
            node->removeFromParentAndCleanup(false);
            m_pCurrentlyMap->addChild(node, kMarkerZ);
        }
        m_pCurrentlyMap->sortAllChildren();
    }
}

// Builds one list row: a plain node holding a button in the template's style. If the label or
// button cannot be made, the bare node is returned and still takes up its place in the list.
engine::Node* UIMapLogic::createOneNpc(NpcItem* npc) {
    if (!npc)
        return nullptr;
    engine::Node* row = engine::Node::create();
    row->setContentSize(m_rowSize);
    row->setAnchorPoint(engine::Point(0, 0));
    // Title and name are data, shown as they are.
    engine::LabelTTF* label = engine::LabelTTF::create(npc->m_strTitle + " " + npc->m_strName, m_strRowFont,
                                                       m_fRowFontSize > 0 ? m_fRowFontSize : 12);
    if (!label)
        return row;
    label->setColor(m_rowColour);
    CustomControlButton* button = CustomControlButton::create(label, rowBackground(kRowPicture));
    if (!button)
        return row;
    button->setPreferredSize(m_rowSize);
    button->setContentSize(m_rowSize);
    button->setZoomOnTouchDown(false);
    // The tag carries the NPC's id to the click handler, which has no other link from the button
    // to its NPC.
    button->setTag(npc->m_nNpcID);
    button->setBackgroundSpriteForState(rowBackground(kRowPictureSelected), engine::kControlStateHighlighted);
    button->setAnchorPoint(engine::Point(0, 0));
    button->addTargetWithActionForControlEvents(
        this, engine::controlSelector(&UIMapLogic::onClickButtonCallBack_NpcName),
        engine::kControlEventTouchUpInside);
    row->addChild(button);
    return row;
}

void UIMapLogic::onClickButtonCallBack_NpcName(engine::Ref* sender, engine::ControlEvent) {
    try {
        auto* button = dynamic_cast<engine::ControlButton*>(sender);
        if (!button)
            return;
        // The selection is shown by swapping the normal background: the former row gets the plain
        // picture back before the new one is marked. Clicking the same row twice therefore ends
        // with it selected.
        if (m_pSelectedNpc)
            m_pSelectedNpc->setBackgroundSpriteForState(rowBackground(kRowPicture),
                                                        engine::kControlStateNormal);
        m_pSelectedNpc = button;
        button->setBackgroundSpriteForState(rowBackground(kRowPictureSelected), engine::kControlStateNormal);
        const int id = button->getTag();
        engine::IntDictionary* npcs = DataManager::getInstance()->getNpcData();
        // The id is looked up again because the data may have changed since the row was built. The
        // row is already marked as selected by now, but no target is set.
        if (!npcs || !dynamic_cast<NpcItem*>(npcs->objectForKey(id))) {
            engine::log("not find this npc ,id is: %d", id);
            return;
        }
        if (GameScene* scene = GameScene::getRunningGameScene()) {
            scene->setNpcTargetWithID(id);
            showDestination();
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_NpcName", "FALSE", "");
    }
}

void UIMapLogic::onClickButtonCallBack_CurrentlyMapBtn(engine::Ref*, engine::ControlEvent) {
    GameMap* map = GameMap::getExistingInstance();
    if (!m_pCurrentlyMap || !map)
        return;
    CustomEditBox* boxX = m_pCurrentlyMap->getInputX();
    CustomEditBox* boxY = m_pCurrentlyMap->getInputY();
    // A missing input box counts as 0; typed text goes through clampCoordinate, so the raw input
    // never reaches the map.
    const int x = boxX ? UICurrentlyMap::clampCoordinate(boxX->getText()) : 0;
    const int y = boxY ? UICurrentlyMap::clampCoordinate(boxY->getText()) : 0;
    map->movePlayerTo(engine::Point(static_cast<float>(x), static_cast<float>(y)), false);
    showDestination();
}

void UIMapLogic::onClickButtonCallBack_Map(engine::Ref*, engine::ControlEvent) {}

void UIMapLogic::refreshBossPosition() {
    if (!m_pCurrentlyMap)
        return;
    const MapTransportData* record = transportRecord();
    BossRefreshData* bosses = DataManager::getInstance()->getBossRefreshData();
    // The boss is looked up by the transport record's current scene, not by DataManager's
    // currentSceneId. Without a record, or without a boss for that scene, the marker is switched
    // off.
    const BOSSDATA* boss = record && bosses ? bosses->getBoss(record->m_nCurSceneID) : nullptr;
    if (!boss) {
        m_pCurrentlyMap->setBossPosition(false, engine::Point());
        return;
    }
    m_pCurrentlyMap->setBossPosition(boss->m_bPresent, engine::Point(static_cast<float>(boss->m_nPosX),
                                                                     static_cast<float>(boss->m_nPosY)));
}

// Shows one marker per grid point and hides the rest: two points light markers 0 and 1. A null
// list hides them all, and points beyond kTeamMarkers are ignored.
void UIMapLogic::updatePlayerFarawayPosition(const std::vector<engine::Point>* gridPoints) {
    if (!m_pCurrentlyMap)
        return;
    GameMap* map = GameMap::getExistingInstance();
    const std::size_t count = gridPoints ? gridPoints->size() : 0;
    for (int i = 0; i < UICurrentlyMap::kTeamMarkers; ++i) {
        engine::Sprite* marker = m_pCurrentlyMap->getTeamMarker(i);
        if (!marker)
            continue;
        const bool shown = static_cast<std::size_t>(i) < count;
        marker->setVisible(shown);
        // The points arrive in network grid units and must become map coordinates before
        // setNodePosition can scale them.
        if (shown && map)
            setNodePosition(marker, map->convertNetPointToLocalPoint((*gridPoints)[i]));
    }
}

// ---- teleport popups ----

void UIMapLogic::applyVipCheck(engine::Node* cost, CCSpriteButton* pay) {
    // VIP players see no cost and a different pay title. This affects the display alone; payTravel
    // sends the same message either way.
    const bool vip = isVip();
    show(cost, !vip);
    if (!pay)
        return;
    const std::string title = Language::GetText(vip ? kVipPayText : kPayText);
    // The title is set for the three states together, so the text does not change while the button
    // is pressed or disabled.
    for (engine::ControlState state :
         {engine::kControlStateHighlighted, engine::kControlStateDisabled, engine::kControlStateNormal})
        pay->setTitleForState(title, state);
}

void UIMapLogic::refreshMapTransportUI() {
    try {
        const MapTransportData* record = transportRecord();
        if (!record)
            return;
        // The keys are the label names in the popup, and the loop below hands each one to
        // getLabel. A new line of text needs a row here and a label of that name.
        m_mapTransportTexts = {
            {"MapTransportCost", Language::GetText(kCostText, "%d", record->m_nMapCost)},
            {"MapTransportName", record->m_strMapName},
            {"MapTransportLevel", Language::GetText(kLevelText, "%d", static_cast<int>(record->m_nMapLevel))},
            {"MapTransportMonsterLevel", record->m_strMapText1},
            {"MapTransportLevel2", record->m_strMapText2},
            {"MapTransportBOSS", record->m_strMapText3},
            {"MapTransportBOSSFreshTime", record->m_strMapText4},
            {"MapTransportGoods", record->m_strMapText5},
        };
        if (m_pTransport) {
            // Flips the popup: a call while it is open closes it, and the texts are filled in
            // either case.
            m_pTransport->setIsClickAndVisible(!m_pTransport->isVisible(), true);
            applyVipCheck(m_pTransport->getLabel("MapTransportCost"), m_pTransport->getPayButton());
            for (const auto& text : m_mapTransportTexts)
                uiset::text(m_pTransport->getLabel(text.first), text.second);
        }
        // Makes the next refreshCurMap rebuild its list, picture and markers instead of reusing
        // those already there.
        m_bJump = true;
    } catch (...) {
        MyAssert(kSource, __LINE__, "refreshMapTransportUI", "FALSE", "");
    }
}

// Shared by both popups' pay buttons. Scene and line are read from the record at the moment of the
// press, not saved when the popup opened; without a record nothing is sent.
void UIMapLogic::payTravel() {
    const MapTransportData* record = transportRecord();
    if (!record)
        return;
    Utils::judgeJumpMapResLevelRank(record->m_nMapID, m_pWindow, nullptr, nullptr, nullptr, nullptr);
    Packets::CGWorldMapTransport message;
    message.m_nSceneID = record->m_nMapID;
    message.m_nLine = static_cast<uint8_t>(record->m_nLine);
    SocketOutputStream::SendPacket(&message);
}

// Shared by both on-foot buttons. It starts towards the target scene of the route's first entry,
// and an empty or missing route ends the trip before it begins.
void UIMapLogic::travelOnFoot() {
    const MapTransportData* record = transportRecord();
    if (!record)
        return;
    engine::Array* route = DataManager::getInstance()->getTargetSceneSCPointData(record->m_nMapID);
    Utils::judgeJumpMapResLevelRank(record->m_nMapID, m_pWindow, nullptr, nullptr, nullptr, nullptr);
    if (!route || route->count() == 0)
        return;
    if (auto* first = dynamic_cast<TransOutItem*>(route->objectAtIndex(0)))
        CustomLabelLinkManage::getInstance()->linkHandler(first->m_nTargetScene);
}

void UIMapLogic::onClickButtonCallBack_MAPTransportCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pTransport && m_pTransport->getParent())
        m_pTransport->setIsClickAndVisible(false, true);
}

void UIMapLogic::onClickButtonCallBack_MAPTransportPayBtn(engine::Ref*, engine::ControlEvent) {
    // The popup is closed before the request goes out, so it does not wait for the server's
    // answer.
    if (m_pTransport)
        m_pTransport->setIsClickAndVisible(false, true);
    payTravel();
}

void UIMapLogic::onClickButtonCallBack_MAPTransportOnfootBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pTransport)
        m_pTransport->setIsClickAndVisible(false, true);
    travelOnFoot();
}

void UIMapLogic::JumpFromJiaYuancheng() {
    try {
        // This popup is loaded on first use and then kept. After a failed load m_pDeliver is still
        // null, so the next call tries again.
        if (!m_pDeliver && m_pWindow) {
            auto* popup = dynamic_cast<UIMapDeliver*>(CCBLoader::GetMe()->GetNode(kDeliverLayout, this));
            if (!popup) {
                engine::log("map window: %s did not load", kDeliverLayout);
                return;
            }
            m_pWindow->addChild(popup);
            popup->setIsClickAndVisible(false, true);
            centreOn(popup, m_centre);
            popup->setLogic(this);
            m_pDeliver = popup;
        }
        if (!m_pDeliver)
            return;
        // The VIP check is repeated on every opening, since the popup is reused and the player's
        // level may have changed in between.
        applyVipCheck(m_pDeliver->getCost(), m_pDeliver->getPayButton());
        m_pDeliver->setIsClickAndVisible(true, true);
        setLine(1);
    } catch (...) {
        MyAssert(kSource, __LINE__, "JumpFromJiaYuancheng", "FALSE", "");
    }
}

// Does nothing until the deliver popup has been created by JumpFromJiaYuancheng.
void UIMapLogic::setLine(int line) {
    if (m_pDeliver)
        m_pDeliver->selectLine(line);
}

void UIMapLogic::onClickButtonCallBack_MapDeliverCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pDeliver && m_pDeliver->getParent())
        m_pDeliver->setIsClickAndVisible(false, true);
}

void UIMapLogic::onClickButtonCallBack_MapDeliverPayBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pDeliver)
        m_pDeliver->setIsClickAndVisible(false, true);
    payTravel();
}

void UIMapLogic::onClickButtonCallBack_MapDeliverOnfootBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pDeliver)
        m_pDeliver->setIsClickAndVisible(false, true);
    travelOnFoot();
}
