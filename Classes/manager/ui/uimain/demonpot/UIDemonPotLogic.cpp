/*
 * Runs the demon codex: opens and closes its window on events, lays out the map list, fills the
 * detail of the chosen demon and sends the submit and refine requests. Opening goes through showUI
 * and init to updateGoodsChange, which refreshes the current slot or else selects a map;
 * doclickMap then arranges the list and doclickYao shows a demon. Fixed demon data comes from
 * DBManager, progress from DataManager's records and bag counts from GoodsData. The button and
 * label vectors belong to the loaded window, so they are filled after loading and emptied when it
 * is destroyed.
 */
#include "manager/ui/uimain/demonpot/UIDemonPotLogic.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "Packets/RefiningMonsterPot/TOS/RefiningMonsterPotRequests.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/demonpot/NetDemonPotData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/demonpot/UIDemonPot.h"
#include "manager/ui/uimain/demonpot/UIDemonPotLayer2.h"
#include "manager/ui/uimain/demonpot/UIScrollDemonPot.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/demonpot/UIDemonPotLogic";
// The constructor registers these four ids for the life of the logic, window or not, so each case
// in onEvent must cope with a window that is not loaded.
constexpr int kCodexRefresh = 349;
constexpr int kOpenCodex = 425;
constexpr int kCloseCodex = 426;
constexpr int kDestroyCodex = 427;
// Rows the list is tall: nine maps and the four demons of one.
constexpr int kListRows = 13;

const engine::Colour3B kGreen(0, 255, 0);
const engine::Colour3B kRed(255, 0, 0);
const engine::Colour3B kWhite(255, 255, 255);

// The pattern must take exactly one int. 32 bytes are ample: the longest 32-bit int has 11
// characters, and the longest pattern used adds a slash.
std::string format(const char* pattern, int value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void setLabel(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

void setColour(engine::LabelTTF* label, const engine::Colour3B& colour) {
    if (label)
        label->setColor(colour);
}

template <class Button> void setEnabled(Button* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

// Null means either that there is no dictionary or that it has no record for this demon; callers
// treat both as no progress.
NetDemonPotData* potRecord(int demon) {
    engine::IntDictionary* pot = DataManager::getInstance()->getLianYaoDict();
    return pot ? pot->objectForKeyAs<NetDemonPotData>(demon) : nullptr;
}

// Green once the server reports the demon with bit 0 of its state clear.
const engine::Colour3B& doneColour(int demon) {
    // State 2 gives green, states 1 and 3 give red, and so does a missing record.
    NetDemonPotData* record = potRecord(demon);
    return record && !(record->m_nPotState & 1) ? kGreen : kRed;
}

// The material text of one demon: three "goods#count#monster" segments cut at
// ",". Nothing is appended unless the whole text parses into exactly three
// segments of three decimal fields, so a broken row gives the demon no
// materials and later demons keep their own places.
struct Materials {
    int goods[3];
    int required[3];
    int monster;
};

// Writes into out as it goes, so after a false return out may hold part of a broken row and the
// caller has to reset it.
bool parseMaterials(const std::string& text, Materials& out) {
    const std::vector<std::string> segments = separated::all(text, ',');
    if (segments.size() != 3)
        return false;
    // For example "12#3#7,13#2#7,14#1#7" gives goods 12, 13, 14, required 3, 2, 1 and monster 7.
    for (std::size_t k = 0; k < 3; ++k) {
        const std::vector<std::string> fields = separated::all(segments[k], '#');
        if (fields.size() != 3 || !decimal::whole(fields[0], out.goods[k]) ||
            !decimal::whole(fields[1], out.required[k]))
            return false;
        // The monster is taken from the first segment, but the other two must still hold a number
        // there or the row fails.
        int monster = 0;
        if (!decimal::whole(fields[2], monster))
            return false;
        if (k == 0)
            out.monster = monster;
    }
    return true;
}

} // namespace

UIDemonPotLogic* UIDemonPotLogic::createUIDemonPotLogic() {
    return new UIDemonPotLogic();
}

UIDemonPotLogic::UIDemonPotLogic() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIDemonPotLogic::onEvent);
    for (const int id : {kCodexRefresh, kOpenCodex, kDestroyCodex, kCloseCodex})
        Events::EventInterface::PushCallbackEvent(id, this, handler);
}

UIDemonPotLogic::~UIDemonPotLogic() = default;

