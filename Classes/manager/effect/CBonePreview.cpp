#include "manager/effect/CBonePreview.h"

namespace {
CBonePreview* s_preview = nullptr;
}

CBonePreview* CBonePreview::getInstance() {
    if (!s_preview)
        s_preview = new CBonePreview();
    return s_preview;
}

void CBonePreview::release() {
    delete s_preview;
    s_preview = nullptr;
}
