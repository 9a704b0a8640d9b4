#include "common/custom/ui/CustomVerticalTextControlButton.h"

#include "common/utils/Utils.h"

void CustomVerticalTextControlButton::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    Utils::setButtonLabelChangeVertical(this);
}
