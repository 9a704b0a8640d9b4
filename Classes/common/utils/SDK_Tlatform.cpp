#include "common/utils/SDK_Tlatform.h"

SDK_Tlatform* SDK_Tlatform::getTlatform() {
    // Never destroyed: the crash hook may read it while the process goes down.
    static SDK_Tlatform* s_pTlatform = new SDK_Tlatform;
    return s_pTlatform;
}
