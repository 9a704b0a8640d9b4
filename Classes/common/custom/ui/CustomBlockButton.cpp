// The creators of the layout classes declared in CustomBlockButton.h.
#include "common/custom/ui/CustomBlockButton.h"

UI_LAYOUT_CREATE(CustomBlockButton)
