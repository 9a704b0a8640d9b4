#include "manager/ui/uimain/DemonBlackMarket/UIDemonBlackMarketLogic.h"

#include <cstdio>

#include "Packets/DemonBlackMarket/DemonBlackMarketPackets.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/DemonBlackMarket/DemonBlackMarketData.h"
#include "data/DemonBlackMarket/DemonUpdateItem.h"
#include "data/GoodsData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/DemonBlackMarket/UIGameplayYdhs.h"
#include "manager/ui/uimain/DemonBlackMarket/UIGameplayYdhsItem01.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips1.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/DemonBlackMarket/UIDemonBlackMarketLogic";
constexpr const char* kWindowLayout = "20130603/Files/Gameplay/UIGameplayYdhs.ccbi";
constexpr const char* kRowLayout = "20130603/Files/Gameplay/UIGameplayYdhsItem01.ccbi";
constexpr const char* kEffectLayout = "20130603/Files/Gameplay/UIGameplayYdhsani.ccbi";
constexpr int kConfirmText = 100176;
constexpr int kMaxEntries = 8;
constexpr int kLastTier = 3;
constexpr int kFullProgress = 17;

DemonBlackMarketData* market() {
    return DataManager::getInstance()->m_pDemonBlackMarketData.get();
}

// Entry i of the offer, or null past the list.
DemonUpdateItem* entry(int i) {
    DemonBlackMarketData* data = market();
    if (!data || i < 0 || static_cast<unsigned>(i) >= data->m_arrItems->count())
        return nullptr;
    return dynamic_cast<DemonUpdateItem*>(data->m_arrItems->objectAtIndex(static_cast<unsigned>(i)));
}

// The tier bar's percentage: the tiers span progress 0..8, 8..13 and 13..17.
float tierPercentage(int tier, int progress) {
    if (tier == 1)
        return progress * 100.0f / 8;
    if (tier == 2)
        return (progress - 8) * 100.0f / 5;
    return (progress - 13) * 100.0f / 4;
}

void placeAtHalf(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    node->setPosition(engine::Point(size.width * 0.5f, size.height * 0.5f));
}

std::string goodsName(int goodsId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryGoodName(goodsId) : std::string();
}

void showEntry(UIItemAction* slot, engine::LabelTTF* name, const DemonUpdateItem& item) {
    if (slot) {
        slot->setItemIconByItemID(item.m_nGoodsID);
        slot->setItemNum(item.m_nCount);
    }
    if (name)
        name->setString(goodsName(item.m_nGoodsID));
}

template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

} // namespace

engine::Ref* UIDemonBlackMarketLogic::createLogic() {
    return retainedLogic<UIDemonBlackMarketLogic>();
}

bool UIDemonBlackMarketLogic::init() {
    registerEvent();
    return true;
}

void UIDemonBlackMarketLogic::registerEvent() {
    for (int event : {kOpenEvent, kUpdateEvent})
        Events::EventInterface::PushCallbackEvent(
            event, this, static_cast<Events::EVENT_EXE>(&UIDemonBlackMarketLogic::onEvent));
}

void UIDemonBlackMarketLogic::OnReset() {
    onVisible(false);
    m_nTier = 0;
    m_nShownTier = 0;
    m_nItemCount = 0;
    m_nShownItemCount = 0;
    m_nPressedTag = 0;
    m_bFilled = false;
}

int UIDemonBlackMarketLogic::onEvent(Events::EventInfo& info) {
    guarded("onEvent", [&] {
        if (info.eventID == kOpenEvent) {
            Packets::CGDemonBlackMarketUI packet;
            SocketOutputStream::SendPacket(&packet);
        } else if (info.eventID == kUpdateEvent) {
            if (DemonBlackMarketData* data = market()) {
                m_nTier = data->m_nTier;
                m_nProgress = data->m_nProgress;
                m_nItemCount = data->m_nItemCount;
            }
            onVisible(true);
            runExchangeEffect();
        }
    });
    return 1;
}

