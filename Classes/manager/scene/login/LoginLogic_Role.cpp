// The role pages of the login controller: role creation with its jobs and
// figures, the choice among the account's roles, and role deletion.
#include <cstdlib>
#include <utility>

#include "Packets/Login/TOS/CGCreateRole.h"
#include "Packets/Login/TOS/CGDeleteRole.h"
#include "Packets/Login/TOS/CGRandomName.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/scene/actions/PropertyActions.h"
#include "manager/effect/ParticleManager.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"
#include "manager/scene/login/UILogin.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIBaseLayer.h"
#include "net/NetManager.h"

namespace {

// Drives two pages of the login window by looking up nodes by name and showing, hiding or filling
// them. On the create page a job is picked, at random or by button, its nodes and figure are
// shown, and the server is asked for a name; the answers come back through STC_RandomName and
// errorTip_createRole. On the choose page updataUI_SelectPlayer stores the role list, and
// m_nChooseRoleIndex points into it for the figure, the mark and the deletion. initLoginPlayer has
// to run before a page shows a job, or the figures stay still. Most button handlers do nothing
// while m_bMessageBoxUp is set.
constexpr int kJobCount = 4;
constexpr int kRoleSlots = 4;
constexpr int kEffectBackground1 = 1;
constexpr int kEffectBackground2 = 2;
constexpr int kEffectRoleSelect = 3;
constexpr int kLevelText = 2965;
constexpr int kNoJobText = 8004;
constexpr float kFigureFrameSeconds = 0.5f;
constexpr const char* kRoleNameBox = "LoginCreateRoleInputbox";
constexpr const char* kCreateRoleError = "CreateRoleErrorTip";

// The letter of a job in the window's node names; 0 for no job.
char jobLetter(int job) {
    // The letter order J, T, M, Y belongs to the job numbers. Node names are built from it, so a
    // change here must go along with the names in the window layout.
    switch (job) {
    case 1:
        return 'J';
    case 2:
        return 'T';
    case 3:
        return 'M';
    case 4:
        return 'Y';
    default:
        return 0;
    }
}

// Job 3 with the suffix 2 turns LoginCreateRoleIcon into LoginCreateRoleIconM2. For a number
// outside 1 to 4 the added letter is a NUL character, which still counts in the string's length.
std::string jobNode(const char* prefix, int job, const char* suffix = "") {
    return std::string(prefix) + jobLetter(job) + suffix;
}

// Slots count from 1: slot 2 with Btn2 gives LoginChooseRoleNode2Btn2.
std::string slotNode(int slot, const char* suffix) {
    return "LoginChooseRoleNode" + std::to_string(slot) + suffix;
}

// Detaches the effect while the handle still holds it, and only then lets go. An empty handle is
// accepted, so the first call on a page needs no special case.
void removeEffect(engine::RefPtr<engine::Node>& effect) {
    if (effect)
        effect->removeFromParent();
    effect.reset();
}

bool isJob(int job) {
    return job >= 1 && job <= kJobCount;
}

// The figure shows and loops the job's stand animation.
void loopFigure(engine::Node* figure, engine::IntDictionary* animations, int job) {
    figure->setVisible(true);
    // Stops the earlier loop, so that repeated calls do not stack animations on one node. This
    // ends fades as well, so a caller that wants a fade must start it after this call.
    figure->stopAllActions();
    // The key must be built as in initLoginPlayer. Without a dictionary or an entry for the job
    // the cast gives null, and the figure is shown without moving.
    auto* animation = dynamic_cast<engine::Animation*>(
        animations ? animations->objectForKey(job + LoginLogic::kFigureKeyBase) : nullptr);
    if (animation)
        figure->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

// Replaces a page's two background effects by new ones under the page's
// layer, placed relative to the page's table.
void replaceBackgroundEffects(const LoginLogic& logic, const char* layerName, const char* tableName,
                              engine::RefPtr<engine::Node>& first, int firstZ,
                              engine::RefPtr<engine::Node>& second, int secondZ) {
    // The old effects go before the layer is looked up, so a missing layer leaves both handles
    // empty instead of keeping effects of an earlier display.
    removeEffect(first);
    removeEffect(second);
    engine::Node* layer = logic.getLoginWindowNode(layerName);
    if (!layer)
        return;
    engine::Node* table = logic.getLoginWindowNode(tableName);
    // Without the table the effects are placed from a default Point.
    const engine::Point base = table ? table->getPosition() : engine::Point();
    ParticleManager* particles = ParticleManager::getInstance();
    first = particles->getParticle(kEffectBackground1);
    second = particles->getParticle(kEffectBackground2);
    for (auto [effect, z] : {std::pair{first.get(), firstZ}, std::pair{second.get(), secondZ}}) {
        // A particle that could not be obtained is skipped by itself; the other one is still
        // placed.
        if (!effect)
            continue;
        layer->addChild(effect, z);
        // The effect's own position serves as an offset from the table: a table at (100, 50) and
        // an effect at (10, 5) give (110, 55).
        effect->setPosition(base + effect->getPosition());
    }
}

} // namespace

void LoginLogic::initLoginPlayer() {
    // The dictionary doubles as the mark that loading is done, so later calls neither read the
    // images again nor replace animations in use.
    if (m_pFigureAnimations)
        return;
    m_pFigureAnimations = engine::IntDictionary::create();
    for (int job = 1; job <= kJobCount; ++job) {
        engine::Animation* animation = engine::Animation::create();
        if (!animation)
            continue;
        for (int frame = 0; frame < 2; ++frame) {
            char path[64];
            // Job 2, frame 1 gives images/LoginImage/2/stand/L_2_2_1.png, 37 characters, which
            // fits the buffer; the 2 before the frame number is fixed.
            std::snprintf(path, sizeof path, "images/LoginImage/%d/stand/L_%d_2_%d.png", job, job, frame);
            animation->addSpriteFrameWithFileName(path);
        }
        animation->setDelayPerUnit(kFigureFrameSeconds);
        m_pFigureAnimations->setObject(animation, job + kFigureKeyBase);
    }
}

void LoginLogic::unLoginPlayerAttackAndStand() {
    // The figures only stand; nothing of theirs waits on a callback.
}

// ---- The create-role page ----

void LoginLogic::init_CreatePlayer() {
    // Reset before the random pick. Otherwise convert_CreateRoleModeShow would return early
    // whenever the pick equals the job shown last time, and the page would stay with all job nodes
    // hidden.
    m_nCreateRoleJob = 0;
    if (auto* box = dynamic_cast<CustomEditBox*>(getLoginWindowNode(kRoleNameBox)))
        box->setText("");
    for (int job = 1; job <= kJobCount; ++job)
        showCreateRoleJobNodes(job, false);
    if (auto* tip = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode(kCreateRoleError)))
        tip->setString("");
    // Jobs 1 and 2 come three times in ten, jobs 3 and 4 twice.
    const double r = static_cast<double>(lrand48()) / 2147483648.0;
    // lrand48 stays below 2^31, so r is at least 0 and below 1, and r * 10 cuts to a digit from 0
    // to 9. For r = 0.57 the digit is 5, 5 % 4 is 1, and job 2 is shown. Digits 0, 4 and 8 lead to
    // job 1.
    convert_CreateRoleModeShow(1 + static_cast<int>(r * 10) % kJobCount);
}

