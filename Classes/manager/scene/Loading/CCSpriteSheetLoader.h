#pragma once
// Turns one finished background load of a sheet's picture into the sheet's
// frames and reports it to its loading scene. The loader does not hold the
// loading scene: a loading destroyed first clears the owner, so a late
// completion only adds its frames.
#include <string>

#include "engine/base/Ref.h"

class BaseLoading;

class CCSpriteSheetLoader : public engine::Ref {
public:
    // Auto-released; null on failure.
    static CCSpriteSheetLoader* create(const std::string& sheetName, BaseLoading* owner);
    bool init(const std::string& sheetName, BaseLoading* owner);

    void spriteSheetLoaderCallback(engine::Ref* texture);
    // The same; not used.
    void otherSpriteSheetLoaderCallback(engine::Ref* texture) { spriteSheetLoaderCallback(texture); }

    const std::string& getSheetName() const { return sheetName; }
    BaseLoading* getOwner() const { return owner; }
    void clearOwner() { owner = nullptr; }

private:
    CCSpriteSheetLoader() = default;
    std::string sheetName;
    BaseLoading* owner = nullptr;
};
