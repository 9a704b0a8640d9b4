#pragma once
// The own player's buffs on the HUD (up to four icons and the buff button)
// and in the buff window: a paged list of rows with countdowns and the
// description of the selected buff. The HUD makes the logic once; the window
// exists only while it is open and is rebuilt from the client state.
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class CustomControlButton;
class UIBuff;
class UIScrollBuff;

class UIBuffLogic : public UIBaseLogic {
public:
    // The HUD's feature-logic slot.
    static constexpr int UILOGIC_SLOT = 59;
    static constexpr int kMaxHudIcons = 4;

    // A new logic (not auto-released; the HUD registry owns it) listening to
    // the buff events.
    static UIBuffLogic* createBuffLogic();
    UIBuffLogic();
    ~UIBuffLogic() override;

    void showUI();
    void init();
    void closeUI();
    void OnReset();
    int onEvent(Events::EventInfo& info);

    // The icon shown for a buff's icon id.
    static int xiuIcon(int iconId);

    void updateUIMainBuff();
    void addAllBuff();
    void addBuff(int buffId);
    void updatebuffUI(int buffId);
    void onClickButtonCallBack_BuffBtn(engine::Ref* sender, engine::ControlEvent event);

    UIBuff* getUIBuff() const { return m_pUIBuff.get(); }
    UIScrollBuff* getTemplateRow() const { return m_pTemplateRow.get(); }
    engine::Array* getRows() const { return m_pRows.get(); }
    engine::Array* getRowButtons() const { return m_pRowButtons.get(); }
    engine::IntDictionary* getTimeLabels() const { return m_pTimeLabels.get(); }
    engine::Ref* getSelectedButton() const { return m_pSelectedButton.get(); }
    const std::string& getDescription() const { return m_strDescription; }

private:
    void showDescription(const std::string& text);
    void forgetRows();

    engine::RefPtr<UIBuff> m_pUIBuff;
    std::string m_strDescription;
    engine::RefPtr<UIScrollBuff> m_pTemplateRow;
    engine::Point m_nextRowPosition;
    engine::RefPtr<engine::Array> m_pRows;
    engine::RefPtr<engine::Array> m_pHudIcons;
    engine::RefPtr<engine::Array> m_pRowButtons;
    engine::RefPtr<engine::IntDictionary> m_pTimeLabels;
    engine::RefPtr<engine::Ref> m_pSelectedButton;
};
