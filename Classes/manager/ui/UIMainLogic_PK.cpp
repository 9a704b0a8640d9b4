// The PK chooser: the four mode rows under the PK button, the request for a
// mode and the display of the mode the server put in force.
#include "engine/base/Log.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/PKStateNode.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {
constexpr float kChooserSeconds = 3.0f;

// Closes the chooser and passes the wish to the game scene. The button and rows are not touched
// here; they change only when setPKMode runs. If the scene is no GameScene, nothing is asked.
void askForMode(UIMainLogic& hud, int mode) {
    hud.SetPKVisible();
    if (auto* scene = dynamic_cast<GameScene*>(hud.getGameScene()))
        scene->sendPvpMode(mode);
}
} // namespace

void UIMainLogic::onClickButtonCallBack_onclickheping(engine::Ref* /*sender*/, unsigned int /*event*/) {
    askForMode(*this, 0);
}
void UIMainLogic::onClickButtonCallBack_onclickzudui(engine::Ref* /*sender*/, unsigned int /*event*/) {
    askForMode(*this, 1);
}
void UIMainLogic::onClickButtonCallBack_onclickbanghui(engine::Ref* /*sender*/, unsigned int /*event*/) {
    askForMode(*this, 2);
}
void UIMainLogic::onClickButtonCallBack_onclickquanti(engine::Ref* /*sender*/, unsigned int /*event*/) {
    askForMode(*this, 3);
}

// Toggles the chooser. The quick functions close at every press, the left layer only when the
// chooser is about to open. Opening also starts the timer that closes it again.
void UIMainLogic::onClickButtonCallBack_pkstatebtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
    closeQuickFunction();
    engine::Node* chooser = m_pUIMain ? m_pUIMain->m_pPKBackNode.get() : nullptr;
    if (!chooser)
        return;
    if (!chooser->isVisible())
        closeLefteLayer();
    chooser->setVisible(!chooser->isVisible());
    if (!chooser->isVisible())
        return;
    // Drops the timer of an earlier opening. Opened at second 0, closed at 1 and reopened at 2,
    // the chooser would otherwise close at 3; with a fresh timer it stays until 5.
    chooser->stopAllActions();
    engine::Action* close =
        engine::Sequence::create(engine::DelayTime::create(kChooserSeconds),
                                 engine::CallFunc::create([this]() { SetPKVisible(); }, this));
    close->setTag(kPKCloseTag);
    chooser->runAction(close);
}

// Only ever hides, so the timer and the mode rows can both call it, even when the chooser is
// already hidden.
void UIMainLogic::SetPKVisible() {
    if (m_pUIMain && m_pUIMain->m_pPKBackNode)
        m_pUIMain->m_pPKBackNode->setVisible(false);
}

void UIMainLogic::setPKMode(int mode) {
    engine::log("111111111___%d", mode);
    const PKModeRow* row = pkModeRow(mode);
    // A mode the display has no pictures for leaves the former one shown.
    if (!row || !m_pUIMain)
        return;
    if (CCSpriteButton* button = m_pUIMain->m_ppkstatebtn.get()) {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        // Highlighted and disabled share one picture and normal has its own. A picture missing
        // from the frame cache is skipped, which leaves that state's former picture in place.
        const struct {
            const char* picture;
            engine::ControlState state;
        } states[] = {{row->otherPicture, engine::kControlStateHighlighted},
                      {row->normalPicture, engine::kControlStateNormal},
                      {row->otherPicture, engine::kControlStateDisabled}};
        for (const auto& state : states)
            if (engine::SpriteFrame* frame = frames->spriteFrameByName(state.picture))
                button->setBackgroundSpriteFrameForState(frame, state.state);
    }
    // Runs even without a button, so the rows still follow the mode.
    setPKRowsSelected(mode);
}

// Clears all four rows before selecting one, so at most one stays selected. It reads m_pUIMain
// unchecked; setPKMode tests it before calling.
void UIMainLogic::setPKRowsSelected(int mode) {
    PKStateNode* rows[] = {m_pUIMain->m_pPKStateNode1.get(), m_pUIMain->m_pPKStateNode2.get(),
                           m_pUIMain->m_pPKStateNode3.get(), m_pUIMain->m_pPKStateNode4.get()};
    for (PKStateNode* row : rows)
        if (row)
            row->setSelect(false);
    // Modes count from 0 and the nodes from 1, so mode 2 selects m_pPKStateNode3. The range test
    // must precede the array access; a mode outside 0 to 3 leaves every row cleared.
    if (mode >= 0 && mode < 4 && rows[mode])
        rows[mode]->setSelect(true);
}
