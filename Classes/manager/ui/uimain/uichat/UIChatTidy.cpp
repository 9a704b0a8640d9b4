#include "manager/ui/uimain/uichat/UIChatTidy.h"

#include "common/custom/ui/CustomLabelTTFLink.h"

CustomLabelTTFLink* UIChatTidy::processChatInfo(ChatInfo* /*info*/, const std::string& text,
                                                const std::string& fontName, int fontSize,
                                                const engine::Size& dimensions) {
    return CustomLabelTTFLink::create(text, fontName, static_cast<float>(fontSize), dimensions,
                                      engine::kTextAlignmentLeft, engine::kVerticalTextAlignmentTop);
}
