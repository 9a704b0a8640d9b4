// The property face of page 0: the own player's values with their bars, the
// divine power as digit sprites, a second figure, and the buttons to the
// ranking and achievement windows.
#include <cstdio>
#include <functional>
#include <string>

#include "Packets/CGShenTong.h"
#include "common/Packet/SocketIOStream.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute01.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributePages.h"
#include "manager/ui/uimain/attribute/UIScrollPlayerAttributeLeft.h"

using namespace charwin;

namespace {

// The %d takes one digit from 0 to 9, so the value 7 asks the frame cache for ui_shentong_7.png.
constexpr const char* kDigitFrame = "ui_shentong_%d.png";
// Matches the eight sprites that bindShenTongDigits collects; setShenTong cuts its text to this
// length so an index into the digits always has a slot.
constexpr int kDigitSlots = 8;
// The x that the digit row is laid out around, not its right edge: setShenTong starts half a step
// per digit to the left of it.
constexpr float kDigitRight = 290;
constexpr float kDigitStep = 18;
constexpr int kEmptyText = 66;
constexpr int kLevelText = 2965;
constexpr int kAchievementOpen = 329;
constexpr int kFacingDown = 4;

using Label = engine::RefPtr<engine::LabelTTF> UIPlayerAttribute01::*;
using Text = std::function<std::string(const NetPlayerData&, const PlayerBaseAttribute&)>;

std::string number(int value) {
    return std::to_string(value);
}

std::string pair(int value, int maximum) {
    return std::to_string(value) + "/" + std::to_string(maximum);
}

// Stands in for names that may be missing, such as a player without a spouse, so the label shows
// database text 66 and not a blank.
std::string orEmptyText(const std::string& text) {
    return text.empty() ? Language::GetText(kEmptyText) : text;
}

// The face's labels in the order they are filled, each with its text.
struct LabelRow {
    // A pointer to member, not a label: the table names no page, so it stays valid when the window
    // is rebuilt, and the refresh applies it to the current page.
    Label label;
    // Receives both records at each call; a row uses the one it needs and keeps nothing between
    // refreshes.
    Text text;
};
// Built on the first call and shared by later ones. A new label needs only a row here, as
// refreshPlayerProperty walks the whole table.
const std::vector<LabelRow>& labelTable() {
    using P = UIPlayerAttribute01;
    using R = const NetPlayerData&;
    using A = const PlayerBaseAttribute&;
    // The lambdas capture nothing and look up database texts when they run, so no player value or
    // text is frozen into the static table.
    static const std::vector<LabelRow> rows = {
        {&P::m_pUIAttributeMiddle_jbxx_shengming, [](R, A a) { return pair(a.m_nHp, a.m_nMaxHp); }},
        {&P::m_pUIAttributeMiddle_jbxx_lingli, [](R, A a) { return pair(a.m_nMp, a.m_nMaxMp); }},
        {&P::m_pUIAttributeMiddle_jbxx_tili, [](R, A a) { return pair(a.m_nPp, a.m_nMaxPp); }},
        {&P::m_pUIAttributeMiddle_jbxx_xingming, [](R r, A) { return r.m_strPlayerName; }},
        {&P::m_pUIAttributeMiddle_jbxx_dengji,
         [](R, A a) { return number(a.m_nLevel) + Language::GetText(kLevelText); }},
        {&P::m_pUIAttributeMiddle_jbxx_jingjie, [](R r, A) { return orEmptyText(r.m_strRealmName); }},
        {&P::m_pUIAttributeMiddle_jbxx_menpai, [](R r, A) { return Utils::getFactionName(r.m_nJob); }},
        {&P::m_pUIAttributeMiddle_jbxx_banghui, [](R r, A) { return orEmptyText(r.m_strFactionName); }},
        {&P::m_ppeiou, [](R r, A) { return orEmptyText(r.m_strSpouseName); }},
        {&P::m_pUIAttributeMiddle_jbxx_gongji, [](R, A a) { return number(a.m_nAttack); }},
        {&P::m_pUIAttributeMiddle_jbxx_baoji, [](R, A a) { return number(a.m_nCrit); }},
        {&P::m_pUIAttributeMiddle_jbxx_gongjisudu, [](R, A a) { return number(a.m_nAttackSpeed); }},
        {&P::m_pUIAttributeMiddle_jbxx_fangyu, [](R, A a) { return number(a.m_nDefence); }},
        {&P::m_pUIAttributeMiddle_jbxx_shanbi, [](R, A a) { return number(a.m_nDodge); }},
        {&P::m_pUIAttributeMiddle_jbxx_yidongsudu, [](R, A a) { return number(a.m_nMoveSpeed); }},
    };
    return rows;
}

// The bars of life, mana and stamina; a maximum of 0 shows an empty bar.
struct BarRow {
    // The three members are applied separately: bar to the page, value and maximum to the
    // attributes, so one loop serves all three bars.
    engine::RefPtr<engine::Sprite> UIPlayerAttribute01::*bar;
    int32_t PlayerBaseAttribute::*value;
    int32_t PlayerBaseAttribute::*maximum;
};
const BarRow kBars[] = {
    {&UIPlayerAttribute01::m_pUIPA01Strip01, &PlayerBaseAttribute::m_nHp, &PlayerBaseAttribute::m_nMaxHp},
    {&UIPlayerAttribute01::m_pUIPA01Strip02, &PlayerBaseAttribute::m_nMp, &PlayerBaseAttribute::m_nMaxMp},
    {&UIPlayerAttribute01::m_pUIPA01Strip03, &PlayerBaseAttribute::m_nPp, &PlayerBaseAttribute::m_nMaxPp},
};

// The casts come before the division, since 50 / 200 in integers would be 0 where the bar needs
// 0.25. A maximum of 0 or less gives 0 and avoids dividing by zero.
float ratio(int value, int maximum) {
    return maximum > 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

} // namespace

// Clearing first keeps a second binding from appending to the old list or leaving pointers to an
// earlier page. The pointers are borrowed from the page, so this has to run again whenever the
// page is replaced. Without a page the list stays empty and setShenTong draws nothing.
void UIPlayerAttributeLogic::bindShenTongDigits() {
    m_vecShenTongDigits.clear();
    UIPlayerAttribute01* page = m_pUIPlayerAttribute01.get();
    if (!page)
        return;
    // The order matters: slot i shows digit i counted from the left. A null sprite is stored too,
    // which keeps the later slots at their right index.
    for (engine::Sprite* digit :
         {page->m_pUIAttributeMiddle_stz_z0.get(), page->m_pUIAttributeMiddle_stz_z1.get(),
          page->m_pUIAttributeMiddle_stz_z2.get(), page->m_pUIAttributeMiddle_stz_z3.get(),
          page->m_pUIAttributeMiddle_stz_z4.get(), page->m_pUIAttributeMiddle_stz_z5.get(),
          page->m_pUIAttributeMiddle_stz_z6.get(), page->m_pUIAttributeMiddle_stz_z7.get()})
        m_vecShenTongDigits.push_back(digit);
}

// Sends the own player's ID and returns at once; the value is not drawn here but by setShenTong.
void UIPlayerAttributeLogic::sendShenTong() {
    Player* own = FightManager::getInstance()->getCurrentPlayer();
    if (!own)
        return;
    Packets::CGShenTong packet;
    packet.m_nRoleID = own->getID();
    SocketOutputStream::SendPacket(&packet);
}

// Zero and negative values become an empty text, which hides all the digits, so no minus sign can
// reach the frame name.
void UIPlayerAttributeLogic::setShenTong(int value) {
    // The leading digits, eight at most; the start follows every digit of the
    // value, so a longer one starts as far left as its full length would.
    std::string digits = value > 0 ? std::to_string(value) : std::string();
    // For 1234 the row starts at 290 - 18 * 0.5 * 4 = 254 and the digits stand at 254, 272, 290
    // and 308. This must be worked out before the text is cut: a ten digit value starts at 200.
    float x = kDigitRight - kDigitStep * 0.5f * static_cast<float>(digits.size());
    if (digits.size() > kDigitSlots)
        digits.resize(kDigitSlots);
    const int count = static_cast<int>(digits.size());
    // x moves on in the loop header, so a null sprite skipped by continue still uses up its place
    // and the digits after it do not shift.
    for (std::size_t i = 0; i < m_vecShenTongDigits.size(); ++i, x += kDigitStep) {
        engine::Sprite* sprite = m_vecShenTongDigits[i];
        if (!sprite)
            continue;
        // Slots past the last digit may still show part of an earlier, longer value and have to be
        // hidden.
        if (static_cast<int>(i) >= count) {
            sprite->setVisible(false);
            continue;
        }
        char name[32];
        std::snprintf(name, sizeof name, kDigitFrame, digits[i] - '0');
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            sprite->setDisplayFrame(frame);
        sprite->setVisible(true);
        sprite->setPositionX(x);
    }
}

// Draws from the client's current state and can be repeated freely. The page and both records are
// needed; if one is missing it leaves before creating the figure, and a later call can still do
// so.
void UIPlayerAttributeLogic::refreshPlayerProperty() {
    UIPlayerAttribute01* page = m_pUIPlayerAttribute01.get();
    DataManager* state = DataManager::getInstance();
    NetPlayerData* record = state->m_pNetPlayerData.get();
    PlayerBaseAttribute* attributes = state->getPlayerBaseAttribute();
    if (!page || !record || !attributes)
        return;
    // 1. The second figure, made once per window.
    engine::Node* stage = page->m_pUIAttributeMiddle_renwu2.get();
    if (!m_pPropertyFigure && stage) {
        m_pPropertyFigure = MyPlayer::createPlayer();
        if (m_pPropertyFigure) {
            stage->addChild(m_pPropertyFigure, 1, kFigureTag);
            stage->setScale(1.0f);
            const engine::Size size = m_pPropertyFigure->getContentSize();
            // The offset depends on the figure's unscaled size: 50 by 100 gives x = 2 and y = 30 -
            // 100 = -70.
            m_pPropertyFigure->setPosition(engine::Point(size.width * 0.04f, 30 - size.height));
            Utils::setNodeScale(m_pPropertyFigure, 1.6f);
        }
    }
    // 2. The own player's look.
    if (m_pPropertyFigure) {
        // Repeated at each refresh, outside the creation block, so a changed look reaches a figure
        // that already exists.
        m_pPropertyFigure->initPlayer(record, attributes);
        m_pPropertyFigure->setDirection(kFacingDown);
        m_pPropertyFigure->setStand();
        m_pPropertyFigure->hiddenInformation(false);
        m_pPropertyFigure->setSignVisible(false);
    }
    // 3. The divine power.
    setShenTong(attributes->m_nShenTong);
    // 4. The bars and labels.
    for (const BarRow& row : kBars)
        if (engine::Sprite* bar = (page->*row.bar).get())
            bar->setScaleX(ratio(attributes->*row.value, attributes->*row.maximum));
    // The realm name among these comes from the player record, where refreshUIRealm writes it, so
    // this label follows the last refresh of the realm page.
    for (const LabelRow& row : labelTable())
        setText((page->*row.label).get(), row.text(*record, *attributes));
}

// The property face shares its page with the equipment layer, so the handler swaps the layers,
// fills the face with current values and then marks its button as selected.
void UIPlayerAttributeLogic::onClickButtonCallBack_PlayerAttributeRightBtn2(engine::Ref*,
                                                                            engine::ControlEvent) {
    showView(VIEW_EQUIP);
    if (UIPlayerAttribute01* page = m_pUIPlayerAttribute01.get()) {
        setShown(page->m_pPlayerAttributePopup.get(), false);
        setShown(page->m_pPlayerAttributeContentLayer.get(), true);
        setShown(page->m_pPlayerAttributeEquipLayer.get(), false);
    }
    refreshPlayerProperty();
    setLeftSelectedButton(m_pLeftContainer ? m_pLeftContainer->m_pPlayerAttributeRightBtn2.get() : nullptr);
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttributeMiddle_phb(engine::Ref*, engine::ControlEvent) {
    hideOrShowAttribute(false);
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        if (UIMainLogic* logic = hud->getUIMainLogic())
            logic->showRanking();
}

void UIPlayerAttributeLogic::onClickButtonCallBack_UIAttribute_lianti_3(engine::Ref*, engine::ControlEvent) {
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    Events::EventInterface::ExecuteCallbackEvent(kAchievementOpen, &param);
    hideOrShowAttribute(false);
}
