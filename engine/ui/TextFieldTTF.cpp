/*
 * Keeps the typed text apart from what the label draws, so that the placeholder can stand in the
 * label without counting as input. Typing and deleting both end in setString, which updates the
 * text, its character count and the label together. Before either changes the text the delegate is
 * asked, and an answer of true drops the change.
 */
#include "engine/ui/TextFieldTTF.h"

#include "engine/base/RefPtr.h"
#include "engine/ui/Utf8Text.h"

namespace engine {

namespace {
// The result may refer to the argument itself, so it must not outlive it.
const std::string& fontOrDefault(const std::string& fontName) {
    static const std::string kDefault = "Helvetica";
    return fontName.empty() ? kDefault : fontName;
}
} // namespace

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                     TextHAlignment alignment, const std::string& fontName,
                                                     float fontSize) {
    return makeLabel<TextFieldTTF>([&](TextFieldTTF* field) {
        return field->initWithPlaceHolder(placeholder, dimensions, alignment, fontName, fontSize);
    });
}

TextFieldTTF* TextFieldTTF::textFieldWithPlaceHolder(const std::string& placeholder,
                                                     const std::string& fontName, float fontSize) {
    return makeLabel<TextFieldTTF>(
        [&](TextFieldTTF* field) { return field->initWithPlaceHolder(placeholder, fontName, fontSize); });
}

bool TextFieldTTF::init() {
    return initWithPlaceHolder(std::string(), std::string(), 12);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                       TextHAlignment alignment, const std::string& fontName,
                                       float fontSize) {
    m_placeHolder = placeholder;
    m_inputText.clear();
    m_charCount = 0;
    return LabelTTF::initWithString(std::string(), fontOrDefault(fontName), fontSize, dimensions, alignment);
}

bool TextFieldTTF::initWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                       float fontSize) {
    m_placeHolder = placeholder;
    m_inputText.clear();
    m_charCount = 0;
    return LabelTTF::initWithString(std::string(), fontOrDefault(fontName), fontSize);
}

void TextFieldTTF::setString(const std::string& text) {
    m_inputText = text;
    m_charCount = utf8Length(text);
    // Calls the base version, since the placeholder must not land in m_inputText.
    LabelTTF::setString(text.empty() ? m_placeHolder : text);
}

void TextFieldTTF::setPlaceHolder(const std::string& text) {
    m_placeHolder = text;
    // Once something is typed, the new placeholder is only stored and appears when the text is
    // next emptied.
    if (m_inputText.empty())
        LabelTTF::setString(text);
}

bool TextFieldTTF::canAttachWithIME() {
    // The delegate's true means refuse, hence the negation; without a delegate attaching is
    // allowed.
    return !(m_delegate && m_delegate->onTextFieldAttachWithIME(this));
}

bool TextFieldTTF::canDetachWithIME() {
    return !(m_delegate && m_delegate->onTextFieldDetachWithIME(this));
}

void TextFieldTTF::insertText(const char* text, int length) {
    if (!text || length <= 0)
        return;
    RefPtr<TextFieldTTF> keep(this); // a delegate may remove the field
    std::string typed(text, static_cast<std::size_t>(length));
    // Only the part before the first newline is entered: "ab\ncd" appends "ab", then ends the
    // entry, and "cd" is dropped.
    const std::size_t newline = typed.find('\n');
    if (newline != std::string::npos)
        typed.resize(newline);
    if (!typed.empty()) {
        if (m_delegate &&
            m_delegate->onTextFieldInsertText(this, typed.c_str(), static_cast<int>(typed.size())))
            return;
        setString(m_inputText + typed);
    }
    if (newline == std::string::npos)
        return;
    // A delegate that answers true here keeps the field attached.
    if (m_delegate && m_delegate->onTextFieldInsertText(this, "\n", 1))
        return;
    detachWithIME();
}

void TextFieldTTF::deleteBackward() {
    if (m_inputText.empty())
        return;
    // At least 1, as the text is not empty; a two-byte "é" is removed whole.
    const std::size_t bytes = utf8LastCharacterBytes(m_inputText);
    // A copy, so the pointer given to the delegate does not depend on m_inputText.
    const std::string deleted = m_inputText.substr(m_inputText.size() - bytes);
    if (m_delegate && m_delegate->onTextFieldDeleteBackward(this, deleted.c_str(), static_cast<int>(bytes)))
        return;
    setString(m_inputText.substr(0, m_inputText.size() - bytes));
}

} // namespace engine
