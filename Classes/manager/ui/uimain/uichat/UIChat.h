#pragma once
// The chat window: seven channel tabs on the left, one line view per channel
// and the input row (text box, insert and send buttons). A selected tab
// shows as a disabled button; tab 7 stands for no channel and is never
// pressable. The window makes its logic when its layout has loaded and
// holds it.
#include <array>

#include "common/custom/ui/CustomEditBox.h"
#include "common/custom/ui/CustomScrollView.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/Control.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"
#include "manager/ui/uimain/uichat/UIChatChannels.h"
#include "manager/ui/uimain/uichat/UIChatLogic.h"

class UIChat : public UILayoutWindow<UIChat, UIChatLogic>, public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Chat/UIChat.ccbi";
    static constexpr int kPlaceholderText = 100130;

    UI_LAYOUT_CREATOR(UIChat)
    // The text box outlives the held logic, its delegate: it forgets it.
    ~UIChat() override;
    static const UILayoutMembers<UIChat>& layoutMembers();
    static const UILayoutButtons<UIChat>& layoutButtons();
    // Tabs 1 and 7 disabled, the text box set up, then the logic.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Makes the logic once.
    void initUIChatLogic();
    UIChatLogic* getUIChatLogic() const { return m_pLogic; }
    // Each time the HUD shows the window: the common tab first after a
    // close, then the shown channel redrawn in full.
    void refreshUIChat();
    // Tabs 1 to 6 enabled, then the given tab (1 to 7) disabled.
    void setBtnEnable(int tab);
    // The insert button, the send button and the text box together.
    void openInput();
    void closeInput();

    UI_BUTTON_HANDLER(UIChatLeftButton01)
    UI_BUTTON_HANDLER(UIChatLeftButton02)
    UI_BUTTON_HANDLER(UIChatLeftButton03)
    UI_BUTTON_HANDLER(UIChatLeftButton04)
    UI_BUTTON_HANDLER(UIChatLeftButton05)
    UI_BUTTON_HANDLER(UIChatLeftButton06)
    UI_BUTTON_HANDLER(UIChatLeftButton07)
    UI_BUTTON_HANDLER(UIChatCloseButton)
    UI_BUTTON_HANDLER(UIChatInsertButton)
    UI_BUTTON_HANDLER(UIChatSendButton)

    engine::Control* getTab(int tab) const {
        return tab >= 1 && tab <= 7 ? m_arrTabs[tab - 1].get() : nullptr;
    }
    engine::Control* getCloseButton() const { return m_pCloseButton.get(); }
    engine::Control* getInsertButton() const { return m_pInsertButton.get(); }
    engine::Control* getSendButton() const { return m_pSendButton.get(); }
    CustomScrollView* getView(std::size_t index) const {
        return index < m_arrViews.size() ? m_arrViews[index].get() : nullptr;
    }
    CustomEditBox* getTextBox() const { return m_pTextBox.get(); }

private:
    // A tab's press: logged, selected, its channel chosen, the input row set.
    void pressTab(int tab, const char* name);
    void setInputEnabled(bool enabled);

    engine::RefPtr<engine::Control> m_pCloseButton;
    std::array<engine::RefPtr<engine::Control>, chatchannels::kTabCount> m_arrTabs;
    engine::RefPtr<engine::Control> m_pInsertButton;
    engine::RefPtr<engine::Control> m_pSendButton;
    std::array<engine::RefPtr<CustomScrollView>, chatchannels::kViewCount> m_arrViews;
    engine::RefPtr<CustomEditBox> m_pTextBox;
};
UI_LAYOUT_LOADER(UIChat, engine::LayerLoader)
