#pragma once
// A text label that takes typed text from the input method.
//
// While its text is empty it shows the placeholder. Attaching opens the
// keyboard; inserted text is appended (a "\n" ends the entry and detaches);
// deleting backward removes the last character. A delegate hears each of
// these first and may refuse it.
#include <string>

#include "engine/base/Colour.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/IMEDelegate.h"

namespace engine {

class TextFieldTTF;

// Each answer true refuses what is about to happen.
class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) {
        (void)sender;
        return false;
    }
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) {
        (void)sender;
        return false;
    }
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, int length) {
        (void)sender, (void)text, (void)length;
        return false;
    }
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deleted, int length) {
        (void)sender, (void)deleted, (void)length;
        return false;
    }
};

class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    // An empty font name is the default font.
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, const std::string& fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                                  float fontSize);

    bool init() override;
    virtual bool initWithPlaceHolder(const std::string& placeholder, const Size& dimensions,
                                     TextHAlignment alignment, const std::string& fontName, float fontSize);
    virtual bool initWithPlaceHolder(const std::string& placeholder, const std::string& fontName,
                                     float fontSize);

    // The typed text; the label shows the placeholder while it is empty.
    void setString(const std::string& text) override;
    const std::string& getString() const override { return m_inputText; }
    // Characters of the typed text.
    std::size_t getCharCount() const { return m_charCount; }

    virtual void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    void setColorSpaceHolder(const Colour3B& colour) { m_colourSpaceHolder = colour; }
    const Colour3B& getColorSpaceHolder() const { return m_colourSpaceHolder; }
    bool isShowingPlaceHolder() const { return m_inputText.empty(); }

    // Not retained.
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; }
    TextFieldDelegate* getDelegate() const { return m_delegate; }

    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;

protected:
    std::string m_inputText;
    std::string m_placeHolder;
    Colour3B m_colourSpaceHolder = Colour3B(127, 127, 127);
    std::size_t m_charCount = 0;
    TextFieldDelegate* m_delegate = nullptr;
};

} // namespace engine
