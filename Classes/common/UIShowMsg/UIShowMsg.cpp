/*
 * Turns a stored text and its streamed arguments into one finished string and routes it to the
 * HUD. The constructors clear the record and set an id or a key; each streamed value is converted
 * to text and takes the next argument slot. Show gets its string from GetShowText, which looks up
 * the format, rewrites the "$" marks and substitutes the arguments. The display kind then selects
 * a chat event, a notice or a tip label. Streaming SHOWMSG shows the text at once, so kind, colour
 * and arguments must be set before it.
 */
#include "common/UIShowMsg/UIShowMsg.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <vector>

#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "common/utils/TextFormat.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

constexpr char kFile[] = "Classes/common/UIShowMsg/UIShowMsg";
// Longest finished text, and longest streamed number.
constexpr std::size_t kTextMax = UIShowMsg::ARG_SIZE - 1;
constexpr std::size_t kNumberSize = 32;
constexpr int kChatLineEvent = 388;
constexpr int kSystemChannel = 4;

// The HUD controller of the running game scene; null on any other scene or
// before the HUD is built.
UIMainLogic* gameSceneHud() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene)
        return nullptr;
    // The tag alone does not prove the type, so the cast also turns away a child of another class;
    // a missing child casts to null as well.
    auto* game = dynamic_cast<GameScene*>(scene->getChildByTag(GAME_SCENE_TAG));
    if (!game)
        return nullptr;
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    return hud ? hud->getUIMainLogic() : nullptr;
}

// The indices are positional across both arrays: integers fill 0 to 3 of nParam1, strings fill 4
// and 5 of pParam.
void raiseChatLine(int channel, int roleId, const std::string& text) {
    Events::EVENTPARAM param;
    param.nParam1[0] = 0; // VIP level
    param.nParam1[1] = channel;
    param.nParam1[2] = roleId;
    param.nParam1[3] = -1; // head id
    param.pParam[4] = engine::String::create("");
    param.pParam[5] = engine::String::create(text);
    Events::EventInterface::ExecuteCallbackEvent(kChatLineEvent, &param);
}

} // namespace

UIShowMsg::UIShowMsg() {
    Clear();
}

UIShowMsg::UIShowMsg(int id) {
    Clear();
    m_nMsgID = id;
}

UIShowMsg::UIShowMsg(const char* key) {
    Clear();
    if (key)
        setKey(key, std::strlen(key));
}

UIShowMsg::UIShowMsg(const std::string& key) {
    Clear();
    setKey(key.c_str(), key.size());
}

// A key that is too long is refused, not cut: 63 bytes fit beside the terminator, 64 do not. The
// record then keeps the empty key that Clear left, and GetFormat answers with an empty text.
void UIShowMsg::setKey(const char* key, std::size_t length) {
    if (length >= sizeof m_szKey) {
        MyAssert(kFile, __LINE__, "UIShowMsg", "nLen < sizeof(m_szKey)", "");
        return;
    }
    std::memcpy(m_szKey, key, length);
    m_szKey[length] = '\0';
}

UIShowMsg& UIShowMsg::Clear() {
    m_nMsgID = -1;
    m_szKey[0] = '\0';
    m_uArg = 0;
    // Resetting the count is not enough, because GetShowText falls back to slot 0 without looking
    // at the count.
    for (char* slot : m_szArg)
        slot[0] = '\0';
    m_nShowType = -1;
    return *this;
}

// Copies the text into the next free slot. A refused argument uses no slot, so the ones after it
// move up a placeholder: if the first of two is refused, the second fills the first "%s".
UIShowMsg& UIShowMsg::addArg(const char* text, std::size_t length) {
    // With 19 slots filled, 19 + 1 >= 20 refuses the next argument, so the last slot stays empty.
    if (m_uArg + 1 >= ARG_COUNT) {
        MyAssert(kFile, __LINE__, "operator<<", "m_uArg + 1 < ARG_COUNT", "");
        return *this;
    }
    if (length >= sizeof m_szArg[0]) {
        MyAssert(kFile, __LINE__, "operator<<", "nLen < sizeof(m_szArg[0])", "%d >= %d",
                 static_cast<int>(length), static_cast<int>(sizeof m_szArg[0]));
        return *this;
    }
    std::memcpy(m_szArg[m_uArg], text, length);
    m_szArg[m_uArg][length] = '\0';
    ++m_uArg;
    return *this;
}

// Formats into a small local buffer and passes the result on as text. vsnprintf terminates even a
// cut result, so strlen is valid; 1e30 through "%f" keeps its 31 whole digits and drops the point
// and decimals.
UIShowMsg& UIShowMsg::addNumber(const char* format, ...) {
    char text[kNumberSize];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args); // cut at 31 bytes
    va_end(args);
    return addArg(text, std::strlen(text));
}

UIShowMsg& UIShowMsg::operator<<(const char* text) {
    // A null text still takes a slot as an empty argument, so that later arguments keep their
    // placeholders.
    return text ? addArg(text, std::strlen(text)) : addArg("", 0);
}

