/*
 * Runs one quest row of the HUD's task track. The layout loader binds the row's nodes through the
 * two tables, then onNodeLoaded adds the selection outline and hides the glow. From then on
 * setTask fills the row from the quest's state, selectTask runs the outline, and clearTask empties
 * the row. The stored quest id links these to the two buttons, whose clicks leave the row as
 * events carrying that id.
 */
#include "manager/ui/UIMainTaskTrack.h"

#include "common/Event/EventInterface.h"
#include "data/task/TaskLogic.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/effect/CNodeStroke.h"

UI_LAYOUT_CREATE(UIMainTaskTrack)

namespace {

// Track and teleport events carry the quest id in nParam1[0]; the can-submit event is sent without
// a parameter.
constexpr int kTrackEvent = 154;
constexpr int kTeleportEvent = 168;
constexpr int kCanSubmitEvent = 225;
// Function type of the quests whose hand-in glows no light.
constexpr int kNoGlowFuncType = 2;
constexpr int kStrokeZ = 100;
constexpr float kStrokeLapSeconds = 3.0f;

const engine::Colour3B kReady(0, 255, 0);
const engine::Colour3B kPlain(255, 255, 255);
const engine::Colour3B kAcceptable(166, 166, 166);

void raiseWithTask(int event, int taskId) {
    Events::EVENTPARAM param;
    param.nParam1[0] = taskId;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

} // namespace

UIMainTaskTrack::UIMainTaskTrack() = default;
UIMainTaskTrack::~UIMainTaskTrack() = default;

// Each string must equal the member name stored in the layout, since binding goes by that text.
const UILayoutMembers<UIMainTaskTrack>& UIMainTaskTrack::layoutMembers() {
    static const UILayoutMembers<UIMainTaskTrack> rows = {
        uiMember<&UIMainTaskTrack::m_pMainTaskTrackName>("MainTaskTrackName"),
        uiMember<&UIMainTaskTrack::m_pMainTaskTrackTarget>("MainTaskTrackTarget"),
        uiMember<&UIMainTaskTrack::m_pMainTaskTrackbtn01>("MainTaskTrackbtn01"),
        uiMember<&UIMainTaskTrack::m_pMainTaskTrackbtn02>("MainTaskTrackbtn02"),
        uiMember<&UIMainTaskTrack::m_pTaskTrackEffect>("TaskTrackEffect"),
    };
    return rows;
}

const UILayoutButtons<UIMainTaskTrack>& UIMainTaskTrack::layoutButtons() {
    static const UILayoutButtons<UIMainTaskTrack> rows = {
        UI_BUTTON(UIMainTaskTrack, MainTaskTrackbtn01),
        UI_BUTTON(UIMainTaskTrack, MainTaskTrackbtn02),
    };
    return rows;
}

// Centres an outline of the button's size in the row: a 200x60 row with a 180x50 button puts it at
// (10, 5). Without the button the size falls back to 0x0.
void UIMainTaskTrack::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    const engine::Size button =
        m_pMainTaskTrackbtn01 ? m_pMainTaskTrackbtn01->getContentSize() : engine::Size(0, 0);
    m_pStroke = CNodeStroke::create(button, STROKE_TYPE_RECT, kStrokeLapSeconds, STROKE_COUNT_2,
                                    STROKE_DIRECTION_CLOCKWISE);
    if (m_pStroke) {
        addChild(m_pStroke.get(), kStrokeZ);
        const engine::Size row = getContentSize();
        m_pStroke->setPosition(
            engine::Point((row.width - button.width) * 0.5f, (row.height - button.height) * 0.5f));
    }
    if (m_pTaskTrackEffect) {
        // One above the outline, so the glow draws over it.
        m_pTaskTrackEffect->setZOrder(kStrokeZ + 1);
        m_pTaskTrackEffect->setVisible(false);
    }
}

// A glow made visible before the row entered the scene gets its sequence started here.
void UIMainTaskTrack::onEnter() {
    UILayoutWindow<UIMainTaskTrack>::onEnter();
    if (m_pTaskTrackEffect && m_pTaskTrackEffect->isVisible())
        playGlow();
}

// The effect node must not be null; both callers test it first. The animation manager is read from
// the node's user object, and without one nothing plays.
void UIMainTaskTrack::playGlow() {
    if (auto* animation = dynamic_cast<engine::LayoutAnimationManager*>(m_pTaskTrackEffect->getUserObject()))
        animation->runSequenceNamed(kGlowSequence);
}

// The id and texts are stored before the quest look-up, so they hold even when no logic exists for
// the id.
void UIMainTaskTrack::setTask(int taskId, const std::string& title, const std::string& target) {
    m_nTaskId = taskId;
    if (m_pMainTaskTrackName)
        m_pMainTaskTrackName->setString(title);
    if (m_pMainTaskTrackTarget)
        m_pMainTaskTrackTarget->setString(target);
    AutoTaskLogic task(TaskLogicManager::createLogic(taskId));
    if (!task)
        return;
    // Both conditions are needed: a quest that could be submitted but is not accepted does not
    // count as ready.
    const bool ready = task->isAccept() && task->isCanSubmit();
    engine::Colour3B colour = kPlain;
    if (ready)
        colour = kReady;
    else if (!task->isAccept() && task->isCanAccept())
        colour = kAcceptable;
    if (m_pMainTaskTrackName) {
        const engine::Colour3B& now = m_pMainTaskTrackName->getColor();
        if (now.r != colour.r || now.g != colour.g || now.b != colour.b)
            m_pMainTaskTrackName->setColor(colour);
    }
    // The event goes out on every call for a ready quest, including those whose function type
    // keeps the glow hidden.
    if (ready) {
        if (m_pTaskTrackEffect) {
            const bool glow = task->getFuncType() != kNoGlowFuncType;
            m_pTaskTrackEffect->setVisible(glow);
            if (glow)
                playGlow();
        }
        Events::EventInterface::ExecuteCallbackEvent(kCanSubmitEvent);
    } else if (m_pTaskTrackEffect && m_pTaskTrackEffect->isVisible()) {
        m_pTaskTrackEffect->setVisible(false);
    }
}

// A second selection of a row already outlined does not call play again, so the running lap is
// left alone.
void UIMainTaskTrack::selectTask(bool select) {
    if (!m_pStroke)
        return;
    if (!select)
        m_pStroke->stop();
    else if (!m_pStroke->isPlaying())
        m_pStroke->play();
}

void UIMainTaskTrack::updateTeleportVisible(bool visible) {
    if (m_pMainTaskTrackbtn02 && m_pMainTaskTrackbtn02->isVisible() != visible)
        m_pMainTaskTrackbtn02->setVisible(visible);
}

// An id of -1 marks an empty row, and both button handlers then raise nothing.
void UIMainTaskTrack::clearTask() {
    m_nTaskId = -1;
    if (m_pMainTaskTrackName)
        m_pMainTaskTrackName->setString("");
    if (m_pMainTaskTrackTarget)
        m_pMainTaskTrackTarget->setString("");
}

void UIMainTaskTrack::onClickButtonCallBack_MainTaskTrackbtn01(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    if (m_nTaskId != -1)
        raiseWithTask(kTrackEvent, m_nTaskId);
}

void UIMainTaskTrack::onClickButtonCallBack_MainTaskTrackbtn02(engine::Ref* /*sender*/,
                                                               engine::ControlEvent /*event*/) {
    if (m_nTaskId != -1)
        raiseWithTask(kTeleportEvent, m_nTaskId);
}
