#include "manager/CoverManager.h"

void CoverManager::setCoverVisible(engine::Layer* /*layer*/, bool /*flag*/) {}