UIScrollDemonPot* UIDemonPotLogic::list() const {
    // The list content is the scroll view's container; null comes back when the window, the view
    // or a container of the right type is absent.
    CustomScrollView* view = m_pUIDemonPot ? m_pUIDemonPot->getScorllDemonPot() : nullptr;
    return view ? dynamic_cast<UIScrollDemonPot*>(view->getContainer()) : nullptr;
}

std::vector<int> UIDemonPotLogic::getAllYaodanDiaoluoID() {
    // The tables are read once and kept. Without a database nothing is added, so the next call
    // tries again.
    if (m_vecMonsterID.empty()) {
        DBManager* db = DBManager::getInstance();
        for (int demon = 1; demon <= kDemonCount && db; ++demon) {
            std::string materials;
            std::string description;
            db->querygoodDcTarget(demon, description, materials);
            // A demon whose text does not parse keeps its places with goods
            // id 0: no materials, and the later demons keep their entries.
            Materials parsed{};
            if (!parseMaterials(materials, parsed)) {
                engine::log("demon %d: material text \"%s\" does not parse", demon, materials.c_str());
                parsed = Materials{};
            }
            // Materials lie flat, three places for each demon, also for a failed row. Demon 6
            // therefore starts at index (6 - 1) * 3 = 15, while its monster is at index 5.
            for (int k = 0; k < kMaterialsPerDemon; ++k) {
                m_vecMaterialID.push_back(parsed.goods[k]);
                m_vecRequired.push_back(parsed.required[k]);
            }
            m_vecMonsterID.push_back(parsed.monster);
        }
    }
    return m_vecMaterialID;
}

bool UIDemonPotLogic::isMaterial(int goodsId) const {
    // Goods id 0 fills the places of rows that failed to parse, so it must never count as a match.
    // Before the tables are loaded the answer is false.
    return goodsId != 0 &&
           std::find(m_vecMaterialID.begin(), m_vecMaterialID.end(), goodsId) != m_vecMaterialID.end();
}

void UIDemonPotLogic::init() {
    // A loaded window is kept, so repeated opening does not build a second one.
    if (m_pUIDemonPot)
        return;
    auto* window = dynamic_cast<UIDemonPot*>(CCBLoader::GetMe()->GetNode(kLayoutPath, this));
    if (!window) {
        engine::logAt(engine::LogLevel::Warning, "codex layout %s did not load", kLayoutPath);
        return;
    }
    // Stored before the calls below, because list() and addTolist() reach the widgets through this
    // member.
    m_pUIDemonPot = window;
    // The window needs its parent before it can be centred in it.
    if (UIMain_0316* hud = UIMain_0316::getInstance())
        hud->addChild(window);
    window->centerToParentWindow();
    window->setUIDemonPotLogic(this);
    if (UIDemonPotLayer2* detail = window->getDemonPotLayer2())
        detail->setUIDemonPotLogic(this);
    if (UIScrollDemonPot* content = list())
        content->setUIDemonPotLogic(this);
    addTolist();
    // The demon rows stay blank and unpressable until showDemonPotYaoBtn places them under a map.
    for (engine::LabelTTF* label : m_vecDemonLabels)
        setLabel(label, "");
    for (CustomControlButton* button : m_vecDemonButtons) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

void UIDemonPotLogic::addTolist() {
    getAllYaodanDiaoluoID();
    UIScrollDemonPot* content = list();
    if (!content)
        return;
    // Each vector is filled only while empty, so calling this again adds no duplicates. Widgets
    // the layout lacks are left out, which is why users of the vectors check their sizes.
    if (m_vecMapButtons.empty())
        for (std::size_t i = 0; i < kMapCount; ++i)
            if (CustomSpriteButton* button = content->getMapButton(i))
                m_vecMapButtons.push_back(button);
    if (m_vecDemonButtons.empty())
        for (std::size_t i = 0; i < kDemonsPerMap; ++i)
            if (CustomControlButton* button = content->getDemonButton(i))
                m_vecDemonButtons.push_back(button);
    if (m_vecDemonLabels.empty())
        for (std::size_t i = 0; i < kDemonsPerMap; ++i)
            if (engine::LabelTTF* label = content->getDemonLabel(i))
                m_vecDemonLabels.push_back(label);
}

void UIDemonPotLogic::showUI() {
    // Set before updateGoodsChange, whose layout pass uses it to place the first map button and
    // size the scroll content.
    m_bFirstLayout = true;
    init();
    if (!m_pUIDemonPot)
        return;
    m_pUIDemonPot->setIsClickAndVisible(true, true);
    doRegisterAndRemoveEvent();
    updateGoodsChange();
}

void UIDemonPotLogic::closeUI() {
    if (!m_pUIDemonPot)
        return;
    m_pUIDemonPot->setIsClickAndVisible(false, true);
    // The bag listener is settled from the window's visibility before the destroy event takes the
    // window away.
    doRegisterAndRemoveEvent();
    Events::EventInterface::ExecuteCallbackEvent(kDestroyCodex);
}

void UIDemonPotLogic::OnReset() {
    m_nCurrentSlot = -1;
    m_nLaidOutMap = -1;
    Events::EventInterface::ExecuteCallbackEvent(kDestroyCodex);
}

void UIDemonPotLogic::doRegisterAndRemoveEvent() {
    // A window that is absent counts as hidden. m_bBagListening keeps registering and removing in
    // pairs, and the removal names the same event, object and handler as the registration.
    const bool visible = m_pUIDemonPot && m_pUIDemonPot->isVisible();
    const auto handler = static_cast<Events::EVENT_EXE>(&UIDemonPotLogic::onEvent);
    if (visible && !m_bBagListening) {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this, handler);
        m_bBagListening = true;
    } else if (!visible && m_bBagListening) {
        Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
                                                             handler);
        m_bBagListening = false;
    }
}

