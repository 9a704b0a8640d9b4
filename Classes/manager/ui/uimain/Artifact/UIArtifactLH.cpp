/*
 * Binds the feed sub-page to its layout, prepares its number box and passes button presses and the
 * entered text to UIArtifactLogic. The box is set up once the layout is loaded, since its node
 * must be bound by then.
 */
#include "manager/ui/uimain/Artifact/UIArtifactLH.h"

#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"

UI_LAYOUT_CREATE(UIArtifactLH)

using W = UIArtifactLH;

const UILayoutMembers<UIArtifactLH>& UIArtifactLH::layoutMembers() {
#define ROW(Name) uiMember<&W::m_p##Name>(#Name),
    static const UILayoutMembers<W> rows = {UIARTIFACTLH_MEMBERS(ROW, ROW, ROW, ROW, ROW)};
#undef ROW
    return rows;
}

const UILayoutButtons<UIArtifactLH>& UIArtifactLH::layoutButtons() {
#define ROW(Name, Selector) UI_BUTTON_SELECTOR(W, Name, Selector),
    static const UILayoutButtons<W> rows = {UIARTIFACTLH_SELECTORS(ROW)};
#undef ROW
    return rows;
}

#define FORWARD(Name, Selector) UI_FORWARD_BUTTON(UIArtifactLH, Name)
UIARTIFACTLH_SELECTORS(FORWARD)
#undef FORWARD

void UIArtifactLH::setUIArtifactLogic(UIArtifactLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

void UIArtifactLH::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // A layout without the box leaves the page usable, but with no typed count.
    if (!m_pUIArtifactLHTextboxBtn)
        return;
    m_pUIArtifactLHTextboxBtn->setDelegate(this);
    m_pUIArtifactLHTextboxBtn->initNumber(kMaxDigits, "0", false);
    m_pUIArtifactLHTextboxBtn->setText("");
}

void UIArtifactLH::editBoxEditingDidBegin(engine::EditBox* /*editBox*/) {}

void UIArtifactLH::editBoxEditingDidEnd(engine::EditBox* /*editBox*/) {}

void UIArtifactLH::editBoxTextChanged(engine::EditBox* /*editBox*/, const std::string& /*text*/) {}

// Of the four edit events this one alone is acted on, so the logic sees the text on return and not
// at each keystroke. The text is passed unparsed and may be empty.
void UIArtifactLH::editBoxReturn(engine::EditBox* editBox) {
    if (m_pLogic && editBox)
        m_pLogic->editBoxReturn(editBox->getText());
}