void UIDemonBlackMarketLogic::onVisible(bool show) {
    if (!show) {
        if (!m_pUIGameplayYdhs)
            return;
        UIGameplayYdhs* window = m_pUIGameplayYdhs;
        m_pUIGameplayYdhs = nullptr;
        // The close press is still running in the window.
        keepUntilFrameEnd({window});
        window->setIsClickAndVisible(false, true);
        window->removeFromParentAndCleanup(true);
        m_vecRowHolders.clear();
        m_vecOverTxts.clear();
        m_pTierBar = nullptr;
        m_bFilled = false;
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
        return;
    }
    if (!m_pUIGameplayYdhs) {
        auto* window = dynamic_cast<UIGameplayYdhs*>(CCBLoader::GetMe()->GetNode(kWindowLayout, this));
        UIMain_0316* hud = UIMain_0316::getExistingInstance();
        if (!window || !hud) {
            engine::logAt(engine::LogLevel::Warning, "black market layout %s did not load", kWindowLayout);
            return;
        }
        m_pUIGameplayYdhs = window;
        hud->addChild(window);
        window->setUIDemonBlackMarketLogic(this);
        window->centerToParentWindow();
        window->setIsClickAndVisible(true, true);
        // The bar fills from the left over the progress picture's place.
        if (engine::Sprite* picture = window->getProgress(); picture && picture->getParent()) {
            engine::RefPtr<engine::Sprite> keep(picture);
            const int z = picture->getZOrder();
            picture->removeFromParent();
            if (engine::ProgressTimer* bar = engine::ProgressTimer::create(picture)) {
                bar->setType(engine::kProgressTimerTypeBar);
                bar->setAnchorPoint(engine::Point(0, 0));
                bar->setMidpoint(engine::Point(0, 0));
                bar->setBarChangeRate(engine::Point(1, 0));
                bar->setPosition(picture->getPosition());
                bar->setPercentage(100);
                window->addChild(bar, z);
                m_pTierBar = bar;
            }
        }
        for (std::size_t i = 0; i < UIGameplayYdhs::kRows; ++i) {
            m_vecRowHolders.push_back(window->getRowHolder(i));
            m_vecOverTxts.push_back(window->getOverTxt(i));
        }
    }
    if (DemonBlackMarketData* data = market(); data && m_pUIGameplayYdhs->getCount()) {
        char text[32];
        std::snprintf(text, sizeof text, "%d/%d", data->m_nCount1, data->m_nCount2);
        m_pUIGameplayYdhs->getCount()->setString(text);
    }
}