void UIDemonPotLogic::updateGoodsChange() {
    if (!m_pUIDemonPot)
        return;
    // With a slot chosen, only its changing parts are redrawn; without one the last map is
    // selected, or map 1 if there was none.
    if (m_nCurrentSlot > 0)
        refreshDemonLayer2(m_nCurrentSlot);
    else
        doclickMap(m_nCurrentMap > 0 ? m_nCurrentMap : 1);
}

void UIDemonPotLogic::doclickMap(int map) {
    if (map < 1 || map > kMapCount)
        return;
    // The same slot number means another demon on another map, so the shown slot is forgotten;
    // otherwise doclickYao(1) would take slot 1 as already shown and skip the detail.
    m_nShownSlot = -1;
    m_nCurrentMap = map;
    // Pressing the map that is already laid out leaves the list and the detail as they are.
    if (map != m_nLaidOutMap) {
        showDemonPotYaoBtn(map);
        if (CustomScrollView* view = m_pUIDemonPot ? m_pUIDemonPot->getScorllDemonPot() : nullptr)
            view->reSetButtonEvent();
        doclickYao(1);
    }
    m_nLaidOutMap = map;
}

void UIDemonPotLogic::doclickYao(int slot) {
    if (slot < 1 || slot > kDemonsPerMap)
        return;
    if (static_cast<std::size_t>(slot) <= m_vecDemonButtons.size())
        setHeighLight(m_vecDemonButtons[slot - 1]);
    // The slot is recorded even when it is already shown; the full database fill runs only for a
    // change.
    m_nCurrentSlot = slot;
    if (slot != m_nShownSlot)
        showDemonLayer2(slot);
    m_nShownSlot = slot;
}

void UIDemonPotLogic::setHeighLight(engine::ControlButton* button) {
    // At most one button stays highlighted: the previous one is put out first, unless it is the
    // same button.
    if (m_pHighlighted && m_pHighlighted != button)
        m_pHighlighted->setHighlighted(false);
    if (button)
        button->setHighlighted(true);
    m_pHighlighted = button;
}

void UIDemonPotLogic::showDemonPotYaoBtn(int map) {
    if (m_vecMapButtons.size() < kMapCount || map < 1 || map > kMapCount)
        return;
    CustomSpriteButton* first = m_vecMapButtons[0];
    // One row is the button's height after scaling, and every offset below is a multiple of it.
    const float h = first->getScale() * first->getContentSize().height;
    if (m_bFirstLayout)
        first->setPosition(first->getPosition().x, first->getPosition().y + h);
    const float x = first->getPosition().x;
    float y = first->getPosition().y - h;
    // Buttons up to the chosen map follow each other directly; later ones move down four more rows
    // to leave a gap for its demons. With map 3, h 40 and the first button at y 400, maps 2 and 3
    // get 360 and 320, the demons 280, 240, 200 and 160, and map 4 gets 280 - 160 = 120.
    for (std::size_t b = 1; b < kMapCount; ++b) {
        m_vecMapButtons[b]->setPosition(x, static_cast<int>(b) < map ? y : y - kDemonsPerMap * h);
        y -= h;
    }
    const engine::Point at = m_vecMapButtons[map - 1]->getPosition();
    DBManager* db = DBManager::getInstance();
    for (std::size_t s = 1; s <= m_vecDemonButtons.size() && s <= m_vecDemonLabels.size(); ++s) {
        CustomControlButton* button = m_vecDemonButtons[s - 1];
        engine::LabelTTF* label = m_vecDemonLabels[s - 1];
        const engine::Point place(at.x, at.y - static_cast<float>(s) * h);
        button->setVisible(true);
        button->setEnabled(true);
        button->setPosition(place);
        label->setPosition(place);
        // Demon numbers run on across maps, starting at 1: map 3, slot 2 is (3 - 1) * 4 + 2 = 10.
        const int demon = (map - 1) * kDemonsPerMap + static_cast<int>(s);
        label->setColor(doneColour(demon));
        int level = 0;
        std::string name;
        if (db)
            db->querygoodDc(demon, level, name);
        char text[128];
        std::snprintf(text, sizeof text, "[%d] %s", level, name.c_str());
        label->setString(text);
        label->setVisible(true);
    }
    // Only the first layout sizes the content and scrolls to the top; later map choices keep the
    // player's scroll position.
    if (m_bFirstLayout) {
        m_bFirstLayout = false;
        if (CustomScrollView* view = m_pUIDemonPot ? m_pUIDemonPot->getScorllDemonPot() : nullptr) {
            if (engine::Node* content = view->getContainer())
                content->setContentSize(engine::Size(content->getContentSize().width, kListRows * h));
            view->topContent();
        }
    }
}

