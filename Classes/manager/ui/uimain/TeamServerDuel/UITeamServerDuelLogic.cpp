/*
 * Runs the duel window: it draws the own player and the opponents, answers the buttons and sends
 * the requests. sendShowUI draws the own side from data already at hand and asks for the rest;
 * ShowUI takes duel data, fills the numbers and the opponent list, and shows the window last.
 * m_nPrice links the purchase parts: two methods store it, and refreshTeamServerDuelAdd draws it
 * and enables the add button by it. The popups are made on first use and then kept. close clears
 * m_pWindow, after which initUI and ShowUI do nothing.
 */
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuelLogic.h"

#include <string>

#include "Packets/TeamServerDuel/TeamServerDuelMessages.h"
#include "common/Packet/SocketIOStream.h"
#include "common/custom/ui/CheckImages.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/team/TeamInformationData.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuel.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/TeamServerDuel/UITeamServerDuelLogic";
// Shared by the own figure and the opponents' figures, so that all face the same way.
constexpr int kFacing = 4;
constexpr int kFigureTag = 1;
// The badge sits this far left of and below the opponent's name.
const engine::Point kBadgeOffset(55, 70);

// Runs the body and reports whatever it throws through MyAssert under the given name. The rest of
// the body is skipped but nothing is undone: a throw while the opponents are filled leaves a
// partial list, and ShowUI does not reach the line that shows the window. A return inside the body
// leaves the lambda alone.
template <class Body> void guarded(const char* function, Body&& body) {
    try {
        body();
    } catch (...) {
        // __LINE__ is the same for every caller, so the function name is what tells the reports
        // apart.
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

// Accepts null, so callers can pass a layout field without testing it.
void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

void send(Packets::Packet& message) {
    SocketOutputStream::SendPacket(&message);
}

// A popup of the window, read on first use, added and centred, given the
// controller, and hidden until shown.
template <class Popup> Popup* makePopup(UITeamServerDuel* window, UITeamServerDuelLogic* logic) {
    // A failed read and a node of another class both give null here and take the same way out.
    auto* popup = dynamic_cast<Popup*>(CCBLoader::GetMe()->GetNode(Popup::kLayoutPath, nullptr));
    if (!popup) {
        engine::checkLine(kSource, "makePopup", __LINE__);
        // The caller's cached pointer stays null, so the next press tries again.
        return nullptr;
    }
    // The popup must be a child first, because the next call places it relative to its parent.
    window->addChild(popup, 10);
    popup->centerToParentWindow();
    popup->setTeamServerDuelLogic(logic);
    return popup;
}

} // namespace

UITeamServerDuelLogic* UITeamServerDuelLogic::createLogic(UITeamServerDuel* window) {
    // Without a window there is no controller, so a controller starts with m_pWindow set and loses
    // it in close.
    if (!window)
        return nullptr;
    auto* logic = new UITeamServerDuelLogic();
    logic->m_pWindow = window;
    // Gives up the reference that new created; initLogic has to hold the object before the pool is
    // emptied.
    logic->autorelease();
    return logic;
}

UITeamServerDuelLogic::~UITeamServerDuelLogic() = default;

void UITeamServerDuelLogic::sendShowUI() {
    guarded("sendShowUI", [&] {
        // The own side needs no answer from the server, so it is drawn before the request goes
        // out.
        initUI();
        Packets::CGTeamServerDuel request;
        send(request);
    });
}

void UITeamServerDuelLogic::initUI() {
    guarded("initUI", [&] {
        if (!m_pWindow)
            return;
        DataManager* state = DataManager::getInstance();
        NetPlayerData* record = state->m_pNetPlayerData.get();
        PlayerBaseAttribute* attributes = state->getPlayerBaseAttribute();
        engine::Node* stage = m_pWindow->m_pTeamServerDuelPlayerMeBady.get();
        // The figure is made once; later calls just refill it with the current data below.
        if (!m_pOwnFigure && stage) {
            m_pOwnFigure = MyPlayer::createPlayer();
            if (m_pOwnFigure) {
                stage->addChild(m_pOwnFigure.get(), 1, kFigureTag);
                // Lowers the figure by half its height: a height of 120 gives y = -60.
                m_pOwnFigure->setPosition(engine::Point(0, -m_pOwnFigure->getContentSize().height / 2));
            }
        }
        if (m_pOwnFigure) {
            m_pOwnFigure->initPlayer(record, attributes);
            m_pOwnFigure->setDirectionForImmediately(kFacing);
            m_pOwnFigure->hiddenInformation(false);
            m_pOwnFigure->setSignVisible(false);
            m_pOwnFigure->setScale(1.0f);
        }
        // The name and the number come from different objects, so each is tested by itself and one
        // can be shown without the other.
        if (record)
            uiset::text(m_pWindow->m_pTeamServerDuelName0.get(), record->m_strPlayerName);
        if (attributes)
            setNumber(m_pWindow->m_pTeamServerDuelStNum0.get(), attributes->m_nShenTong);
    });
}

void UITeamServerDuelLogic::ShowUI(TeamServerDuelData* data) {
    guarded("ShowUI", [&] {
        if (!m_pWindow || !data)
            return;
        // m_nDuelState carries the purchase price here, whatever its name says. It has to be
        // stored before the next call, which draws m_nPrice and sets the add button by it.
        m_nPrice = data->m_nDuelState;
        refreshTeamServerDuelAdd();
        // In the window's own data the first value is the victories and the second the challenges.
        // An opponent's record uses the same two names for other things: the number under the name
        // and the rank.
        setNumber(m_pWindow->m_pTeamServerDuelvictoryNum.get(), data->m_nDuelValue1);
        setNumber(m_pWindow->m_pTeamServerDuelChallengeNum.get(), data->m_nDuelValue2);
        if (engine::Sprite* rank = m_pWindow->m_pTeamServerDuelRank0.get()) {
            // The digits are drawn for any rank, but the sprite is then hidden for 0 or less, so
            // an unranked player does not see a 0.
            setRanking(rank, data->m_nRank);
            rank->setVisible(data->m_nRank > 0);
        }
        fillOpponents(data);
        // Comes last, so the window appears with its content in place.
        m_pWindow->setIsClickAndVisible(true, true);
    });
}

// Rebuilds the opponent list from nothing. It relies on ShowUI having tested m_pWindow and data,
// and does not test them again.
void UITeamServerDuelLogic::fillOpponents(TeamServerDuelData* data) {
    CustomScrollView* scroll = m_pWindow->m_pUITeamServerDuelScrollView.get();
    if (!scroll || !scroll->getContainer())
        return;
    engine::Node* container = scroll->getContainer();
    // The old entries go first, together with the figures and badges attached to them; otherwise
    // each update would add to the last.
    container->removeAllChildren();
    engine::Array* opponents = data->m_arrMembers.get();
    // Runs parallel to the opponents: the badge at index i belongs to the opponent at index i.
    engine::Array* badges = data->m_arrRewardGoods.get();
    const int count = opponents ? static_cast<int>(opponents->count()) : 0;
    // Keeps the size of the last entry made and sets the content size after the loop; all entries
    // come from the same layout.
    engine::Size entrySize;
    for (int i = 0; i < count; ++i) {
        auto* figure = dynamic_cast<OtherPlayerData*>(opponents->data()[i]);
        auto* entry = dynamic_cast<UITeamServerDuelPlayer*>(
            CCBLoader::GetMe()->GetNode(UITeamServerDuelPlayer::kLayoutPath, nullptr));
        // A skipped record leaves an empty place, because positions and pages both go by the index
        // and the full count.
        if (!figure || !entry)
            continue;
        container->addChild(entry);
        entry->setTeamServerDuelLogic(this);
        entrySize = entry->getContentSize();
        // The role id travels in the button's tag, and the press handler reads it back as the
        // player to challenge.
        if (entry->m_pTeamServerDuelPlayerBtn1)
            entry->m_pTeamServerDuelPlayerBtn1->setTag(figure->m_nRoleID);
        // Entries stand side by side by index: with a width of 200, entry 3 starts at x = 600. The
        // layout's own y is kept.
        entry->setPosition(engine::Point(static_cast<float>(i) * entrySize.width, entry->getPositionY()));
        if (OtherPlayer* player = OtherPlayer::createPlayer()) {
            player->initPlayer(figure);
            player->setDirectionForImmediately(kFacing);
            player->hiddenInformation(false);
            player->setSignVisible(false);
            // Opponents are set lower and larger than the own figure: a height of 100 gives y =
            // -65, at a scale of 1.2.
            player->setPosition(engine::Point(0, -0.65f * player->getContentSize().height));
            player->setScale(1.2f);
            if (entry->m_pTeamServerDuelPlayerBtn1Bady)
                entry->m_pTeamServerDuelPlayerBtn1Bady->addChild(player, 1, kFigureTag);
        }
        setRanking(entry->m_pTeamServerDuelRank1.get(), figure->m_nDuelValue2);
        uiset::text(entry->m_pTeamServerDuelName1.get(), figure->m_strName);
        setNumber(entry->m_pTeamServerDuelStNum1.get(), figure->m_nDuelValue1);
        // The badge list may be missing or shorter than the opponents; the entries beyond its end
        // get no badge.
        const auto* badge = badges && i < static_cast<int>(badges->count())
                                ? dynamic_cast<engine::Integer*>(badges->data()[i])
                                : nullptr;
        if (badge && badge->getValue() > 0) {
            DBManager* db = DBManager::getInstance();
            // Without a database the icon id is 0. If no texture comes back, the entry simply goes
            // without a badge.
            engine::Texture2D* texture =
                Utils::getTexture2DByIconID(db ? db->queryGoodBigIcon(badge->getValue()) : 0);
            engine::Sprite* picture = texture ? engine::Sprite::createWithTexture(texture) : nullptr;
            if (picture) {
                const engine::Point name = entry->m_pTeamServerDuelName1
                                               ? entry->m_pTeamServerDuelName1->getPosition()
                                               : engine::Point();
                // With the name at (100, 200) the badge lands at (45, 130).
                picture->setPosition(name - kBadgeOffset);
                entry->addChild(picture);
                entry->m_pBadge = picture;
            }
        }
    }
    // The content is as wide as whole pages of kPerPage entries, so a last page that is not full
    // still takes its full width.
    const int pages = pageCount(count);
    scroll->leftContent();
    scroll->setPageNum(pages);
    scroll->setContentSize(
        engine::Size(static_cast<float>(pages * kPerPage) * entrySize.width, entrySize.height));
    scroll->setHideEvent(true);
    scroll->setIsOnePage(true);
}

// Draws a number as digit sprites, starting from the lowest digit and going left, then centres the
// row. For 120 the loop draws 0, 2 and 1.
void UITeamServerDuelLogic::setRanking(engine::Sprite* sprite, int rank) {
    if (!sprite)
        return;
    // Removes the digits of the last call, which would otherwise show through the new ones.
    sprite->removeAllChildren();
    engine::Node* digits = engine::Node::create();
    float offset = 0;
    float lastHeight = 0;
    // The sign is dropped, so -7 is drawn as 7.
    int rest = rank < 0 ? -rank : rank;
    // The test comes after the body so that 0 still draws one digit.
    do {
        const int digit = rest % 10;
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(
            "effect_jy_" + std::to_string(digit) + ".png");
        // A digit without a frame is left out and leaves no gap, since the offset moves just when
        // a picture was made.
        if (engine::Sprite* picture = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr) {
            // The anchor is the lower right corner, so each digit ends where the one before it
            // starts. With digits 20 wide, 120 has right edges at 0, -20 and -40, and the offset
            // ends at -60.
            picture->setAnchorPoint(engine::Point(1, 0));
            picture->setPosition(engine::Point(offset, 0));
            digits->addChild(picture);
            offset -= picture->getContentSize().width;
            lastHeight = picture->getContentSize().height;
        }
        rest /= 10;
    } while (rest != 0);
    // The row reaches from offset to 0, so half of it moves the middle to the sprite's origin: -60
    // gives a shift of 30 and a row from -30 to 30. The height is that of the last digit drawn.
    digits->setPosition(engine::Point(-offset / 2, -lastHeight / 2));
    sprite->addChild(digits);
}

void UITeamServerDuelLogic::refreshTeamServerDuelAdd() {
    guarded("refreshTeamServerDuelAdd", [&] {
        // Before the popup is first opened there is nothing to fill, and just the window's add
        // button is updated.
        if (m_pAddPopup) {
            // The box is ticked when no confirmation is asked for.
            setCheckImages(m_pAddPopup->m_pTeamServerDuelAddCheckBtn.get(),
                           !DataManager::getInstance()->getTeamServerDuelAddCheck());
            setNumber(m_pAddPopup->m_pTeamServerDuelAddExpense.get(), m_nPrice);
        }
        if (m_pWindow && m_pWindow->m_pTeamServerDuelAddBtn)
            m_pWindow->m_pTeamServerDuelAddBtn->setEnabled(m_nPrice > 0);
    });
}

// Updates the price and the challenge count without rebuilding the opponents. The price is stored
// first because the refresh draws it.
void UITeamServerDuelLogic::refreshUITeamServerDuelAdd(int challenges, int price) {
    guarded("refreshUITeamServerDuelAdd", [&] {
        m_nPrice = price;
        refreshTeamServerDuelAdd();
        if (m_pWindow)
            setNumber(m_pWindow->m_pTeamServerDuelChallengeNum.get(), challenges);
    });
}

void UITeamServerDuelLogic::close() {
    if (!m_pWindow)
        return;
    // The window holds this controller, so if the hud lets go of the window below, this object
    // could be destroyed while its own method is still running. Both are therefore kept before
    // anything else happens.
    UITeamServerDuel* window = m_pWindow;
    // The window and this controller live on to the end of the frame.
    keepUntilFrameEnd({this, window});
    window->setIsClickAndVisible(false, true);
    // Cleared before the hud is called, so a second close returns at once.
    m_pWindow = nullptr;
    GameScene* scene = GameScene::getRunningGameScene();
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->hideUITeamServerDuel();
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelCloseBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_TeamServerDuelCloseBtn", [&] { close(); });
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelBottomBtn1(engine::Ref*,
                                                                           engine::ControlEvent) {
    guarded("onClickButtonCallBack_TeamServerDuelBottomBtn1", [&] {
        if (!m_pWindow)
            return;
        // Made on the first press and reused later, so presses do not stack up pages.
        if (!m_pProfile)
            m_pProfile = makePopup<UITeamServerDuelProfile>(m_pWindow, this);
        if (!m_pProfile)
            return;
        m_pProfile->setIsClickAndVisible(true, true);
        // Every opening starts at the top, wherever the reader left off.
        if (m_pProfile->m_pScrollTeamServerDuelProfile)
            m_pProfile->m_pScrollTeamServerDuelProfile->topContent();
    });
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelAddBtn(engine::Ref*, engine::ControlEvent) {
    guarded("onClickButtonCallBack_TeamServerDuelAddBtn", [&] {
        // False means that no confirmation is wanted: the purchase goes out at once and the popup
        // with the price is not shown.
        if (!DataManager::getInstance()->getTeamServerDuelAddCheck()) {
            Packets::CGTeamServerDuelAdd request;
            send(request);
            return;
        }
        if (!m_pWindow)
            return;
        if (!m_pAddPopup)
            m_pAddPopup = makePopup<UITeamServerDuelAdd>(m_pWindow, this);
        if (m_pAddPopup)
            m_pAddPopup->setIsClickAndVisible(true, true);
        // A popup made just now has neither price nor tick yet, since earlier refreshes ran
        // without it.
        refreshTeamServerDuelAdd();
    });
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelLeftBtn(engine::Ref*, engine::ControlEvent) {
    // The direction is the reverse of the button: rolling the content right uncovers what lies to
    // its left. The right button does the opposite.
    if (m_pWindow && m_pWindow->m_pUITeamServerDuelScrollView)
        m_pWindow->m_pUITeamServerDuelScrollView->rolling(DIR_ROLL_RIGHT);
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelRightBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pWindow && m_pWindow->m_pUITeamServerDuelScrollView)
        m_pWindow->m_pUITeamServerDuelScrollView->rolling(DIR_ROLL_LEFT);
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelPlayerBtn1(engine::Ref* sender,
                                                                           engine::ControlEvent) {
    guarded("onClickButtonCallBack_TeamServerDuelPlayerBtn1", [&] {
        auto* button = dynamic_cast<engine::Node*>(sender);
        if (!button)
            return;
        Packets::CGKuaFu challenge;
        // The tag is the role id that fillOpponents put on this entry's button.
        challenge.m_nPlayerID = button->getTag();
        send(challenge);
        // The window closes as soon as the challenge is sent, without waiting for an answer.
        close();
    });
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelAddCheckBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    guarded("onClickButtonCallBack_TeamServerDuelAddCheckBtn", [&] {
        DataManager* state = DataManager::getInstance();
        // The setting is kept in DataManager and changes at once, so it outlives this window and
        // the cancel button does not take it back.
        state->setTeamServerDuelAddCheck(!state->getTeamServerDuelAddCheck());
        refreshTeamServerDuelAdd();
    });
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelAddSureBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    guarded("onClickButtonCallBack_TeamServerDuelAddSureBtn", [&] {
        // Sends the same request as the add button does without confirmation. The challenge count
        // is not changed here; refreshUITeamServerDuelAdd writes the new one.
        Packets::CGTeamServerDuelAdd request;
        send(request);
        if (m_pAddPopup)
            m_pAddPopup->setIsClickAndVisible(false, true);
    });
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelAddCancelBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    // The popup is hidden and kept, so the next opening reuses it.
    if (m_pAddPopup)
        m_pAddPopup->setIsClickAndVisible(false, true);
}

void UITeamServerDuelLogic::onClickButtonCallBack_UITeamServerDuelProfile(engine::Ref*,
                                                                          engine::ControlEvent) {
    if (m_pProfile)
        m_pProfile->setIsClickAndVisible(false, true);
}

void UITeamServerDuelLogic::onClickButtonCallBack_TeamServerDuelBarBtn(engine::Ref*, engine::ControlEvent) {
    // The press is just logged and changes nothing in the windows.
    engine::log("onClickButtonCallBack_TeamServerDuelBarBtn");
}
