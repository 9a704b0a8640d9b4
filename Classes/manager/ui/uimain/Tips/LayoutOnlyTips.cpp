// The creators of the layout classes declared in LayoutOnlyTips.h.
#include "manager/ui/uimain/Tips/LayoutOnlyTips.h"

UI_LAYOUT_CREATE(DivorceTips)
UI_LAYOUT_CREATE(MarryTips)
UI_LAYOUT_CREATE(SendFlowerTips)
