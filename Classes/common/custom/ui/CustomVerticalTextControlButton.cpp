/*
 * Leaves the vertical titles to Utils, called once the button's layout has loaded.
 */
#include "common/custom/ui/CustomVerticalTextControlButton.h"

#include "common/utils/Utils.h"

UI_LAYOUT_CREATE(CustomVerticalTextControlButton)

void CustomVerticalTextControlButton::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    Utils::setButtonLabelChangeVertical(this);
}
