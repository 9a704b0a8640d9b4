// The creators of the layout classes declared in CustomMenu.h.
#include "common/custom/ui/CustomMenu.h"

UI_LAYOUT_CREATE(CustomMenu)
