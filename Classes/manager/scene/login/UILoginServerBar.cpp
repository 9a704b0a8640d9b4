#include "manager/scene/login/UILoginServerBar.h"

#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"

UI_LAYOUT_CREATE(UILoginServerBar)

namespace {
// Text of the recommended servers' suffix.
constexpr int kRecommendedText = 2654;
constexpr float kHeadScale = 0.6f;
} // namespace

UILoginServerBar::~UILoginServerBar() {
    engine::log("UILoginServerBar::~UILoginServerBar() EXIT!");
}

const UILayoutMembers<UILoginServerBar>& UILoginServerBar::layoutMembers() {
    static const UILayoutMembers<UILoginServerBar> rows = {
        uiMember<&UILoginServerBar::m_pBtn>("LoginServerBarBtn"),
        uiMember<&UILoginServerBar::m_pSelectImg>("LoginServerBarSelectImg"),
        uiMember<&UILoginServerBar::m_pName>("LoginServerBarName"),
        uiMember<&UILoginServerBar::m_pPlayerNumFlag>("LoginServerBarPlayerNumFlag"),
        uiMember<&UILoginServerBar::m_pPlayerNum>("LoginServerBarPlayerNum"),
        uiMember<&UILoginServerBar::m_pStatus0>("LoginServerBarStatus0"),
        uiMember<&UILoginServerBar::m_pStatus1>("LoginServerBarStatus1"),
        uiMember<&UILoginServerBar::m_pStatus2>("LoginServerBarStatus2"),
        uiMember<&UILoginServerBar::m_pStatus3>("LoginServerBarStatus3"),
        uiMember<&UILoginServerBar::m_pStatus4>("LoginServerBarStatus4"),
        uiMember<&UILoginServerBar::m_pFlag>("LoginServerBarFlag"),
    };
    return rows;
}

const UILayoutButtons<UILoginServerBar>& UILoginServerBar::layoutButtons() {
    static const UILayoutButtons<UILoginServerBar> rows = {UI_BUTTON(UILoginServerBar, LoginServerBarBtn)};
    return rows;
}

void UILoginServerBar::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    setSelectEffect(false);
}

void UILoginServerBar::onClickButtonCallBack_LoginServerBarBtn(engine::Ref* sender,
                                                               engine::ControlEvent event) {
    if (m_pClickTarget && m_pClickHandler)
        (m_pClickTarget->*m_pClickHandler)(sender, event);
}

void UILoginServerBar::setClickCallbackFunc(engine::Ref* target, engine::SelControlHandler handler) {
    m_pClickTarget = target;
    m_pClickHandler = handler;
}

void UILoginServerBar::cancelButtonClickEvent() {
    if (!m_pBtn)
        return;
    m_pBtn->setEnabled(false);
    m_pBtn->setHighlighted(false);
}

void UILoginServerBar::setHighlight(bool highlighted) {
    if (m_pBtn)
        m_pBtn->setHighlighted(highlighted);
}

void UILoginServerBar::setSelectEffect(bool shown) {
    if (m_pSelectImg)
        m_pSelectImg->setVisible(shown);
}

bool UILoginServerBar::isSelectEffect() const {
    return m_pSelectImg && m_pSelectImg->isVisible();
}

void UILoginServerBar::setServerName(const char* name, int serverType) {
    if (!name) {
        engine::checkLine("Classes/manager/scene/login/UILoginServerBar", "setServerName", __LINE__);
        return;
    }
    if (!m_pName)
        return;
    std::string text = name;
    if (serverType == 2 || serverType == 3)
        text += "(" + Language::GetText(kRecommendedText) + ")";
    m_pName->setString(text);
}

engine::LabelTTF* UILoginServerBar::getStatusLabel(int status) const {
    switch (status) {
    case 0:
        return m_pStatus0.get();
    case 1:
        return m_pStatus1.get();
    case 2:
        return m_pStatus2.get();
    case 3:
        return m_pStatus3.get();
    case 4:
        return m_pStatus4.get();
    default:
        return nullptr;
    }
}

void UILoginServerBar::setServerStatus(int status) {
    for (int i = 0; i < kStatusCount; ++i)
        if (engine::LabelTTF* label = getStatusLabel(i))
            label->setVisible(i == status);
}

void UILoginServerBar::setServerType(int type) {
    if (m_pFlag)
        m_pFlag->setVisible(type == 1 || type == 3);
}

void UILoginServerBar::setSelfPlayerNum(int count) {
    if (m_pPlayerNum && count > 0)
        m_pPlayerNum->setString(std::to_string(count));
    // The row shows the role's name and head instead of the count.
    if (m_pPlayerNumFlag)
        m_pPlayerNumFlag->setVisible(false);
    if (m_pPlayerNum)
        m_pPlayerNum->setVisible(false);
}

void UILoginServerBar::setPlayerName(const std::string& name) {
    if (!m_pPlayerName) {
        engine::LabelTTF* label = m_pPlayerNum ? engine::LabelTTF::create("", m_pPlayerNum->getFontName(),
                                                                          m_pPlayerNum->getFontSize())
                                               : engine::LabelTTF::create();
        if (!label)
            return;
        if (m_pPlayerNum) {
            label->setColor(m_pPlayerNum->getColor());
            label->setPosition(m_pPlayerNum->getPosition() + engine::Point(kPlayerOffset, 0));
        }
        addChild(label);
        m_pPlayerName = label;
    }
    m_pPlayerName->setString(name);
}

void UILoginServerBar::setPlayerHeadImg(int picture) {
    if (!m_pHead) {
        engine::Sprite* head = engine::Sprite::create();
        if (!head)
            return;
        if (m_pPlayerNum)
            head->setPosition(m_pPlayerNum->getPosition() - engine::Point(kPlayerOffset, 0));
        addChild(head);
        m_pHead = head;
    }
    // The remainder keeps the picture number's sign, so negative numbers show none.
    const int remainder = picture % 5;
    m_pHead->setVisible(remainder > 0);
    if (remainder > 0) {
        Utils::setTexture2DByIconID(m_pHead.get(), kHeadPictureBase + remainder);
        m_pHead->setScale(kHeadScale);
    }
}
