#pragma once
// A sprite that fetches its picture in the background: empty at first, it
// starts the load after its delay and shows the picture once it arrived. The
// picture is recorded in the asset manager's group 8 and disposed of with the
// sprite.
#include <string>

#include "engine/graphics/Sprite.h"

class CCAsyncSprite : public engine::Sprite {
public:
    // Auto-released; null when init fails.
    static CCAsyncSprite* create(const std::string& name);
    static CCAsyncSprite* create(const std::string& name, float delay);

    ~CCAsyncSprite() override;
    using engine::Sprite::init;
    bool init(const std::string& name);
    bool init(const std::string& name, float delay);

    void startLoading(float dt);
    void asynsLoadingCallBack(engine::Ref* texture);
    const std::string& getName() const { return m_strName; }

private:
    std::string m_strName;
};
