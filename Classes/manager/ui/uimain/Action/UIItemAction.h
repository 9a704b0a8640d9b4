#pragma once
// Item slots built from layout files. UIItemAction is a passive slot (back
// picture, icon, count text, a quality frame and a bound mark made on first
// use); UIItemActionClick adds a button over it that calls a chosen target
// back with a user object, and its own frame and marks placed on the button.
#include <string>

#include "common/custom/ui/CustomControlButton.h"
#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/LayoutBindings.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

namespace engine {
class Texture2D;
}

class UIItemAction : public UILayoutWindow<UIItemAction>, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(UIItemAction)
    ~UIItemAction() override;

    static const UILayoutMembers<UIItemAction>& layoutMembers();
    static const UILayoutButtons<UIItemAction>& layoutButtons();

    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;
    // A fresh slot shows an empty count.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void setItemBackImage(engine::Texture2D* pTexture);
    void setItemBackImageVisible(bool visible);
    // The same id again changes nothing; 0 keeps the picture on screen.
    void setItemIconID(int iconID);
    void setItemIconByItemID(int itemID);
    void setItemIconVisible(bool visible);
    engine::Sprite* getIcon() const { return m_pIcon.get(); }
    void setItemNum(int count);
    void setItemNumString(const std::string& text);
    void setItemNumColor(const engine::Colour3B& colour);
    void setItemNumVisible(bool visible);
    void setEffectEquipColor(int equipColor);
    void setEffectEquipColorWithGoodID(int itemID);
    void setItemEquipColorVisible(bool visible);
    void setBangdingVisible(bool visible);
    // Before any quality, the colour of a slot without one.
    engine::Colour3B getFontColor() const;

    engine::Sprite* getBackImage() const { return m_pBackImage.get(); }
    engine::LabelTTF* getNumLabel() const { return m_pNumLabel.get(); }
    int getIconID() const { return m_nIconID; }
    EffectEquipColor* getEquipColorFrame() const { return m_pEquipColor; }
    engine::Sprite* getBangding() const { return m_pBangding; }

    int m_nItemNum = 0;

protected:
    // A sprite of the frame on the widget (z, position, anchor), or null when
    // the frame is not in the cache; the next call tries again.
    engine::Sprite* makeMark(const char* frameName, int zOrder, const engine::Point& position,
                             const engine::Point& anchor);
    engine::Point centre() const;

private:
    engine::RefPtr<engine::Sprite> m_pBackImage;
    engine::RefPtr<engine::Sprite> m_pIcon;
    engine::RefPtr<engine::LabelTTF> m_pNumLabel;
    int m_nIconID = 0;
    EffectEquipColor* m_pEquipColor = nullptr; // a child
    engine::Sprite* m_pBangding = nullptr;     // a child
};

UI_LAYOUT_LOADER(UIItemAction, engine::LayerLoader)

class UIItemActionClick : public UIItemAction {
public:
    UI_LAYOUT_CREATOR(UIItemActionClick)
    // A member function of the click target taking the user object.
    using SelCallFuncO = void (engine::Ref::*)(engine::Ref*);
    ~UIItemActionClick() override;

    static const UILayoutMembers<UIItemActionClick>& clickMembers();

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) override;
    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                          const std::string& selectorName) override;
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;

    void initView(int itemID, int count, engine::Ref* target, SelCallFuncO callback, engine::Ref* userObject,
                  int kind);
    void clear();
    // True shows the slot and enables its button, false hides and disables.
    void setIsHide(bool shown);
    void setEquipColor(int equipColor);
    void setEquipBinds(bool bound);
    void setEquipNoUse(bool usable);

    void onClickButtonCallBack_UIClickBtn01(engine::Ref* sender, engine::ControlEvent event);

    CustomControlButton* getButton() const { return m_pButton.get(); }
    EffectEquipColor* getClickEquipColor() const { return m_pClickEquipColor; }
    engine::Sprite* getClickBangding() const { return m_pClickBangding; }
    engine::Sprite* getNoUseMark() const { return m_pNoUse; }

    engine::RefPtr<engine::Ref> m_pUserObject;
    bool m_bIsUse = false;

private:
    // The place of the frame and marks on the button.
    engine::Sprite* makeButtonMark(const char* frameName);

    engine::RefPtr<CustomControlButton> m_pButton;
    EffectEquipColor* m_pClickEquipColor = nullptr; // a child
    engine::Sprite* m_pClickBangding = nullptr;     // a child
    engine::Sprite* m_pNoUse = nullptr;             // a child
    engine::Ref* m_pTarget = nullptr;               // not retained
    SelCallFuncO m_pCallback = nullptr;
    bool m_bBinds = false;
    bool m_bNoUse = false;
};

UI_LAYOUT_LOADER(UIItemActionClick, engine::LayerLoader)