void UIDemonBlackMarketLogic::updateUI() {
    UIGameplayYdhs* window = m_pUIGameplayYdhs;
    if (!window)
        return;
    m_bFilled = true;
    window->setIsClickAndVisible(true, true);
    if (m_pTierBar)
        m_pTierBar->setPercentage(tierPercentage(m_nTier, m_nProgress));
    if (engine::LabelTTF* full = window->getFulltxt())
        full->setVisible(m_nTier == kLastTier && m_nProgress == kFullProgress);
    if (engine::Sprite* picture = window->getLvpic()) {
        char frame[32];
        std::snprintf(frame, sizeof frame, "ui_shentong_%d.png", m_nTier);
        if (engine::SpriteFrame* found = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
            picture->setDisplayFrame(found);
    }
    // A row needs both its entries: an odd count leaves the last one unshown.
    for (int i = 0; i < m_nItemCount && i < kMaxEntries; i += 2) {
        const std::size_t row = static_cast<std::size_t>(i / 2);
        DemonUpdateItem* give = entry(i);
        DemonUpdateItem* get = entry(i + 1);
        engine::Scale9Sprite* holder = row < m_vecRowHolders.size() ? m_vecRowHolders[row] : nullptr;
        if (!give || !get || !holder)
            break;
        auto* item = holder->getChildrenCount() > 0
                         ? dynamic_cast<UIGameplayYdhsItem01*>(holder->getChildren()->objectAtIndex(0))
                         : nullptr;
        if (!item) {
            item = dynamic_cast<UIGameplayYdhsItem01*>(CCBLoader::GetMe()->GetNode(kRowLayout, this));
            if (!item) {
                engine::logAt(engine::LogLevel::Warning, "black market row %s did not load", kRowLayout);
                break;
            }
            holder->addChild(item);
        }
        if (engine::LabelTTF* notice = m_vecOverTxts[row])
            notice->setString("");
        placeAtHalf(item);
        item->setUIDemonBlackMarketLogic(this);
        showEntry(item->getItem01(), item->getName01(), *give);
        showEntry(item->getItem02(), item->getName02(), *get);
        if (CCSpriteButton* button = item->getBtn01()) {
            button->setTag(i);
            button->setEnabled(getGoodNum(give->m_nGoodsID) >= give->m_nCount);
        }
    }
    m_nShownItemCount = m_nItemCount;
    m_nShownTier = m_nTier;
}

void UIDemonBlackMarketLogic::runExchangeEffect() {
    if (!m_bFilled) {
        m_nPressedTag = -1;
        updateUI();
        return;
    }
    const bool tierChanged = m_nTier != m_nShownTier;
    for (int i = 0; i < m_nShownItemCount && i < kMaxEntries; i += 2) {
        const std::size_t row = static_cast<std::size_t>(i / 2);
        if (!tierChanged && i != m_nPressedTag)
            continue;
        engine::Node* holder = row < m_vecRowHolders.size() ? m_vecRowHolders[row] : nullptr;
        engine::Node* effect = holder ? CCBLoader::GetMe()->GetNode(kEffectLayout, this) : nullptr;
        if (!effect)
            continue;
        holder->addChild(effect);
        placeAtHalf(effect);
    }
    m_nPressedTag = -1;
    exchangeEffectOver();
}

void UIDemonBlackMarketLogic::exchangeEffectOver() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    updateUI();
}

int UIDemonBlackMarketLogic::getGoodNum(int goodsId) {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    return goods ? goods->getPackageItemNum(goodsId) : 0;
}

std::string UIDemonBlackMarketLogic::fillMarkers(const std::string& text,
                                                 const std::vector<std::string>& parts) {
    std::string out;
    std::size_t from = 0;
    for (const std::string& part : parts) {
        const std::size_t at = text.find("%s", from);
        if (at == std::string::npos)
            break;
        out.append(text, from, at - from).append(part);
        from = at + 2;
    }
    return out.append(text, from, std::string::npos);
}

void UIDemonBlackMarketLogic::onClickButtonCallBack_UIGameplayYdhsItem01Btn01(engine::Ref* sender,
                                                                              engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIGameplayYdhsItem01Btn01");
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button)
        return;
    m_nPressedTag = button->getTag();
    for (int i = 0; i < m_nItemCount && i < kMaxEntries; i += 2) {
        if (i != m_nPressedTag)
            continue;
        DemonUpdateItem* give = entry(i);
        DemonUpdateItem* get = entry(i + 1);
        if (!give || !get)
            return;
        const std::string question = fillMarkers(Language::GetText(kConfirmText),
                                                 {std::to_string(give->m_nCount), goodsName(give->m_nGoodsID),
                                                  std::to_string(get->m_nCount), goodsName(get->m_nGoodsID)});
        UITips1::createAndShowInGameScene(question, this, tipsSelector(&UIDemonBlackMarketLogic::exchange),
                                          button, nullptr, nullptr);
        return;
    }
}

void UIDemonBlackMarketLogic::exchange(engine::Ref* button) {
    auto* node = dynamic_cast<engine::Node*>(button);
    if (!node)
        return;
    Packets::CGDemonBlackMarketExchange packet;
    packet.m_nRow = static_cast<uint8_t>(node->getTag() / 2);
    SocketOutputStream::SendPacket(&packet);
}

void UIDemonBlackMarketLogic::onClickButtonCallBack_UIGameplayYdhsRefreshBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    m_nPressedTag = -1;
    Packets::CGYDHSRef packet;
    SocketOutputStream::SendPacket(&packet);
}

void UIDemonBlackMarketLogic::onClickButtonCallBack_UIGameplayYdhsCloseBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIGameplayYdhsCloseBtn");
    onVisible(false);
}
