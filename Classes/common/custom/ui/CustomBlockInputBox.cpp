/*
 * Supplies the fixed defaults for a button-based input box and leaves its construction to the base
 * template. The creators differ only in the values they fill in.
 */
#include "common/custom/ui/CustomBlockInputBox.h"

#include "engine/ui/TextFieldTTF.h"

CustomBlockInputBox* CustomBlockInputBox::create() {
    // Four arguments select the form without an alignment, so the default box is left-aligned.
    return createInputBox("", engine::Size(80, 20), "Arial", 18);
}

CustomBlockInputBox* CustomBlockInputBox::createInputBox(const std::string& placeholder,
                                                         const engine::Size& size,
                                                         engine::TextHAlignment alignment,
                                                         const std::string& fontName, float fontSize) {
    return make<CustomBlockInputBox>(placeholder, size, alignment, fontName, fontSize);
}

CustomBlockInputBox* CustomBlockInputBox::createInputBox(const std::string& placeholder,
                                                         const engine::Size& size,
                                                         const std::string& fontName, float fontSize) {
    return make<CustomBlockInputBox>(placeholder, size, engine::kTextAlignmentLeft, fontName, fontSize);
}

// Writes straight into the text field and keeps no copy here, so a value passed while there is no
// field is dropped.
void CustomBlockInputBox::setInputBoxValue(const std::string& value) {
    if (m_textField)
        m_textField->setString(value);
}