// Switches one job between its two looks: the plain icon is visible exactly when the second icon,
// the avatar and the word are not. Hiding also stops the second icon's actions, so they do not run
// on unseen.
void LoginLogic::showCreateRoleJobNodes(int job, bool shown) {
    uiset::shown(getLoginWindowNode(jobNode("LoginCreateRoleIcon", job)), !shown);
    if (engine::Node* second = getLoginWindowNode(jobNode("LoginCreateRoleIcon", job, "2"))) {
        second->setVisible(shown);
        if (!shown)
            second->stopAllActions();
    }
    uiset::shown(getLoginWindowNode(jobNode("LoginCreateRoleAvatar", job)), shown);
    engine::Node* word = getLoginWindowNode(jobNode("LoginCreateRoleWord", job));
    uiset::shown(word, shown);
    if (word && shown)
        word->runAction(engine::FadeIn::create(2));
}

void LoginLogic::convert_CreateRoleModeShow(int job) {
    // Pressing the button of the current job changes nothing and, above all, asks for no new name,
    // so a name already typed is kept.
    if (job == m_nCreateRoleJob)
        return;
    // The previous job's nodes are hidden while the member still names it; after the assignment
    // below that number would be lost.
    if (isJob(m_nCreateRoleJob))
        showCreateRoleJobNodes(m_nCreateRoleJob, false);
    m_nCreateRoleJob = job;
    if (isJob(job))
        showCreateRoleJobNodes(job, true);

    // One figure node shows every job's figure.
    for (int other : {1, 2, 3})
        uiset::shown(getLoginWindowNode(jobNode("LoginCreateRoleAvatar", other)), false);
    // Runs after the nodes were switched, because showCreateRoleJobNodes hides this node when the
    // previous job was 4. loopFigure makes it visible again, whichever job is now shown.
    if (engine::Node* figure = getLoginWindowNode("LoginCreateRoleAvatarY"))
        loopFigure(figure, m_pFigureAnimations.get(), job);
    replaceCreateRoleEffects();

    // The answer arrives later in STC_RandomName and overwrites the name box, so each real change
    // of job also replaces the name.
    Packets::CGRandomName request;
    request.m_nJob = static_cast<uint8_t>(job);
    request.m_nConstant = 1;
    SocketOutputStream::SendPacket(&request);
}

