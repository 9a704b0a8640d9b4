/*
 * Drives the arena guide's dialog from one number, the duel-guide step kept in DataManager. The
 * show method looks the step up in a text table and fills the window. The confirm press hides the
 * window, then either moves step 0 on to 1 and raises the reopen event, or at step 1 removes the
 * scripted opponent and starts the countdown. initLogic must run first, since it makes the logic
 * and gives it its window.
 */
#include "manager/ui/uimain/NPCfunction/UINPCFunctionJJC.h"

#include "common/Event/EventInterface.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/graphics/Texture2D.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UINPCFunctionJJC)

const std::vector<DuelGuideStepTexts>& duelGuideStepTexts() {
    // The columns are step, dialogue text id and button title id, so step 2 gives 100066 and
    // 100072. A step without a row leaves both texts as they were.
    static const std::vector<DuelGuideStepTexts> steps = {
        {0, 100064, 100072}, {1, 100065, 100070}, {2, 100066, 100072},
        {3, 100067, 100070}, {4, 100068, 100072}, {5, 100069, 100071},
    };
    return steps;
}

UINPCFunctionJJCLogic* UINPCFunctionJJCLogic::createLogic(UINPCFunctionJJC* window) {
    auto* logic = new UINPCFunctionJJCLogic();
    logic->m_pWindow = window;
    // The caller has to take hold of the result before the autorelease pool drains; initLogic
    // passes it straight to holdLogic.
    logic->autorelease();
    return logic;
}

void UINPCFunctionJJCLogic::show(bool) {
    if (!m_pWindow)
        return;
    DataManager* data = DataManager::getInstance();
    // The portrait follows the opponent's job. Without an opponent or a texture the earlier
    // picture stays.
    if (Player* opponent = FightManager::getInstance()->getCurrentPlayer(kOpponent))
        if (engine::Sprite* avatar = m_pWindow->getAvatar())
            if (engine::Texture2D* texture =
                    Utils::getTexture2DByIconID(data->getGuideDuelPlayerHead(opponent->getJob()))) {
                avatar->setTexture(texture);
                // The new texture may differ in size from the last one, so the rectangle is reset
                // to cover all of it.
                avatar->setTextureRect(engine::Rect(engine::Point(), texture->getContentSize()));
            }
    if (engine::LabelTTF* name = m_pWindow->getNameLabel())
        name->setString(Language::GetText(kNameText));
    const int step = data->getDuelGuideStep();
    for (const DuelGuideStepTexts& texts : duelGuideStepTexts()) {
        if (texts.step != step)
            continue;
        if (engine::LabelTTF* dialog = m_pWindow->getDialogLabel())
            dialog->setString(Language::GetText(texts.dialogText));
        if (CCSpriteButton* button = m_pWindow->getConfirmBtn()) {
            const std::string title = Language::GetText(texts.buttonTitle);
            // The same title goes to all three states, or the text would change while the button
            // is pressed or disabled.
            for (engine::ControlState state : {engine::kControlStateNormal, engine::kControlStateHighlighted,
                                               engine::kControlStateDisabled})
                button->setTitleForState(title, state);
        }
    }
    m_pWindow->setIsClickAndVisible(true, true);
}

void UINPCFunctionJJCLogic::onClickButtonCallBack_NPCFunctionTaskConfirmBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    // Hiding comes first, so a handler of the reopen event can show the window again without this
    // press closing it afterwards.
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
    DataManager* data = DataManager::getInstance();
    switch (data->getDuelGuideStep()) {
    case 0:
        // Stored before the event is raised, so a show that follows from it reads step 1 and picks
        // texts 100065 and 100070.
        data->setDuelGuideStep(1);
        Events::EventInterface::ExecuteCallbackEvent(kReopenEvent);
        break;
    case 1: {
        FightManager* fight = FightManager::getInstance();
        fight->removeOtherPlayer(kOpponent);
        if (GameMap* map = GameMap::getExistingInstance())
            map->removeOtherPlayer(kOpponent);
        // Read after the opponent's removal, so the front id belongs to a player who is still in
        // the fight.
        const std::vector<int> others = fight->getOtherPlayerIDs();
        if (!others.empty())
            if (OtherPlayer* first = fight->getOtherPlayer(others.front()))
                first->setEnemy(nullptr);
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->clearTarget();
        if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
            if (UIMainLogic* logic = hud->getUIMainLogic())
                logic->showJingJiChangCutDown();
        break;
    }
    default:
        break;
    }
}

const UILayoutMembers<UINPCFunctionJJC>& UINPCFunctionJJC::layoutMembers() {
    using W = UINPCFunctionJJC;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pNPCFunctionName>("NPCFunctionName"),
        uiMember<&W::m_pNPCFunctionAvatar>("NPCFunctionAvatar"),
        uiMember<&W::m_pNPCFunctionDialog>("NPCFunctionDialog"),
        uiMember<&W::m_pScrollNPCFunction2>("ScrollNPCFunction2"),
        uiMember<&W::m_pNPCFunctionTaskConfirmBtn>("NPCFunctionTaskConfirmBtn"),
    };
    return rows;
}

const UILayoutButtons<UINPCFunctionJJC>& UINPCFunctionJJC::layoutButtons() {
    using W = UINPCFunctionJJC;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, NPCFunctionTaskConfirmBtn)};
    return rows;
}

void UINPCFunctionJJC::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
}

void UINPCFunctionJJC::initLogic() {
    if (!m_pLogic)
        holdLogic(UINPCFunctionJJCLogic::createLogic(this));
}

UI_FORWARD_BUTTON(UINPCFunctionJJC, NPCFunctionTaskConfirmBtn)