UIShowMsg& UIShowMsg::operator<<(const std::string& text) {
    return addArg(text.c_str(), text.size());
}

UIShowMsg& UIShowMsg::operator<<(int value) {
    return addNumber("%d", value);
}

UIShowMsg& UIShowMsg::operator<<(unsigned int value) {
    return addNumber("%u", value);
}

UIShowMsg& UIShowMsg::operator<<(float value) {
    return addNumber("%f", static_cast<double>(value));
}

UIShowMsg& UIShowMsg::operator<<(double value) {
    return addNumber("%lf", value);
}

UIShowMsg& UIShowMsg::operator<<(UISHOWMSG command) {
    if (command == SHOWMSG)
        Show();
    else
        MyAssert(kFile, __LINE__, "operator<<", "FALSE", "");
    return *this;
}

std::string UIShowMsg::GetFormat(int id, const char* key) {
    // Without an open configuration database there is no text to format.
    DBManager* texts = DBManager::getInstance();
    if (!texts)
        return std::string();
    // An id takes precedence over a key, and -1 stands for no id. When the text of an id comes
    // back empty, the key is not tried.
    if (id != -1)
        return texts->queryShowMsg(id);
    if (key && key[0] != '\0')
        return texts->queryShowMsg(std::string(key));
    return std::string();
}

std::string UIShowMsg::Format(const std::string& format) const {
    // With no arguments the text skips formatText, so "50%%" stays as it is here but becomes "50%"
    // once an argument is present.
    if (m_uArg == 0)
        return format;
    // The stored text is data, never a printf format: only "%s" takes an
    // argument; "%%" gives "%", everything else stays as written.
    // Room for every argument, so that none is left out for lack of space;
    // the finished text is cut afterwards.
    std::vector<FormatArg> args;
    // An upper bound, as the placeholders are counted too: "%s: %s" with "Ann" and "12" gives 6 +
    // 3 + 2 = 11, while "Ann: 12" needs 7.
    std::size_t room = format.size();
    for (uint32_t i = 0; i < m_uArg; ++i) {
        args.emplace_back(m_szArg[i]);
        room += args.back().text.size();
    }
    std::string text = formatText(format, args, room);
    if (text.size() > kTextMax)
        text.resize(kTextMax);
    return text;
}

std::string UIShowMsg::GetShowText() const {
    std::string text = GetFormat(m_nMsgID, m_szKey);
    // Must come before Format, which fills only "%s" and would leave a "$1" standing in the text.
    TransitionFormat(text);
    text = Format(text);
    // Lets a record without id or key show plain text: streaming "Hi" into an empty record gives
    // an empty format, and slot 0 supplies "Hi".
    if (text.empty())
        text = m_szArg[0];
    return text;
}

UIShowMsg& UIShowMsg::operator>>(std::string& text) {
    text = GetShowText();
    return *this;
}

// Answers true on every path, so the result does not tell whether anything was shown.
bool UIShowMsg::Show() {
    const std::string text = GetShowText();
    if (text.empty())
        return true;
    // The text is dropped here, not kept for later.
    if (DataManager::getInstance()->getAnalogyAnimation())
        return true;
    UIMainLogic* hud = gameSceneHud();
    if (!hud)
        return true;
    switch (m_nShowType) {
    case 1:
        raiseChatLine(0, -2, text);
        break;
    // Kind 3 shows nothing; without its own case it would fall to the default tip label.
    case 3:
        break;
    case 4:
    case 6:
        // Kinds 4 and 6 show the text twice, as a chat line and as a notice; kind 10 gives the
        // notice alone.
        raiseChatLine(kSystemChannel, -1, text);
        hud->setSystemNotification(text);
        break;
    case 7:
        hud->setTipLabel7(text);
        break;
    case 8:
        hud->setTipLabel8(text);
        break;
    case 10:
        hud->setSystemNotification(text);
        break;
    case 11: {
        const engine::Colour3B green(0, 221, 36);
        // All three channels must match exactly; every other colour is replaced by the one for id
        // 2.
        const bool isGreen = m_colorText.r == green.r && m_colorText.g == green.g && m_colorText.b == green.b;
        hud->setSpecialNotification(text, isGreen ? m_colorText : Utils::getColorForID(2));
        break;
    }
    case 13:
        hud->setSystemNotification2(text);
        break;
    default: // 2, 5, 9, 12 and every kind outside 1 to 13
        hud->setTipLabel5(text, m_colorText);
        break;
    }
    return true;
}

// Swaps two bytes for two, so the length and the remaining positions hold: "$1 has $2" becomes "%s
// has %s". Only one digit belongs to a mark, so "$12" becomes "%s2".
void TransitionFormat(std::string& text) {
    std::string::size_type i = text.find('$');
    while (i != std::string::npos) {
        if (i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
            text[i] = '%';
            text[i + 1] = 's';
        }
        // At the end of the text i + 2 may lie past the last byte; find then returns npos and the
        // loop ends.
        i = text.find('$', i + 2);
    }
}