// The first effect lies at order 20 and the second at order 1, so the first is drawn over the
// second.
void LoginLogic::replaceCreateRoleEffects() {
    replaceBackgroundEffects(*this, "CreateRoleLayer", "LoginCreateRoleTable", m_pCreateRoleEffect1, 20,
                             m_pCreateRoleEffect2, 1);
}

// Common path of the four job buttons. The press is logged even while a message box blocks the
// change.
void LoginLogic::showCreateRoleJobOfButton(const char* name, int job) {
    engine::log("%s", name);
    if (!m_bMessageBoxUp)
        convert_CreateRoleModeShow(job);
}

void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn1(engine::Ref*, engine::ControlEvent) {
    showCreateRoleJobOfButton("onClickButtonCallBack_LoginCreateRoleBtn1", 1);
}

// The buttons follow the window's letters J, M, T, Y, not the job numbers.
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn2(engine::Ref*, engine::ControlEvent) {
    showCreateRoleJobOfButton("onClickButtonCallBack_LoginCreateRoleBtn2", 3);
}

void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn3(engine::Ref*, engine::ControlEvent) {
    showCreateRoleJobOfButton("onClickButtonCallBack_LoginCreateRoleBtn3", 2);
}

void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn4(engine::Ref*, engine::ControlEvent) {
    showCreateRoleJobOfButton("onClickButtonCallBack_LoginCreateRoleBtn4", 4);
}

// Asks for another name for the job already shown. It sends the request itself because
// convert_CreateRoleModeShow ignores an unchanged job.
void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn7(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_LoginCreateRoleBtn7");
    if (m_bMessageBoxUp)
        return;
    Packets::CGRandomName request;
    request.m_nJob = static_cast<uint8_t>(m_nCreateRoleJob);
    request.m_nConstant = 1;
    SocketOutputStream::SendPacket(&request);
}

void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn6(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_LoginCreateRoleBtn6");
    unLoginPlayerAttackAndStand();
    auto* box = dynamic_cast<CustomEditBox*>(getLoginWindowNode(kRoleNameBox));
    // A missing box counts as an empty name, so the press ends below without a request.
    const std::string name = box ? box->getText() : std::string();
    if (m_bMessageBoxUp || name.empty())
        return;
    // The job is checked only after the name, so the hint about a missing job appears only once a
    // name is there.
    if (!isJob(m_nCreateRoleJob)) {
        if (auto* tip = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode(kCreateRoleError)))
            tip->setString(Language::GetText(kNoJobText));
        return;
    }
    // The server judges the name; its refusal text says what is wrong.
    Packets::CGCreateRole request;
    request.m_strName = name;
    request.m_nJob = static_cast<uint8_t>(m_nCreateRoleJob);
    request.m_nConstant = 1;
    SocketOutputStream::SendPacket(&request);
    // The waiting display stays up until an answer is handled; for a refusal errorTip_createRole
    // takes it down.
    showWaiting();
}

void LoginLogic::onClickButtonCallBack_LoginCreateRoleBtn5(engine::Ref* sender, engine::ControlEvent event) {
    engine::log("onClickButtonCallBack_LoginCreateRoleBtn5");
    unLoginPlayerAttackAndStand();
    if (m_bMessageBoxUp)
        return;
    // Going back depends on the account: with roles it returns to the choice among them, without
    // roles that page would have nothing to offer, so the connection is closed and the account
    // page comes up.
    if (!m_roleList.empty()) {
        replaceSubLayer(KSubLayer_ChooseRole);
    } else {
        NetManager::getInstance()->closeSocket();
        replaceSubLayer(KSubLayer_Account);
        setLoginPlatformLayerState(false);
    }
    // Reached from both branches, after the page was replaced, with the original sender and event
    // passed on.
    onClickButtonCallBack_EnterGameBtn(sender, event);
}

void LoginLogic::STC_RandomName(const char* name) {
    // A null name leaves the box as it is, so the player's own text survives.
    if (!name)
        return;
    if (auto* box = dynamic_cast<CustomEditBox*>(getLoginWindowNode(kRoleNameBox)))
        box->setText(name);
}

