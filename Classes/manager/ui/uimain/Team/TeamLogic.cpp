#include "manager/ui/uimain/Team/TeamLogic.h"

#include <new>
#include <string>
#include <utility>

#include "Packets/Team/CGteamPanelInfo.h"
#include "Packets/Team/TOC/GCteamPanelInfo.h"
#include "Packets/Team/TOS/CGApplyJoinTeam.h"
#include "Packets/Team/TOS/CGCreateTeam.h"
#include "Packets/Team/TOS/CGExitTeam.h"
#include "Packets/Team/TOS/CGIntentJoinTeam.h"
#include "Packets/Team/TOS/CGInviteTeam.h"
#include "Packets/Team/TOS/CGInvitedJoinTeam.h"
#include "Packets/Team/TOS/CGOtherPlayer.h"
#include "Packets/Team/TOS/CGOtherTeam.h"
#include "Packets/Team/TOS/CGTeamSetting.h"
#include "Packets/Team/TOS/CGchangeCaptain.h"
#include "Packets/Team/TOS/CGchangeDeclare.h"
#include "Packets/Team/TOS/CGisCaptain.h"
#include "Packets/Team/TOS/CGkickedPlayer.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "data/team/TeamInformationData.h"
#include "engine/base/Value.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Team/UITeam.h"
#include "manager/ui/uimain/Team/UITeamPopup.h"
#include "manager/ui/uimain/Team/UITeamSearchPlayer.h"
#include "manager/ui/uimain/Tips/TipsCallback.h"
#include "manager/ui/uimain/Tips/UITips2.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Team/TeamLogic";
const engine::Colour3B kRowColour{244, 214, 137};
const engine::Colour3B kSelectedRowColour{152, 250, 217};

template <class Message> void send(Message& message) {
    SocketOutputStream::SendPacket(&message);
}

TeamInformationData* teamStore() {
    return DataManager::getInstance()->getTeamData();
}

int intOf(engine::Ref* object) {
    auto* value = dynamic_cast<engine::Integer*>(object);
    return value ? value->getValue() : 0;
}

// The row a row button sits in.
UITeamRow* rowOf(engine::Node* button) {
    for (engine::Node* node = button; node; node = node->getParent())
        if (auto* row = dynamic_cast<UITeamRow*>(node))
            return row;
    return nullptr;
}

void colourRow(engine::Node* button, const engine::Colour3B& colour) {
    UITeamRow* row = rowOf(button);
    if (!row)
        return;
    for (std::size_t i = 0; i < row->columnCount(); ++i)
        if (engine::LabelTTF* label = row->getColumn(i))
            label->setColor(colour);
}

} // namespace