void UIDemonPotLogic::showDemonLayer2(int slot) {
    UIDemonPotLayer2* detail = m_pUIDemonPot ? m_pUIDemonPot->getDemonPotLayer2() : nullptr;
    if (!detail)
        return;
    const int demon = demonID(slot);
    // refreshDemonLayer2 only ever enables this button, so it must be switched off here or it
    // would stay on from the previous demon.
    setEnabled(detail->getDemonPotLayer2RefineBtn(), false);
    DBManager* db = DBManager::getInstance();
    if (db) {
        int level = 0;
        std::string name;
        db->querygoodDc(demon, level, name);
        std::string materials;
        std::string description;
        db->querygoodDcTarget(demon, description, materials);
        setLabel(detail->getDemonPotLayer2Name(), name);
        setLabel(detail->getDemonPotLayer2Des(), description);
        setLabel(detail->getDemonPotLayer2Level(), format("%d", level));
        // A demon whose row did not parse has no monster (id 0) and so no head.
        if (demon >= 1 && static_cast<std::size_t>(demon) <= m_vecMonsterID.size() &&
            m_vecMonsterID[demon - 1] != 0)
            Utils::setTexture2DByIconID(detail->getDemonPotLayer2Avartar(),
                                        db->queryMonsterIconID(m_vecMonsterID[demon - 1]));
        // This overload reads the five attribute numbers, in the order of the value labels.
        int values[5] = {0, 0, 0, 0, 0};
        db->querygoodDc(demon, values[0], values[1], values[2], values[3], values[4]);
        for (std::size_t i = 0; i < 5; ++i)
            setLabel(detail->getAttrValue(i), format("%d", values[i]));
    }
    // The parts that change with progress and bag are left to the refresh, which also runs alone
    // on later events.
    refreshDemonLayer2(slot);
}

