#pragma once
// One row of the server list (and the last-server row): the server's name,
// status, flag and the player's role there. Its button's click goes to the
// click target; rows inside the table switch the button off and let the
// table take the touches.
#include <string>

#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UILoginServerBar : public UILayoutWindow<UILoginServerBar>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UILoginServerBar)
    static constexpr int kStatusCount = 5;
    // Pictures 5128 + 1 to 5128 + 4 stand for the role's head.
    static constexpr int kHeadPictureBase = 5128;
    static constexpr float kPlayerOffset = 50;

    ~UILoginServerBar() override;
    static const UILayoutMembers<UILoginServerBar>& layoutMembers();
    static const UILayoutButtons<UILoginServerBar>& layoutButtons();

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onClickButtonCallBack_LoginServerBarBtn(engine::Ref* sender, engine::ControlEvent event);

    void setClickCallbackFunc(engine::Ref* target, engine::SelControlHandler handler);
    // The button disabled and not highlighted.
    void cancelButtonClickEvent();
    void setHighlight(bool highlighted);
    void setSelectEffect(bool shown);
    bool isSelectEffect() const;
    // A null name changes nothing; types 2 and 3 add the recommended suffix.
    void setServerName(const char* name, int serverType);
    void setServerStatus(int status);
    void setServerType(int type);
    void setSelfPlayerNum(int count);
    void setPlayerName(const std::string& name);
    void setPlayerHeadImg(int picture);

    int getServerID() const { return m_nServerID; }
    void setServerID(int id) { m_nServerID = id; }
    engine::ControlButton* getButton() const { return m_pBtn.get(); }
    engine::LabelTTF* getNameLabel() const { return m_pName.get(); }
    engine::Sprite* getFlag() const { return m_pFlag.get(); }
    engine::LabelTTF* getStatusLabel(int status) const;
    engine::LabelTTF* getPlayerNameLabel() const { return m_pPlayerName.get(); }
    engine::Sprite* getHeadPicture() const { return m_pHead.get(); }

private:
    engine::RefPtr<engine::ControlButton> m_pBtn;
    engine::RefPtr<engine::Scale9Sprite> m_pSelectImg;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pPlayerNumFlag;
    engine::RefPtr<engine::LabelTTF> m_pPlayerNum;
    engine::RefPtr<engine::LabelTTF> m_pStatus0;
    engine::RefPtr<engine::LabelTTF> m_pStatus1;
    engine::RefPtr<engine::LabelTTF> m_pStatus2;
    engine::RefPtr<engine::LabelTTF> m_pStatus3;
    engine::RefPtr<engine::LabelTTF> m_pStatus4;
    engine::RefPtr<engine::Sprite> m_pFlag;
    engine::RefPtr<engine::Sprite> m_pHead;
    engine::RefPtr<engine::LabelTTF> m_pPlayerName;
    engine::Ref* m_pClickTarget = nullptr;
    engine::SelControlHandler m_pClickHandler = nullptr;
    int m_nServerID = -1;
};
UI_LAYOUT_LOADER(UILoginServerBar, engine::LayerLoader)
