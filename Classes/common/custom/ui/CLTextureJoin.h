#pragma once
// A placeholder for joining the textures of sprite sheets; it joins nothing.
#include <string>

class CLTextureJoin {
public:
    bool init() { return true; }
    void addSpriteFramesWithPlistFile(const std::string& path) { (void)path; }
};
