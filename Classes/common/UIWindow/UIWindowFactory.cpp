/*
 * Loads a layout for an owner and gives back its root, or null when that root is no UIWindow.
 */
#include "common/UIWindow/UIWindowFactory.h"

#include "engine/scene/Node.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIWindow.h"

UIWindow* UIWindowFactory::LoaderWindow(const std::string& path, engine::Ref* owner) {
    return dynamic_cast<UIWindow*>(CCBLoader::GetMe()->GetNode(path, owner));
}
