#pragma once
// The six line buttons both line popups carry, and the selection they share:
// the map-transport record takes the line, the chosen button shows pressed.
#include <array>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"

constexpr int kMapLines = 6;
using MapLineButtons = std::array<engine::RefPtr<CCSpriteButton>, kMapLines>;

// Selects line (1 to 6 highlights its button; any other line only goes to the
// record); answers the button now selected, or null.
CCSpriteButton* selectMapLine(const MapLineButtons& buttons, int line);
