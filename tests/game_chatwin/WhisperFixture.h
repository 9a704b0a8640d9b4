#pragma once
// The whisper window over the chat window: opened from the private tab, its
// contacts read back in column order, lines filed as the server sends them.
#include <string>
#include <vector>

#include "ChatWindowFixture.h"
#include "manager/ui/uimain/uichat/UIChatWhisper.h"
#include "manager/ui/uimain/uichat/UIChatWhisperDialogue.h"
#include "manager/ui/uimain/uichat/UIChatWhisperLogic.h"
#include "support/ImageFixtures.h"

namespace chatwin {

class WhisperTest : public ChatWindowTest {
protected:
    void SetUp() override {
        ChatWindowTest::SetUp();
        temp.write("package/20130603/Resources/gap_transparent1x1.png",
                   testsupport::asText(testsupport::makePng(1, 1)));
        temp.write("package/standin/ui/panel.png", testsupport::asText(testsupport::makePng(64, 64)));
    }

    // The chat window shown and its private tab pressed. Each step is
    // followed by a pass of the event system, as frames pass between taps.
    UIChatWhisper* openWhisper() {
        UIChat* window = open();
        if (window)
            press(window->getTab(2));
        tick();
        return whisper();
    }
    UIChatWhisper* whisper() const {
        return logic() ? dynamic_cast<UIChatWhisper*>(logic()->getUIChatWhisper()) : nullptr;
    }
    UIChatWhisperLogic* whisperLogic() const {
        return whisper() ? whisper()->getUIChatWhisperLogic() : nullptr;
    }

    // The look-up answer for a player (event 436).
    static void found(int id, const std::string& name, int level = 30, int school = 1) {
        Events::EVENTPARAM param;
        param.nParam1[1] = id;
        param.pParam[2] = engine::String::create(name);
        param.nParam1[3] = level;
        param.nParam1[4] = school;
        Events::EventInterface::ExecuteCallbackEvent(436, &param);
        tick();
    }
    // A private line from one player to another, through the receive path.
    static void whispered(int from, int to, const std::string& text) {
        receive(kPrivateLine, privateLine(from, 1, 30, 1, from == kOwnId ? "Me" : "P" + std::to_string(from),
                                          text, chattest::brand(false, false, false), to,
                                          to == kOwnId ? "Me" : "P" + std::to_string(to), 0));
    }

    UIChatWhisperLeftBtn* contact(std::size_t i) const {
        return static_cast<UIChatWhisperLeftBtn*>(whisperLogic()->getLeftButtons()->objectAtIndex(i));
    }
    // Partner ids, oldest contact first.
    std::vector<int> contacts() const {
        std::vector<int> ids;
        for (std::size_t i = 0; i < whisperLogic()->getLeftButtons()->count(); ++i)
            ids.push_back(contact(i)->getPlayerID());
        return ids;
    }
    // The partner whose contact shows as selected (0 for none); every other
    // contact must show as not selected.
    int selected() const {
        int id = 0;
        for (std::size_t i = 0; i < whisperLogic()->getLeftButtons()->count(); ++i) {
            UIChatWhisperLeftBtn* button = contact(i);
            EXPECT_EQ(button->getCloseButton()->isVisible(), !button->getMainButton()->isEnabled());
            if (button->getCloseButton()->isVisible()) {
                EXPECT_EQ(id, 0) << "two contacts selected";
                id = button->getPlayerID();
            }
        }
        return id;
    }
    // The dialogue's bubbles, newest first.
    std::vector<UIBaseLayer*> bubbles() const {
        std::vector<UIBaseLayer*> list;
        engine::Node* container = whisper()->getDialogueView()->getContainer();
        if (container->getChildren())
            for (engine::Ref* child : container->getChildren()->data())
                list.push_back(dynamic_cast<UIBaseLayer*>(child));
        return list;
    }
    static ChatInfo* lineOf(UIBaseLayer* bubble) {
        if (auto* other = dynamic_cast<UIChatWhisperDialogue01*>(bubble))
            return other->getChatInfo();
        if (auto* own = dynamic_cast<UIChatWhisperDialogue02*>(bubble))
            return own->getChatInfo();
        return nullptr;
    }
    std::vector<std::string> dialogue() const {
        std::vector<std::string> texts;
        for (UIBaseLayer* bubble : bubbles())
            texts.push_back(lineOf(bubble) ? lineOf(bubble)->getChatInfoText() : "?");
        return texts;
    }
    static engine::IntDictionary* conversations() {
        return DataManager::getInstance()->m_pChatData->getPrivateChatInfo();
    }
};

} // namespace chatwin