void LoginLogic::errorTip_createRole(const std::string& text) {
    // Comes before the tip lookup, so the waiting display raised by the create button ends even
    // when the window has no tip label.
    hideWaiting();
    if (auto* tip = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode(kCreateRoleError)))
        tip->setString(text);
}

// ---- The choose-role page ----

bool LoginLogic::chosenRoleExists() const {
    // The sign is tested first, because a negative index turned into size_t would become a huge
    // number. With two roles, indexes 0 and 1 pass and 2 does not.
    return m_nChooseRoleIndex >= 0 && static_cast<std::size_t>(m_nChooseRoleIndex) < m_roleList.size();
}

void LoginLogic::updataUI_SelectPlayer(Packets::GCResRoles* roles) {
    if (!roles)
        return;
    // m_nChooseRoleIndex is not touched here, so it may point past a shorter new list; that is why
    // its users ask chosenRoleExists first.
    m_roleList = roles->m_roles;
    for (int slot = 1; slot <= kRoleSlots; ++slot)
        uiset::shown(getLoginWindowNode(slotNode(slot, "Btn2")), true);
    // Stops at the fourth slot or at the last role, whichever comes first: two roles fill slots 1
    // and 2, and a fifth role gets no slot.
    for (int slot = 1; slot <= kRoleSlots && static_cast<std::size_t>(slot) <= m_roleList.size(); ++slot) {
        const Packets::CCharacterInfo& role = m_roleList[slot - 1];
        for (int job = 1; job <= kJobCount; ++job) {
            const std::string letter(1, jobLetter(job));
            // Each slot holds a label and a head for every job; comparing with the role's job
            // shows one pair and hides the others left from an earlier list.
            uiset::shown(getLoginWindowNode(slotNode(slot, ("Label" + letter).c_str())), job == role.m_nJob);
            uiset::shown(getLoginWindowNode(slotNode(slot, ("Head" + letter).c_str())), job == role.m_nJob);
        }
        if (auto* name = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode(slotNode(slot, "Name"))))
            name->setString(role.m_strName);
        if (auto* level = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode(slotNode(slot, "Level"))))
            level->setString(std::to_string(role.m_nLevel) + Language::GetText(kLevelText));
    }
}

void LoginLogic::setChooseRoleEffect() {
    // Taken away before the new parent is looked up, so at most one slot carries the mark, and
    // none does if the node is missing.
    removeEffect(m_pChooseRoleSelectEffect);
    // Slot index 1 to 3 has its own effect node; every other index uses the first.
    const int node = m_nChooseRoleIndex >= 1 && m_nChooseRoleIndex <= 3 ? m_nChooseRoleIndex + 1 : 1;
    engine::Node* parent = getLoginWindowNode(slotNode(node, "Effect"));
    if (!parent)
        return;
    m_pChooseRoleSelectEffect = ParticleManager::getInstance()->getParticle(kEffectRoleSelect);
    if (m_pChooseRoleSelectEffect)
        parent->addChild(m_pChooseRoleSelectEffect.get());
}

void LoginLogic::convert_ChooseRoleModeShow(int job) {
    // The handle still holds the figure of the previous choice, which has to be hidden before the
    // handle is replaced below.
    uiset::shown(m_pChooseRoleFigure.get(), false);
    // Job 0 means no figure: the old one is hidden and the background effects are left alone.
    if (job == 0)
        return;
    m_pChooseRoleFigure = getLoginWindowNode(jobNode("LoginChooseRoleAvatar", job));
    if (m_pChooseRoleFigure) {
        loopFigure(m_pChooseRoleFigure.get(), m_pFigureAnimations.get(), job);
        if (engine::Node* parent = m_pChooseRoleFigure->getParent())
            parent->reorderChild(m_pChooseRoleFigure.get(), 1);
        // Has to follow loopFigure, whose stopAllActions would otherwise end the fade at once.
        m_pChooseRoleFigure->runAction(engine::FadeIn::create(1));
    }
    replaceChooseRoleEffects();
}

void LoginLogic::replaceChooseRoleEffects() {
    replaceBackgroundEffects(*this, "ChooseRoleLayer", "LoginChooseRoleTable", m_pChooseRoleEffect1, 2,
                             m_pChooseRoleEffect2, 0);
}

// Turns the slot, counted from 1, into a list index counted from 0. An empty slot still takes the
// mark and the index, but the figure stays as it was, and the delete button then finds no role.
void LoginLogic::chooseRoleSlot(int slot) {
    if (m_bMessageBoxUp)
        return;
    engine::log("onClickButtonCallBack_LoginChooseRoleNode%dBtn2", slot);
    m_nChooseRoleIndex = slot - 1;
    setChooseRoleEffect();
    if (chosenRoleExists())
        convert_ChooseRoleModeShow(m_roleList[m_nChooseRoleIndex].m_nJob);
}

