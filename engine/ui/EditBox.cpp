#include "engine/ui/EditBox.h"

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {
// Space between the box's edge and left- or right-aligned text.
constexpr float kTextPadding = 5;
} // namespace

EditBox::EditBox() = default;

EditBox::~EditBox() = default;

EditBox* EditBox::create(const Size& size, Scale9Sprite* normalBackground) {
    return createRefWith<EditBox>(
        [&](EditBox* box) { return box->initWithSizeAndBackgroundSprite(size, normalBackground); });
}

bool EditBox::init() {
    return initWithSizeAndBackgroundSprite(Size(), Scale9Sprite::create());
}

bool EditBox::initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground) {
    if (!ControlButton::initWithBackgroundSprite(normalBackground))
        return false;
    if (!m_label) {
        m_label.reset(LabelTTF::create("", m_fontName, m_fontSize));
        m_placeholderLabel.reset(LabelTTF::create("", m_fontName, m_fontSize));
        if (!m_label || !m_placeholderLabel)
            return false;
        m_label->setColor(m_fontColour);
        m_placeholderLabel->setColor(m_placeholderColour);
        addChild(m_label.get(), 1);
        addChild(m_placeholderLabel.get(), 1);
    }
    setZoomOnTouchDown(false);
    setPreferredSize(size);
    setPosition(Point(0, 0));
    addTargetWithActionForControlEvents(this, controlSelector(&EditBox::touchUpInsideAction),
                                        kControlEventTouchUpInside);
    placeLabels();
    refreshText();
    return true;
}

// --- text and looks ---

void EditBox::setText(const std::string& text) {
    m_text = text;
    refreshText();
}

void EditBox::setFont(const std::string& fontName, float fontSize) {
    m_fontName = fontName;
    m_fontSize = fontSize;
    for (LabelTTF* label : {m_label.get(), m_placeholderLabel.get()}) {
        if (label) {
            label->setFontName(fontName);
            label->setFontSize(fontSize);
        }
    }
    placeLabels();
}

void EditBox::setFontName(const std::string& fontName) {
    setFont(fontName, m_fontSize);
}

void EditBox::setFontSize(float fontSize) {
    setFont(m_fontName, fontSize);
}

void EditBox::setFontColor(const Colour3B& colour) {
    m_fontColour = colour;
    if (m_label)
        m_label->setColor(colour);
}

void EditBox::setPlaceHolder(const std::string& text) {
    m_placeHolder = text;
    refreshText();
}

void EditBox::setPlaceholderFont(const std::string& fontName, float fontSize) {
    if (!m_placeholderLabel)
        return;
    m_placeholderLabel->setFontName(fontName);
    m_placeholderLabel->setFontSize(fontSize);
    placeLabels();
}

void EditBox::setPlaceholderFontColor(const Colour3B& colour) {
    m_placeholderColour = colour;
    if (m_placeholderLabel)
        m_placeholderLabel->setColor(colour);
}

void EditBox::setInputFlag(EditBoxInputFlag flag) {
    m_inputFlag = flag;
    refreshText();
}

void EditBox::setTextAlignment(TextHAlignment alignment) {
    m_alignment = alignment;
    placeLabels();
}

void EditBox::setContentSize(const Size& size) {
    ControlButton::setContentSize(size);
    placeLabels();
}

void EditBox::placeLabels() {
    const Size& size = getContentSize();
    float anchorX = 0, x = kTextPadding;
    if (m_alignment == kTextAlignmentCenter) {
        anchorX = 0.5f;
        x = size.width / 2;
    } else if (m_alignment == kTextAlignmentRight) {
        anchorX = 1;
        x = size.width - kTextPadding;
    }
    for (LabelTTF* label : {m_label.get(), m_placeholderLabel.get()}) {
        if (!label)
            continue;
        label->setAnchorPoint(Point(anchorX, 0.5f));
        label->setPosition(Point(x, size.height / 2));
    }
}

std::string EditBox::displayedText() const {
    if (m_inputFlag != kEditBoxInputFlagPassword)
        return m_text;
    return std::string(utf8Length(m_text), '*');
}

void EditBox::refreshText() {
    if (!m_label || !m_placeholderLabel)
        return;
    const bool empty = m_text.empty();
    m_label->setString(displayedText());
    m_label->setVisible(!empty);
    m_placeholderLabel->setString(m_placeHolder);
    m_placeholderLabel->setVisible(empty);
}

// --- editing ---

void EditBox::touchUpInsideAction(Ref* sender, ControlEvent event) {
    (void)sender, (void)event;
    if (!isEnabled())
        return;
    if (m_inputMode == kEditBoxInputModeNumeric || m_inputMode == kEditBoxInputModePhoneNumber) {
        openCustomNumEditBox();
        return;
    }
    attachWithIME();
}

void EditBox::didAttachWithIME() {
    m_editing = true;
    m_editingText = m_text;
    if (m_delegate)
        m_delegate->editBoxEditingDidBegin(this);
}

void EditBox::didDetachWithIME() {
    // A detach while still editing is the keyboard closing without a return.
    if (!m_editing)
        return;
    m_editing = false;
    m_editingText.clear();
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
}

void EditBox::insertText(const char* text, int length) {
    if (!m_editing || !text || length <= 0)
        return;
    std::string typed(text, static_cast<std::size_t>(length));
    const std::size_t newline = typed.find('\n');
    const bool returned = newline != std::string::npos;
    if (returned)
        typed.resize(newline);
    if (m_maxLength > 0) {
        const std::size_t have = utf8Length(m_editingText);
        const std::size_t room = have < static_cast<std::size_t>(m_maxLength) ? m_maxLength - have : 0;
        typed = utf8Prefix(typed, room);
    }
    m_editingText += typed;
    if (returned)
        commitEditing();
}

void EditBox::deleteBackward() {
    if (!m_editing || m_editingText.empty())
        return;
    m_editingText.resize(m_editingText.size() - utf8LastCharacterBytes(m_editingText));
}

void EditBox::commitEditing() {
    RefPtr<EditBox> keep(this); // a delegate may close the window holding the box
    std::string text = m_editingText;
    if (m_maxLength > 0)
        text = utf8Prefix(text, static_cast<std::size_t>(m_maxLength));
    m_editing = false;
    m_editingText.clear();
    setText(text);
    detachWithIME();
    if (m_delegate)
        m_delegate->editBoxTextChanged(this, m_text);
    if (m_delegate)
        m_delegate->editBoxEditingDidEnd(this);
    if (m_delegate)
        m_delegate->editBoxReturn(this);
}

void EditBox::onExit() {
    if (isAttachedWithIME())
        detachWithIME();
    ControlButton::onExit();
}

} // namespace engine
