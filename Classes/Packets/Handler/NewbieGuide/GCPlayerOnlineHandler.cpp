#include "Packets/Handler/NewbieGuide/GCPlayerOnlineHandler.h"

#include <cstddef>
#include <iterator>
#include <string>
#include <vector>

#include "Packets/NewbieGuide/GCPlayerOnline.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Separated.h"
#include "data/DataManager.h"
#include "manager/ui/Guide/UIGuideLogic.h"

namespace Packets {

namespace {

// Item places of the progress text.
constexpr std::size_t kMountItem = 0;
constexpr std::size_t kStageItem = 1;
constexpr std::size_t kStepItem = 2;
constexpr std::size_t kShortCount = 3;
constexpr std::size_t kFlagsCount = 9;

constexpr int kCompleteStep = 30;
constexpr int kCompleteStage = 28;
constexpr int kLateStep = 28;
constexpr int kTask112StartStep = 2;
constexpr int kTask112 = 112;

// The flags that items 3 to 8 of the text set, in item order.
bool DataManager::*const kItemFlags[] = {
    &DataManager::freeMountOpened, &DataManager::progressFlag4,   &DataManager::instanceOpened,
    &DataManager::demonPotOpened,  &DataManager::fightGuideShown, &DataManager::quickButton3Opened,
};

// What each id of the finished-task list sets.
struct FinishedTaskRow {
    int task;
    std::vector<bool DataManager::*> flags;
};
const std::vector<FinishedTaskRow>& finishedTaskRows() {
    static const std::vector<FinishedTaskRow> rows = {
        {112, {&DataManager::task112Done}},
        {115, {&DataManager::fightGuideShown}},
        {120, {&DataManager::demonPotOpened}},
        {121, {&DataManager::quickButton3Opened}},
        {131, {&DataManager::instanceOpened}},
        {140, {&DataManager::strengthenOpened}},
        {152, {&DataManager::task152Done}},
        {183, {&DataManager::faBaoOpened}},
        {900, {&DataManager::mountOpened, &DataManager::freeMountOpened}},
        {902, {&DataManager::realmOpened}},
        {904, {&DataManager::guildOpened}},
        {950, {&DataManager::riseOrderOpened}},
    };
    return rows;
}

// A complete guide opens everything; the last two keep a finished player's
// strengthening and rise-order buttons on a fresh start, where nothing else
// would set them.
const std::vector<bool DataManager::*> kCompleteFlags = {
    &DataManager::task112Done,        &DataManager::mountOpened,    &DataManager::freeMountOpened,
    &DataManager::instanceOpened,     &DataManager::demonPotOpened, &DataManager::fightGuideShown,
    &DataManager::quickButton3Opened, &DataManager::realmOpened,    &DataManager::guildOpened,
    &DataManager::task152Done,        &DataManager::faBaoOpened,    &DataManager::strengthenOpened,
    &DataManager::riseOrderOpened,
};
// A 9-item text at step 28 or 29: the complete guide but for the guild, task
// 152 and the treasure.
const std::vector<bool DataManager::*> kLateFlags = {
    &DataManager::task112Done,        &DataManager::mountOpened,    &DataManager::freeMountOpened,
    &DataManager::instanceOpened,     &DataManager::demonPotOpened, &DataManager::fightGuideShown,
    &DataManager::quickButton3Opened, &DataManager::realmOpened,
};

// The items between the commas, each its leading decimal number; empty
// pieces are dropped.
std::vector<int> splitItems(const std::string& text) {
    return separated::numbers(text, ",");
}

void setAll(DataManager& state, const std::vector<bool DataManager::*>& flags) {
    for (bool DataManager::*flag : flags)
        state.*flag = true;
}

// Items 0, 1 and 3 to 8.
void readFlagItems(DataManager& state, const std::vector<int>& items) {
    state.mountOpened = items[kMountItem] > 0;
    state.guideStage = items[kStageItem];
    for (std::size_t i = 0; i < std::size(kItemFlags); ++i)
        state.*kItemFlags[i] = items[kStepItem + 1 + i] > 0;
}

// Lays the HUD out by the record and leaves no controller.
void layOutAndEnd() {
    UIGuideLogic::getInstance()->initGraySprites();
    UIGuideLogic::purgeSharedGuideLogic();
}

void applyProgress(const std::string& text) {
    const std::vector<int> items = splitItems(text);
    // A text without a step changes nothing.
    if (items.size() < kShortCount)
        return;
    int step = items[kStepItem];
    DataManager& state = *DataManager::getInstance();
    state.resetStep();
    CustomLabelLinkManage::getInstance()->reset();

    if (step >= kCompleteStep) {
        setAll(state, kCompleteFlags);
        state.guideStage = kCompleteStage;
        layOutAndEnd();
        return;
    }

    state.guideOff = false;
    bool lists112 = false;
    if (items.size() == kShortCount) {
        state.mountOpened = items[kMountItem] > 0;
        state.guideStage = items[kStageItem];
    } else if (items.size() == kFlagsCount && step >= kLateStep) {
        setAll(state, kLateFlags);
        state.guideStage = kCompleteStage;
        layOutAndEnd();
    } else if (items.size() == kFlagsCount) {
        readFlagItems(state, items);
        state.realmOpened = false;
    } else if (items.size() > kFlagsCount) {
        readFlagItems(state, items);
        for (std::size_t i = kFlagsCount; i < items.size(); ++i) {
            lists112 = lists112 || items[i] == kTask112;
            for (const FinishedTaskRow& row : finishedTaskRows())
                if (row.task == items[i])
                    setAll(state, row.flags);
        }
    }

    if (state.guideOff) {
        layOutAndEnd();
        return;
    }
    if (step == 0 && lists112)
        step = kTask112StartStep;
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    guide->init(step);
    guide->initGraySprites();
}

} // namespace

int GCPlayerOnlineHandler::ExecuteHandler(GCPlayerOnline* packet) {
    try {
        applyProgress(packet->m_strProgress);
    } catch (...) {
        MyAssert(GCPlayerOnline::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
