/*
 * Turns a demon pot result message into bars laid out in two columns inside the popup's scroll
 * view, then shows the popup. The popup holds this logic while the logic keeps only a plain
 * pointer back, which createLogic sets and coseUI clears. After coseUI this object can show
 * nothing more.
 */
#include "manager/ui/uimain/demonpot/UIDemonPotResult2Logic.h"

#include <cmath>

#include "Packets/RefiningMonsterPot/TOC/RefiningMonsterPotReplies.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult2Bar.h"

namespace {
constexpr const char* kBarLayout = "20130603/Files/demonpot/UIDemonPotResult2Bar.ccbi";
} // namespace

UIDemonPotResult2Logic* UIDemonPotResult2Logic::createLogic(UIDemonPotResult2* popup) {
    UIDemonPotResult2Logic* logic = engine::createRef<UIDemonPotResult2Logic>();
    // A plain pointer, because the popup already holds the logic and a counted one here would make
    // a cycle that frees neither.
    if (logic)
        logic->m_pPopup = popup;
    return logic;
}

void UIDemonPotResult2Logic::showUI(Packets::GCDemonPotResult* message) {
    UIDemonPotResult2* popup = m_pPopup;
    if (!popup || !message)
        return;
    CustomScrollView* scroll = popup->getScrollView();
    if (scroll) {
        const float width = scroll->getViewSize().width;
        const int count = static_cast<int>(message->m_results.m_entries.size());
        // The halving rounds down, and the height below adds one row for the odd entry: 5 entries
        // give 2 + 1 = 3 rows.
        const int rows = count >> 1;
        // An empty list shows an empty view: no row tells its height.
        float height = scroll->getViewSize().height;
        DBManager* db = DBManager::getInstance();
        for (int i = 0; i < count; ++i) {
            auto* bar = dynamic_cast<UIDemonPotResult2Bar*>(CCBLoader::GetMe()->GetNode(kBarLayout, this));
            if (!bar) {
                // The entries left are skipped, but the popup still opens with the bars loaded so
                // far.
                engine::logAt(engine::LogLevel::Warning, "result row layout %s did not load", kBarLayout);
                break;
            }
            const Packets::DemonPotResultList::Entry& entry = message->m_results.m_entries[i];
            scroll->addChild(bar);
            if (UIItemActionClick* icon = bar->getIcon()) {
                icon->setItemIconByItemID(entry.m_nGoodsID);
                icon->setItemNum(entry.m_nCount);
            }
            if (engine::LabelTTF* name = bar->getName())
                name->setString(db ? db->queryGoodName(entry.m_nGoodsID) : std::string());
            const engine::Size size = bar->getContentSize();
            height = std::trunc(rows * size.height + size.height);
            // The spare width is split into three equal gaps, left, middle and right. With a view
            // 640 wide and bars 300 wide the gap is 13, so the columns start at 13 and 326.
            const float gap = std::trunc((width - 2 * size.width) / 3);
            // Here y grows upwards, so rows are counted down from the top. With 5 entries and bars
            // 100 high the content is 300 high: entry 0 sits at y 200 and entry 4, in row 2, at y
            // 0.
            bar->setPosition(engine::Point(std::trunc((i % 2) * (gap + size.width) + gap),
                                           std::trunc(height - (i / 2) * size.height - size.height)));
        }
        scroll->setContentSize(engine::Size(width, height));
        scroll->topContent();
        scroll->reSetButtonEvent();
        scroll->setHideEvent(true);
    }
    popup->setIsClickAndVisible(true, true);
}

void UIDemonPotResult2Logic::coseUI() {
    UIDemonPotResult2* popup = m_pPopup;
    if (!popup)
        return;
    // The popup holds this logic and goes now, inside its own button's
    // press: both stay alive until the frame ends.
    keepUntilFrameEnd({popup, this});
    popup->setIsClickAndVisible(false, true);
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        if (UIMainLogic* logic = hud->getUIMainLogic())
            logic->showUIDemonPotResult2_Null();
    // A second press in the same frame finds no popup and returns early.
    m_pPopup = nullptr;
}