void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode1Btn2(engine::Ref*, engine::ControlEvent) {
    chooseRoleSlot(1);
}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode2Btn2(engine::Ref*, engine::ControlEvent) {
    chooseRoleSlot(2);
}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode3Btn2(engine::Ref*, engine::ControlEvent) {
    chooseRoleSlot(3);
}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode4Btn2(engine::Ref*, engine::ControlEvent) {
    chooseRoleSlot(4);
}

// The slot serves only for the log text. The create page opens the same way from each slot, and no
// slot number is handed on.
void LoginLogic::createRoleOfSlot(const char* name) {
    engine::log("%s", name);
    if (!m_bMessageBoxUp)
        replaceSubLayer(KSubLayer_CreateRole);
}

void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode1Btn1(engine::Ref*, engine::ControlEvent) {
    createRoleOfSlot("onClickButtonCallBack_LoginChooseRoleNode1Btn1");
}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode2Btn1(engine::Ref*, engine::ControlEvent) {
    createRoleOfSlot("onClickButtonCallBack_LoginChooseRoleNode2Btn1");
}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode3Btn1(engine::Ref*, engine::ControlEvent) {
    createRoleOfSlot("onClickButtonCallBack_LoginChooseRoleNode3Btn1");
}
void LoginLogic::onClickButtonCallBack_LoginChooseRoleNode4Btn1(engine::Ref*, engine::ControlEvent) {
    createRoleOfSlot("onClickButtonCallBack_LoginChooseRoleNode4Btn1");
}

void LoginLogic::onClickButtonCallBack_LoginChooseRoleBtn1(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_LoginChooseRoleBtn1");
    if (m_bMessageBoxUp)
        return;
    // Leaving for the account page ends the connection, so the next login has to open a new one.
    NetManager::getInstance()->closeSocket();
    replaceSubLayer(KSubLayer_Account);
    setLoginPlatformLayerState(false);
}

// ---- Deleting a role ----

void LoginLogic::onClickButtonCallBack_LoginChooseRoleBtn2(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_LoginChooseRoleBtn2");
    if (m_bMessageBoxUp || !chosenRoleExists())
        return;
    // The reference points into m_roleList and is valid only until the list is replaced; it is
    // used within this handler and not kept.
    const Packets::CCharacterInfo& role = m_roleList[m_nChooseRoleIndex];
    if (auto* name = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode("DeletePlayerIDtxt")))
        name->setString(role.m_strName);
    if (auto* job = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode("DeleteMPtxt")))
        job->setString(LanguageEx::GetJobName(role.m_nJob));
    if (auto* level = dynamic_cast<engine::LabelTTF*>(getLoginWindowNode("DeleteLvtxt")))
        level->setString(std::to_string(role.m_nLevel) + Language::GetText(kLevelText));
    if (m_pUILogin)
        m_pUILogin->startTouchPriority();
}

void LoginLogic::onClickButtonCallBack_ChooseRoleDelete(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_ChooseRoleDelete");
    // Checked again here, because the list may have been replaced since the dialog was filled.
    // Without a role no request goes out, but the dialog still closes.
    if (chosenRoleExists()) {
        Packets::CGDeleteRole request;
        request.m_nRoleID = static_cast<uint32_t>(m_roleList[m_nChooseRoleIndex].m_nRoleID);
        // m_roleList keeps the role after sending; the slots change only when
        // updataUI_SelectPlayer gets a new list.
        SocketOutputStream::SendPacket(&request);
    }
    if (engine::Node* dialog = getLoginWindowNode("DeleteRoleDlg"))
        setIsClickAndVisible(dialog, false, true);
}

void LoginLogic::onClickButtonCallBack_ChooseRolecancel(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_ChooseRolecancel");
    if (engine::Node* dialog = getLoginWindowNode("DeleteRoleDlg"))
        setIsClickAndVisible(dialog, false, true);
}

void LoginLogic::onClickButtonCallBack_PopupBigClose(engine::Ref* sender, engine::ControlEvent) {
    // A sender that is null or no Control gives a null button, and 0 is logged as its priority.
    // The handler does nothing but log.
    auto* button = dynamic_cast<engine::Control*>(sender);
    engine::log("onClickButtonCallBack_onClickButtonCallBack_PopupBigClosexxxxxxxx %d",
                button ? button->getTouchPriority() : 0);
}
