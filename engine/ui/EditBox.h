#pragma once
// A single-line text entry: a control button with a bridge to the keyboard.
//
// Its children are the nine-slice background, the text label, the
// placeholder label (shown while the text is empty) and the button's own
// title label. A tap (touch up inside while enabled) in the numeric or
// phone-number mode calls openCustomNumEditBox and opens no keyboard; in any
// other mode it opens the keyboard and editing begins. Typed text goes to an
// editing buffer, held to the maximum length in characters; the return key
// commits it: the text is set, then the delegate hears text changed,
// editing ended and return, in this order. Closing the keyboard without a
// return ends editing and leaves the text as it was.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/IMEDelegate.h"
#include "engine/ui/ControlButton.h"

namespace engine {

class EditBox;
class Scale9Sprite;

enum EditBoxInputMode {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr = 1,
    kEditBoxInputModeNumeric = 2,
    kEditBoxInputModePhoneNumber = 3,
    kEditBoxInputModeUrl = 4,
    kEditBoxInputModeDecimal = 5,
    kEditBoxInputModeSingleLine = 6,
};

enum EditBoxInputFlag {
    // Shown masked, one '*' per character.
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive = 1,
    kEditBoxInputFlagInitialCapsWord = 2,
    kEditBoxInputFlagInitialCapsSentence = 3,
    kEditBoxInputFlagInitialCapsAllCharacters = 4,
};

enum KeyboardReturnType {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone = 1,
    kKeyboardReturnTypeSend = 2,
    kKeyboardReturnTypeSearch = 3,
    kKeyboardReturnTypeGo = 4,
};

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) { (void)editBox; }
    virtual void editBoxEditingDidEnd(EditBox* editBox) { (void)editBox; }
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) { (void)editBox, (void)text; }
    virtual void editBoxReturn(EditBox* editBox) { (void)editBox; }
};

class EditBox : public ControlButton, public IMEDelegate {
public:
    EditBox();
    ~EditBox() override;

    static EditBox* create(const Size& size, Scale9Sprite* normalBackground);

    // A box of no size on an empty nine-slice.
    bool init() override;
    // The button over the background, no zoom, the size as preferred size, at
    // position (0, 0); the labels are made on the first call.
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalBackground);

    // The label shows it, or the placeholder label when it is empty.
    virtual void setText(const std::string& text);
    const std::string& getText() const { return m_text; }
    // Font of the text and the placeholder.
    virtual void setFont(const std::string& fontName, float fontSize);
    virtual void setFontName(const std::string& fontName);
    virtual void setFontSize(float fontSize);
    const std::string& getFontName() const { return m_fontName; }
    float getFontSize() const { return m_fontSize; }
    virtual void setFontColor(const Colour3B& colour);
    const Colour3B& getFontColor() const { return m_fontColour; }
    virtual void setPlaceHolder(const std::string& text);
    const std::string& getPlaceHolder() const { return m_placeHolder; }
    virtual void setPlaceholderFont(const std::string& fontName, float fontSize);
    virtual void setPlaceholderFontColor(const Colour3B& colour);
    const Colour3B& getPlaceholderFontColor() const { return m_placeholderColour; }
    // Characters; 0 or less: no limit.
    virtual void setMaxLength(int maxLength) { m_maxLength = maxLength; }
    int getMaxLength() const { return m_maxLength; }
    virtual void setInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    virtual void setInputFlag(EditBoxInputFlag flag);
    EditBoxInputFlag getInputFlag() const { return m_inputFlag; }
    virtual void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    // Left, centre or right within the box, for the text and the placeholder.
    virtual void setTextAlignment(TextHAlignment alignment);
    TextHAlignment getTextAlignment() const { return m_alignment; }
    // Not retained.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }
    EditBoxDelegate* getDelegate() const { return m_delegate; }

    LabelTTF* getTextLabel() const { return m_label.get(); }
    LabelTTF* getPlaceholderLabel() const { return m_placeholderLabel.get(); }
    bool isEditing() const { return m_editing; }
    // What has been typed since editing began.
    const std::string& getEditingText() const { return m_editingText; }

    // Called instead of opening the keyboard in the numeric and phone-number modes; does nothing here.
    virtual void openCustomNumEditBox() {}

    // The labels follow the box's size.
    void setContentSize(const Size& size) override;
    // Leaving the stage ends editing.
    void onExit() override;

    // --- the keyboard ---
    void didAttachWithIME() override;
    void didDetachWithIME() override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;

protected:
    // The tap: keyboard or the custom hook, by input mode.
    void touchUpInsideAction(Ref* sender, ControlEvent event);
    void commitEditing();
    void placeLabels();
    void refreshText();
    // The text as shown: masked for password entry.
    std::string displayedText() const;

    RefPtr<LabelTTF> m_label; // children, also held here
    RefPtr<LabelTTF> m_placeholderLabel;
    std::string m_text;
    std::string m_placeHolder;
    std::string m_fontName;
    float m_fontSize = 20;
    Colour3B m_fontColour = Colour3B::WHITE;
    Colour3B m_placeholderColour = Colour3B::GRAY;
    int m_maxLength = 0;
    EditBoxInputMode m_inputMode = kEditBoxInputModeSingleLine;
    EditBoxInputFlag m_inputFlag = kEditBoxInputFlagInitialCapsAllCharacters;
    KeyboardReturnType m_returnType = kKeyboardReturnTypeDefault;
    TextHAlignment m_alignment = kTextAlignmentLeft;
    EditBoxDelegate* m_delegate = nullptr;
    bool m_editing = false;
    std::string m_editingText;
};

} // namespace engine