void UIDemonPotLogic::refreshDemonLayer2(int slot) {
    UIDemonPotLayer2* detail = m_pUIDemonPot ? m_pUIDemonPot->getDemonPotLayer2() : nullptr;
    if (!detail || slot < 1 || slot > kDemonsPerMap)
        return;
    const int demon = demonID(slot);
    if (static_cast<std::size_t>(slot) <= m_vecDemonLabels.size())
        setColour(m_vecDemonLabels[slot - 1], doneColour(demon));
    if (!detail->isVisible())
        detail->setIsClickAndVisible(true, true);
    // Off first, so that the early return below leaves no active submit button.
    setEnabled(detail->getDemonPotLayer2SubmitBtn(), false);
    const std::size_t first = static_cast<std::size_t>(demon - 1) * kMaterialsPerDemon;
    if (demon < 1 || first + kMaterialsPerDemon > m_vecMaterialID.size())
        return; // the demon's row gave no materials
    NetDemonPotData* record = potRecord(demon);
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    DBManager* db = DBManager::getInstance();
    // From state 2 on the hand-in counts as finished: the full required amount is shown and the
    // record's own counts are not consulted.
    const bool complete = record && record->m_nPotState >= 2;
    bool missing = false;
    for (std::size_t k = 0; k < kMaterialsPerDemon; ++k) {
        const int id = m_vecMaterialID[first + k];
        const int required = m_vecRequired[first + k];
        if (id == 0)
            continue;
        const int inBag = goods ? goods->getPackageItemNum(id) : 0;
        int handedIn = required;
        if (!complete) {
            // Despite its name, m_dicMonster is looked up by goods id here; no entry means none
            // handed in.
            auto* count = record ? record->m_dicMonster->objectForKeyAs<engine::Integer>(id) : nullptr;
            handedIn = count ? count->getValue() : 0;
        }
        if (db) {
            int icon = 0;
            std::string name;
            db->queryGood(id, icon, name);
            setLabel(detail->getItemName(k), name);
            if (engine::Sprite* sprite = detail->getItemIcon(k))
                if (engine::Texture2D* texture = Utils::getTexture2DByIconID(icon))
                    sprite->setTexture(texture);
        }
        setLabel(detail->getBagCount(k), format("%d", inBag));
        setLabel(detail->getRequired(k), format("/%d", required));
        setLabel(detail->getHandedIn(k), format("%d", handedIn));
        setColour(detail->getRequired(k), complete ? kGreen : kWhite);
        setColour(detail->getHandedIn(k), complete ? kGreen : kRed);
        // True when something can be submitted now, even if it does not cover the rest. Required
        // 5, handed in 2 and 1 in the bag enables the button; an empty bag does not.
        if (!complete && handedIn < required && inBag != 0)
            missing = true;
    }
    // Refining is offered in state 3 alone; state 2 shows finished materials without it.
    if (record && record->m_nPotState == 3)
        setEnabled(detail->getDemonPotLayer2RefineBtn(), true);
    setEnabled(detail->getDemonPotLayer2SubmitBtn(), missing);
}

int UIDemonPotLogic::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID:
            if (!info.executeParam) {
                MyAssert(kSource, 707, "onEvent", "FALSE", "%s", "no goods id");
                break;
            }
            // Bag changes of goods that no demon needs cause no redraw.
            if (isMaterial(info.executeParam->nParam1[0]))
                updateGoodsChange();
            break;
        case kCodexRefresh:
            updateGoodsChange();
            break;
        case kOpenCodex:
            // A map number other than 0 overrides the remembered map, and slot 0 makes
            // updateGoodsChange select that map instead of refreshing the old slot. Without one
            // the codex opens where it was.
            if (info.executeParam && info.executeParam->nParam1[0] != 0) {
                m_nCurrentSlot = 0;
                m_nCurrentMap = info.executeParam->nParam1[0];
            }
            showUI();
            break;
        case kCloseCodex:
            closeUI();
            break;
        case kDestroyCodex:
            if (m_pUIDemonPot && m_pUIDemonPot->getParent()) {
                // These vectors and the highlight refer to widgets of the window and must not
                // outlive it.
                m_vecMapButtons.clear();
                m_vecDemonButtons.clear();
                m_vecDemonLabels.clear();
                m_pUIDemonPot->removeFromParentAndCleanup(true);
                m_pHighlighted = nullptr;
                m_pUIDemonPot.reset();
                // Slot 0 and laid-out map -1 force a full layout in the next window, even for the
                // same map. m_nCurrentMap is kept, so closing on map 3 and reopening without a
                // number shows map 3 again.
                m_nCurrentSlot = 0;
                m_nLaidOutMap = -1;
            }
            break;
        default:
            break;
        }
    } catch (...) {
        // Exceptions end here and do not reach the event dispatcher; the result is 1 either way.
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void UIDemonPotLogic::onClickButtonCallBack_DemonPotCloseBtn(engine::Ref*, engine::ControlEvent) {
    closeUI();
}

void UIDemonPotLogic::onClickButtonCallBack_DemonPotLayer2SubmitBtn(engine::Ref*, engine::ControlEvent) {
    // Only the demon number is filled in here, not which materials or how many.
    Packets::CGRefiningMonsterpotTijiaoPacket request;
    request.m_nDemonID = demonID(m_nCurrentSlot);
    SocketOutputStream::SendPacket(&request);
}

void UIDemonPotLogic::onClickButtonCallBack_DemonPotLayer2RefineBtn(engine::Ref*, engine::ControlEvent) {
    Packets::CGRefiningMonsterpotLianHuaPacket request;
    request.m_nDemonID = demonID(m_nCurrentSlot);
    SocketOutputStream::SendPacket(&request);
    // Switched off at once against a second press; a refresh that still finds state 3 switches it
    // on again.
    if (UIDemonPotLayer2* detail = m_pUIDemonPot ? m_pUIDemonPot->getDemonPotLayer2() : nullptr)
        setEnabled(detail->getDemonPotLayer2RefineBtn(), false);
}
