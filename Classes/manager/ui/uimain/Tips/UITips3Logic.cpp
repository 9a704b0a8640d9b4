/*
 * Watches bag counts and prompts when a drug kind has run out. onEvent narrows each count change
 * down to a kind worth prompting, then shows the panel and lets updateUI set its text and the
 * seller as route target. The prompted kind is remembered, so the same kind does not prompt twice;
 * hideUI forgets it together with the target.
 */
#include "manager/ui/uimain/Tips/UITips3Logic.h"

#include <vector>

#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/Language.h"
#include "db/DBManager.h"
#include "db/DBTables.h"
#include "engine/base/Log.h"
#include "manager/ui/uimain/Tips/UITips3.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/Tips/UITips3Logic.cpp";

struct DrugPrompt {
    int kind;
    int text;
};
// The drug kinds that prompt, with their texts.
constexpr DrugPrompt kPrompts[] = {{16, 1325}, {17, 1324}, {18, 1323}};

// Null doubles as the answer that a kind never prompts: 17 finds text 1324, 19 finds nothing.
const DrugPrompt* promptOf(int kind) {
    for (const DrugPrompt& prompt : kPrompts)
        if (prompt.kind == kind)
            return &prompt;
    return nullptr;
}

// Whether a count query answered with one or more.
bool answersStock(int event, Events::EVENTPARAM& query) {
    // The call fills in nParam1[1], so it must come first, and the count is read only if the call
    // returned more than 0.
    return Events::EventInterface::ExecuteCallbackEvent(event, &query) > 0 && query.nParam1[1] >= 1;
}
} // namespace

bool UITips3Logic::init() {
    registerEvent();
    return true;
}

void UITips3Logic::registerEvent() {
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
                                              static_cast<Events::EVENT_EXE>(&UITips3Logic::onEvent));
}

int UITips3Logic::onEvent(Events::EventInfo& info) {
    if (info.eventID != Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID)
        return 1;
    if (!info.executeParam) {
        engine::checkLine(kSource, "onEvent", __LINE__);
        return 1;
    }
    // nParam1[0] is the item id and nParam1[1] its new count; while some are left, no look-up is
    // made.
    if (info.executeParam->nParam1[1] > 0)
        return 1;
    DBManager* db = DBManager::getInstance();
    const T_GOODMODEL* model = db ? db->queryGoodModel(info.executeParam->nParam1[0]) : nullptr;
    if (!model) {
        engine::checkLine(kSource, "onEvent", __LINE__);
        return 1;
    }
    const int kind = model->f_drug_type;
    // isHaveDrug stays last because it queries the database and raises events for each item id.
    if (!promptOf(kind) || model->f_drug_buff_id != 0 || !isNeedUpdate(kind) || isHaveDrug(kind))
        return 1;
    // showUI toggles, so calling it on a visible panel would hide it. If kind 17 runs out while 16
    // is on screen, the panel stays and only its text changes.
    if (m_pUITips3 && !m_pUITips3->isVisible())
        showUI();
    updateUI(kind);
    return 1;
}

bool UITips3Logic::isHaveDrug(int kind) const {
    std::vector<int> ids;
    if (DBManager* db = DBManager::getInstance())
        db->queryGoodDrugIDList(kind, ids);
    // Storage is asked only when the bag has none of this id, and the first stock found ends the
    // search.
    for (int id : ids) {
        Events::EVENTPARAM query;
        query.nParam1[0] = id;
        if (answersStock(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, query) ||
            answersStock(Events::CE_UI_STORAGE_GETITEMNUMBYITEMID, query))
            return true;
    }
    return false;
}

int UITips3Logic::setTargetNPC(int npcId) {
    int scene = 0, x = 0, y = 0;
    DBManager* db = DBManager::getInstance();
    const int known = db ? db->queryNPCSceneInfo(npcId, &scene, &x, &y, nullptr) : 0;
    // A failed look-up leaves the earlier target whole instead of mixing old and new values.
    if (known) {
        m_nTargetNPC = npcId;
        m_nTargetScene = scene;
        m_nTargetX = x;
        m_nTargetY = y;
    }
    return known;
}

std::string UITips3Logic::getPromptContent(int kind) const {
    if (const DrugPrompt* prompt = promptOf(kind))
        return Language::GetText(prompt->text);
    engine::checkLine(kSource, "getPromptContent", __LINE__);
    return std::string();
}

void UITips3Logic::updateUI(int kind) {
    // Kind 0 stands for no prompt: it is recorded, but text and target stay untouched.
    if (kind == m_nPromptKind)
        return;
    m_nPromptKind = kind;
    if (kind == 0)
        return;
    setTargetNPC(kDrugSellerNPC);
    if (m_pUITips3)
        m_pUITips3->setContent(getPromptContent(kind).c_str());
}

void UITips3Logic::showUI() {
    if (m_pUITips3)
        m_pUITips3->changeVisibleState();
}

void UITips3Logic::hideUI() {
    // The same toggle would open a hidden panel, hence the check. The reset runs either way, so
    // the same kind can prompt again later.
    if (m_pUITips3 && m_pUITips3->isVisible())
        m_pUITips3->changeVisibleState();
    resetAttr();
}

void UITips3Logic::resetAttr() {
    m_nPromptKind = 0;
    m_nTargetScene = 0;
    m_nTargetX = 0;
    m_nTargetY = 0;
    m_nTargetNPC = 0;
}

void UITips3Logic::onClickButtonCallBack_Tips3CloseBtn(engine::Ref* /*sender*/,
                                                       engine::ControlEvent /*event*/) {
    hideUI();
}

void UITips3Logic::onClickButtonCallBack_Tips3Btn1(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {
    // Scene 0 means no target is stored. The walk must start before hideUI, which zeroes the
    // target.
    if (m_nTargetScene != 0)
        CustomLabelLinkManage::getInstance()->linkHandler(m_nTargetX, m_nTargetY, m_nTargetScene,
                                                          m_nTargetNPC);
    hideUI();
}