TeamLogic* TeamLogic::createWithUITeam() {
    auto* logic = new (std::nothrow) TeamLogic();
    if (!logic)
        return nullptr;
    if (!logic->m_searchRows.getLabels()) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

TeamLogic::TeamLogic() = default;

TeamLogic::~TeamLogic() {
    releaseUI();
}

bool TeamLogic::init() {
    try {
        if (m_pUITeam)
            return true;
        auto* window = dynamic_cast<UITeam*>(CCBLoader::GetMe()->GetNode(UITeam::kLayoutPath, this));
        if (!window) {
            engine::logAt(engine::LogLevel::Warning, "team window layout %s did not load",
                          UITeam::kLayoutPath);
            return true;
        }
        window->setTeamLogic(this);
        m_pUITeam = window;
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(window);
        window->centerToParentWindow();
        window->setIsClickAndVisible(false, false);
        for (int page = kTeamSubMyTeam; page <= kTeamSubOtherPlayer; ++page)
            if (CCSpriteButton* tab = window->getPageButton(page))
                Utils::setButtonLabelChangeVertical(tab);
        initMyTeam(false, false);
        for (int page = kTeamSubMyTeam; page <= kTeamSubOtherPlayer; ++page)
            uiset::shown(window->getPage(page), false);
        for (std::size_t i = 0; i < UITeam::kSlots; ++i)
            uiset::shown(window->getSlot(i).captainMark, false);
        replaceSubLayer(kTeamSubMyTeam);
        if (auto* popup =
                dynamic_cast<UITeamPopup*>(CCBLoader::GetMe()->GetNode(UITeamPopup::kLayoutPath, this))) {
            // Hidden, it stays off the UI stack: a hidden window on top would take the back key and
            // outlast its own hiding there. A nearby row's press stacks it when it shows.
            popup->setTeamLogic(this);
            popup->setVisible(false);
            m_pTeamPopup = popup;
        } else {
            engine::logAt(engine::LogLevel::Warning, "team popup layout %s did not load",
                          UITeamPopup::kLayoutPath);
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "init", "FALSE", "%s", "");
    }
    return true;
}

bool TeamLogic::IsUITeamVisible() const {
    return m_pUITeam && m_pUITeam->isVisible();
}

void TeamLogic::refreshPanelInfo(Packets::GCteamPanelInfo* message) {
    try {
        if (!message || !m_pUITeam)
            return;
        m_bAuto1 = message->m_nAuto1 == 1;
        m_bAuto2 = message->m_nAuto2 == 1;
        if (CCSpriteButton* button = m_pUITeam->getSwitchButton(1))
            button->setHighlighted(m_bAuto1);
        if (CCSpriteButton* button = m_pUITeam->getSwitchButton(2))
            button->setHighlighted(m_bAuto2);
        refreshMyTeam();
        m_pUITeam->setIsClickAndVisible(true, true);
    } catch (...) {
        MyAssert(kSource, __LINE__, "refreshPanelInfo", "FALSE", "%s", "");
    }
}

void TeamLogic::refreshMyTeam() {
    try {
        GameScene* scene = GameScene::getRunningGameScene();
        if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
            hud->refreshUITeam();
        if (!m_pUITeam)
            return;
        m_pSelectedMemberBtn.reset();
        TeamInformationData* team = teamStore();
        if (!team)
            return;
        setEditBoxText(team->m_strDeclare);
        engine::Array* members = team->getTeamItems();
        const std::size_t count = members ? members->count() : 0;
        bool isCaptain = false;
        for (std::size_t i = 0; i < UITeam::kSlots; ++i) {
            const UITeamSlot slot = m_pUITeam->getSlot(i);
            TeamItem* member = i < count ? dynamic_cast<TeamItem*>(members->objectAtIndex(i)) : nullptr;
            if (!member) {
                uiset::text(slot.name, "");
                uiset::text(slot.level, "");
                uiset::text(slot.sect, "");
                uiset::text(slot.position, "");
                uiset::shown(slot.button, false);
                uiset::shown(slot.captainMark, false);
                uiset::shown(slot.avatar, false);
                continue;
            }
            if (member->m_bCaptain && member->m_nRoleID == playerId)
                isCaptain = true;
            uiset::text(slot.name, member->m_strName);
            uiset::text(slot.level, std::to_string(member->m_nLevel));
            uiset::text(slot.sect, Utils::getFactionName(member->m_nJob));
            if (slot.button) {
                slot.button->setTag(member->m_nRoleID);
                slot.button->setVisible(true);
                slot.button->setEnabled(true);
            }
            uiset::shown(slot.captainMark, member->m_bCaptain);
            uiset::text(slot.position, member->m_strMapText + " " + std::to_string(member->m_nPosX) + "," +
                                           std::to_string(member->m_nPosY));
            if (slot.avatar) {
                slot.avatar->setVisible(true);
                Utils::setTexture2DByPlayerHeadID(slot.avatar, member->m_nHeadID);
            }
        }
        initMyTeam(team->m_nTeamID != -1, isCaptain);
    } catch (...) {
        MyAssert(kSource, __LINE__, "refreshMyTeam", "FALSE", "%s", "");
    }
}

void TeamLogic::initMyTeam(bool inTeam, bool isCaptain) {
    if (!m_pUITeam)
        return;
    struct Rule {
        engine::Node* node;
        engine::Control* control;
        bool visible;
        bool enabled;
    };
    UITeam& w = *m_pUITeam;
    const Rule rules[] = {
        {w.getCreateButton(), nullptr, !inTeam, true},
        {w.getLeaveButton(), nullptr, inTeam, true},
        {w.getAddButton(), w.getAddButton(), inTeam, isCaptain},
        {w.getAppointButton(), w.getAppointButton(), inTeam, isCaptain},
        {w.getRemoveButton(), w.getRemoveButton(), inTeam, isCaptain},
        {w.getChangeTextButton(), nullptr, isCaptain, true},
    };
    for (const Rule& rule : rules) {
        uiset::shown(rule.node, rule.visible);
        if (rule.control)
            rule.control->setEnabled(rule.enabled);
    }
    if (inTeam)
        return;
    for (std::size_t i = 0; i < UITeam::kSlots; ++i) {
        const UITeamSlot slot = w.getSlot(i);
        uiset::text(slot.name, "");
        uiset::text(slot.level, "");
        uiset::text(slot.sect, "");
        uiset::text(slot.position, "");
        uiset::shown(slot.button, false);
    }
}

void TeamLogic::setSelectedlabelSubButton(engine::ControlButton* button) {
    if (!button)
        return;
    if (m_pSelectedMemberBtn)
        m_pSelectedMemberBtn->setEnabled(true);
    m_pSelectedMemberBtn = button;
    m_nSelectedMemberID = button->getTag();
    button->setEnabled(false);
}

void TeamLogic::replaceSubLayer(KTeamSubLayer page) {
    try {
        if (!m_pUITeam || page == m_eSubLayer)
            return;
        UITeam& w = *m_pUITeam;
        if (m_eSubLayer != kTeamSubNone) {
            uiset::shown(w.getPage(m_eSubLayer), false);
            if (CCSpriteButton* tab = w.getPageButton(m_eSubLayer))
                tab->setEnabled(true);
            if (m_eSubLayer == kTeamSubOtherTeam)
                m_pSelectedTeamBtn.reset();
            else if (m_eSubLayer == kTeamSubOtherPlayer)
                m_pSelectedPlayerBtn.reset();
            // A hidden list page's rows leave the UI stack, where they would stand over the page shown;
            // the page's fresh answer stacks them again when it is entered.
            if (m_eSubLayer != kTeamSubMyTeam)
                UIManager::getInstance()->removeUIWithin(w.getPage(m_eSubLayer));
        }
        m_eSubLayer = page;
        if (page == kTeamSubOtherPlayer)
            sendOtherPlayer();
        uiset::shown(w.getPage(page), true);
        if (CCSpriteButton* tab = w.getPageButton(page))
            tab->setEnabled(false);
        if (page == kTeamSubMyTeam)
            refreshMyTeam();
        else if (page == kTeamSubOtherTeam)
            sendOtherTeam();
    } catch (...) {
        MyAssert(kSource, __LINE__, "replaceSubLayer", "FALSE", "%s", "");
    }
}

void TeamLogic::sendOtherTeam() {
    m_pSelectedTeamBtn.reset();
    Packets::CGOtherTeam request;
    request.m_nPage = 0;
    send(request);
}

void TeamLogic::sendOtherPlayer() {
    m_pSelectedPlayerBtn.reset();
    Packets::CGOtherPlayer request;
    request.m_nPage = 0;
    send(request);
}

void TeamLogic::setEditBoxText(const std::string& text) {
    if (m_pUITeam && m_pUITeam->getEditBox())
        m_pUITeam->getEditBox()->setText(text);
}

UITeamRow* TeamLogic::addListRow(const char* layout, engine::Node* container, int index) {
    if (!container)
        return nullptr;
    engine::Node* node = CCBLoader::GetMe()->GetNode(layout, this);
    auto* row = dynamic_cast<UITeamRow*>(node);
    if (!row)
        return nullptr;
    node->setTag(index);
    row->setTeamLogic(this);
    container->addChild(node);
    const float height = node->getContentSize().height;
    node->setPosition(engine::Point(0, container->getContentSize().height - (index + 1) * height));
    return row;
}

void TeamLogic::finishList(engine::Node* list) {
    auto* scroll = dynamic_cast<CustomScrollView*>(list);
    if (!scroll)
        return;
    scroll->topContent();
    UIManager::getInstance()->addUI(scroll, scroll->getContainer());
    scroll->setHideEvent(true);
    scroll->reSetButtonEvent();
}

void TeamLogic::refreshOtherTeamList(Packets::OtherTeamlist list) {
    try {
        m_pSelectedTeamBtn.reset();
        CustomScrollView* scroll = m_pUITeam ? m_pUITeam->getOtherTeamList() : nullptr;
        if (!scroll)
            return;
        scroll->setContentSize(scroll->getViewSize());
        engine::Node* container = scroll->getContainer();
        if (container) {
            container->removeAllChildrenWithCleanup(true);
            container->setPositionY(0);
        }
        int index = 0;
        for (const auto& team : list.m_teams.m_list)
            CreateOtherTeamButtonData(index++, team);
        finishList(scroll);
        m_nSelectedTeamID = -1;
    } catch (...) {
        MyAssert(kSource, __LINE__, "refreshOtherTeamList", "FALSE", "%s", "");
    }
}

void TeamLogic::refreshOtherPlayerList(Packets::OtherPlayerslist list) {
    try {
        m_pSelectedPlayerBtn.reset();
        CustomScrollView* scroll = m_pUITeam ? m_pUITeam->getOtherPlayerList() : nullptr;
        if (!scroll)
            return;
        scroll->setContentSize(scroll->getViewSize());
        engine::Node* container = scroll->getContainer();
        if (container) {
            container->removeAllChildrenWithCleanup(true);
            container->setPositionY(0);
        }
        int index = 0;
        for (const auto& player : list.m_players.m_list)
            CreateOtherPlayersButtonData(index++, player);
        finishList(scroll);
    } catch (...) {
        MyAssert(kSource, __LINE__, "refreshOtherPlayerList", "FALSE", "%s", "");
    }
}

void TeamLogic::CreateOtherTeamButtonData(int index, const Packets::OtherTeamlist::OtherTeam& team) {
    UITeamRow* row =
        addListRow(UITeamOther01::kLayoutPath, m_pUITeam->getOtherTeamList()->getContainer(), index);
    if (!row)
        return;
    if (CustomControlButton* button = row->getButton())
        button->setTag(team.m_nTeamID);
    uiset::text(row->getColumn(0), utf8::cut(team.m_strSecondText, kColumnBytes));
    uiset::text(row->getColumn(1), utf8::cut(team.m_strFirstText, kColumnBytes));
    uiset::text(row->getColumn(2), std::to_string(team.m_nCount));
    uiset::text(row->getColumn(3), std::to_string(team.m_nNumber));
}

void TeamLogic::CreateOtherPlayersButtonData(int index,
                                             const Packets::OtherPlayerslist::OtherPlayer& player) {
    UITeamRow* row =
        addListRow(UITeamOther02::kLayoutPath, m_pUITeam->getOtherPlayerList()->getContainer(), index);
    if (!row)
        return;
    if (CustomControlButton* button = row->getButton()) {
        button->setTag(player.m_nRoleID);
        button->setUserObject(engine::String::create(player.m_strName));
    }
    NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
    if (auto* playerRow = dynamic_cast<UITeamOther02*>(row))
        uiset::shown(playerRow->getHeart(), own && own->m_nSpouseID == player.m_nRoleID);
    uiset::text(row->getColumn(0), player.m_strName);
    uiset::text(row->getColumn(1), std::to_string(player.m_nLevel));
    uiset::text(row->getColumn(2), Utils::getFactionName(player.m_nSect));
    uiset::text(row->getColumn(3), player.m_strText);
    uiset::text(row->getColumn(4),
                utf8::cut(player.m_nTeamFlag == 1 ? player.m_strTeamText : Language::GetText(kNoTeamText),
                          kColumnBytes));
}

void TeamLogic::selectRow(engine::RefPtr<engine::ControlButton>& selected, engine::Ref* sender, int& id) {
    if (selected)
        colourRow(selected.get(), kRowColour);
    selected.reset();
    auto* button = dynamic_cast<engine::ControlButton*>(sender);
    if (!button)
        return;
    selected = button;
    id = button->getTag();
    colourRow(button, kSelectedRowColour);
}

void TeamLogic::onClickButtonCallBack_OtherTeam(engine::Ref* sender, engine::ControlEvent) {
    selectRow(m_pSelectedTeamBtn, sender, m_nSelectedTeamID);
}

void TeamLogic::onClickButtonCallBack_OtherPlayers(engine::Ref* sender, engine::ControlEvent) {
    selectRow(m_pSelectedPlayerBtn, sender, m_nSelectedPlayerID);
    if (!m_pSelectedPlayerBtn)
        return;
    if (auto* name = dynamic_cast<engine::String*>(m_pSelectedPlayerBtn->getUserObject()))
        m_strSelectedPlayerName = name->getString();
    if (m_pTeamPopup) {
        m_pTeamPopup->setIsClickAndVisible(true, false);
        UIManager::getInstance()->addUI(m_pUITeam.get(), m_pTeamPopup.get());
    }
}

void TeamLogic::showInvitedJoinTeam(int inviterID, const std::string& inviterName) {
    UITips2::createAndShowInGameScene(inviterName + Language::GetText(kInvitedText), this,
                                      tipsSelector(&TeamLogic::onCallback_InvitedJoinTeamAgree),
                                      engine::Integer::create(inviterID),
                                      tipsSelector(&TeamLogic::onCallback_InvitedJoinTeamDisAgree), nullptr);
}

void TeamLogic::showIntentJoinTeam(int roleID, const std::string& name, int level) {
    const std::string text = Language::GetText(kApplicantText) + ":" + name + "\n" +
                             Language::GetText(kLevelText) + ":" + std::to_string(level) + "\n" +
                             Language::GetText(kApplicationText);
    UITips2::createAndShowInGameScene(text, this, tipsSelector(&TeamLogic::onCallback_IntentJoinTeamAgree),
                                      engine::Integer::create(roleID),
                                      tipsSelector(&TeamLogic::onCallback_IntentJoinTeamDisAgree), nullptr);
}

void TeamLogic::showAskisCaptain() {
    UITips2::createAndShowInGameScene(
        Language::GetText(kAskCaptainText), this, tipsSelector(&TeamLogic::onCallback_AskisCaptain),
        engine::Bool::create(true), tipsSelector(&TeamLogic::onCallback_AskisCaptain),
        engine::Bool::create(false));
}

void TeamLogic::onCallback_AskisCaptain(engine::Ref* object) {
    auto* agree = dynamic_cast<engine::Bool*>(object);
    Packets::CGisCaptain answer;
    const bool yes = agree && agree->getValue();
    TeamInformationData* team = teamStore();
    answer.m_nAnswer = yes ? 1 : 0;
    answer.m_nCaptainID = yes && team ? team->m_nCaptainID : 0;
    send(answer);
}

void TeamLogic::onCallback_IntentJoinTeamAgree(engine::Ref* object) {
    Packets::CGIntentJoinTeam answer;
    answer.m_nAnswer = 1;
    answer.m_nRoleID = intOf(object);
    send(answer);
}

void TeamLogic::onCallback_IntentJoinTeamDisAgree(engine::Ref*) {
    Packets::CGIntentJoinTeam answer;
    send(answer);
}

void TeamLogic::onCallback_InvitedJoinTeamAgree(engine::Ref* object) {
    Packets::CGInvitedJoinTeam answer;
    answer.m_nAnswer = 1;
    answer.m_nInviterID = intOf(object);
    send(answer);
}

void TeamLogic::onCallback_InvitedJoinTeamDisAgree(engine::Ref*) {
    Packets::CGInvitedJoinTeam answer;
    send(answer);
}

void TeamLogic::clearData() {
    m_eSubLayer = kTeamSubNone;
    m_pSelectedMemberBtn.reset();
    m_pSelectedPlayerBtn.reset();
    m_nSelectedPlayerID = 0;
    m_nSelectedMemberID = 0;
    m_bAuto1 = true;
    m_bAuto2 = true;
    m_nSelectedTeamID = -1;
    m_pSelectedTeamBtn.reset();
    m_nSearchSelectID = 0;
    m_nSearchPage = 1;
    m_searchRows.clear(nullptr);
}

void TeamLogic::releaseUI() {
    try {
        clearData();
        for (engine::Node* node : {static_cast<engine::Node*>(m_pSearchWindow.get()),
                                   static_cast<engine::Node*>(m_pTeamPopup.get())}) {
            if (!node)
                continue;
            node->setVisible(false);
            node->removeFromParentAndCleanup(true);
        }
        m_pSearchWindow.reset();
        m_pSearchContainer.reset();
        m_pTeamPopup.reset();
        if (m_pUITeam) {
            m_pUITeam->setIsClickAndVisible(false, false);
            m_pUITeam->removeFromParentAndCleanup(true);
            m_pUITeam.reset();
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "releaseUI", "FALSE", "%s", "");
    }
}

void TeamLogic::delayed(void (TeamLogic::*sendRequest)()) {
    if (!m_pUITeam)
        return;
    m_pUITeam->runAction(engine::Sequence::create(engine::DelayTime::create(kRefreshDelay),
                                                  engine::CallFunc::create(this, sendRequest)));
}

void TeamLogic::toggleSwitch(bool& state, int setting, int button) {
    state = !state;
    if (m_pUITeam)
        if (CCSpriteButton* node = m_pUITeam->getSwitchButton(button))
            node->setHighlighted(state);
    Packets::CGTeamSetting request;
    request.m_nSetting = static_cast<uint8_t>(setting);
    request.m_nValue = state ? 1 : 0;
    send(request);
}

void TeamLogic::onClickButtonCallBack_TeamCloseBtn(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}
void TeamLogic::onClickButtonCallBack_MyTeamBtn(engine::Ref*, engine::ControlEvent) {
    replaceSubLayer(kTeamSubMyTeam);
}
void TeamLogic::onClickButtonCallBack_OtherTeamBtn(engine::Ref*, engine::ControlEvent) {
    replaceSubLayer(kTeamSubOtherTeam);
}
void TeamLogic::onClickButtonCallBack_OtherPlayerBtn(engine::Ref*, engine::ControlEvent) {
    replaceSubLayer(kTeamSubOtherPlayer);
}
void TeamLogic::onClickButtonCallBack_UITeambtn1(engine::Ref* sender, engine::ControlEvent) {
    setSelectedlabelSubButton(dynamic_cast<engine::ControlButton*>(sender));
}
void TeamLogic::onClickButtonCallBack_UITeambtn2(engine::Ref* sender, engine::ControlEvent) {
    setSelectedlabelSubButton(dynamic_cast<engine::ControlButton*>(sender));
}
void TeamLogic::onClickButtonCallBack_UITeambtn3(engine::Ref* sender, engine::ControlEvent) {
    setSelectedlabelSubButton(dynamic_cast<engine::ControlButton*>(sender));
}
void TeamLogic::onClickButtonCallBack_UITeambtn4(engine::Ref* sender, engine::ControlEvent) {
    setSelectedlabelSubButton(dynamic_cast<engine::ControlButton*>(sender));
}
void TeamLogic::onClickButtonCallBack_Teambtn1(engine::Ref*, engine::ControlEvent) {
    toggleSwitch(m_bAuto1, 1, 1);
}
void TeamLogic::onClickButtonCallBack_Teambtn2(engine::Ref*, engine::ControlEvent) {
    toggleSwitch(m_bAuto2, 2, 2);
}
void TeamLogic::onClickButtonCallBack_UITeamZJBtn(engine::Ref*, engine::ControlEvent) {
    Packets::CGCreateTeam request;
    send(request);
}
void TeamLogic::onClickButtonCallBack_TeamChangeTxtBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pUITeam || !m_pUITeam->getEditBox())
        return;
    Packets::CGchangeDeclare request;
    request.m_strDeclare = m_pUITeam->getEditBox()->getText();
    send(request);
}
void TeamLogic::onClickButtonCallBack_TeamTuiduiBtn(engine::Ref*, engine::ControlEvent) {
    Packets::CGExitTeam request;
    send(request);
}
void TeamLogic::onClickButtonCallBack_TeamRMDZBtn(engine::Ref*, engine::ControlEvent) {
    if (m_nSelectedMemberID < 1)
        return;
    Packets::CGchangeCaptain request;
    request.m_nRoleID = m_nSelectedMemberID;
    send(request);
}
void TeamLogic::onClickButtonCallBack_TeamPlayerQuitBtn(engine::Ref*, engine::ControlEvent) {
    if (m_nSelectedMemberID < 1)
        return;
    Packets::CGkickedPlayer request;
    request.m_nRoleID = m_nSelectedMemberID;
    send(request);
}
// Without a picked team there is nothing to apply to.
void TeamLogic::onClickButtonCallBack_TeamApplicationBtn(engine::Ref*, engine::ControlEvent) {
    if (m_nSelectedTeamID == -1)
        return;
    Packets::CGApplyJoinTeam request;
    request.m_nTeamID = m_nSelectedTeamID;
    send(request);
}
void TeamLogic::onClickButtonCallBack_TeamRefreshBtn(engine::Ref*, engine::ControlEvent) {
    delayed(&TeamLogic::sendOtherTeam);
}
void TeamLogic::onClickButtonCallBack_TeamInviteBtn(engine::Ref*, engine::ControlEvent) {
    if (m_nSelectedPlayerID < 1)
        return;
    Packets::CGInviteTeam request;
    request.m_nKind = 0;
    request.m_nRoleID = m_nSelectedPlayerID;
    send(request);
}
void TeamLogic::onClickButtonCallBack_OtherplayerRefreshBtn1(engine::Ref*, engine::ControlEvent) {
    delayed(&TeamLogic::sendOtherPlayer);
}
