#pragma once
// The texture cache: one texture per picture file, keyed by the file's full
// path, with synchronous and asynchronous loads.
//
// Asynchronous loads decode on one worker thread; their callbacks run on the
// GL thread through the posted-function queue, once per request and in the
// order of the requests, also when the picture was cached already or could
// not be loaded (the callback then gets null). A request made with the front
// flag is decoded and answered before the requests still waiting without it
// (front requests keep their own order among themselves). A request keeps its
// target alive until its callback has run.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

class TextureCache {
public:
    static TextureCache* getInstance();

    // The key that always answers a built-in 2 x 2 white texture.
    static constexpr const char* kWhiteImageKey = "error_2x2_white_image_key";

    // The cached texture of the file, loading it on first use through the file
    // utilities (packs included). Null, with an error line, when the file is
    // missing or is not a picture this engine decodes. The cache holds the
    // texture; callers that keep it retain it.
    Texture2D* addImage(const std::string& path);

    using AsyncCallback = std::function<void(Texture2D*)>;
    // The texture gets `format`; without it, the default format at the time of the request.
    void addImageAsync(const std::string& path, Ref* target, AsyncCallback callback);
    void addImageAsync(const std::string& path, Ref* target, AsyncCallback callback, PixelFormat format);
    void addImageAsync(const std::string& path, Ref* target, AsyncCallback callback, PixelFormat format,
                       bool front);
    // A member function of the target taking the texture (as Texture2D* or Ref*).
    template <class T, class A> void addImageAsync(const std::string& path, T* target, void (T::*fn)(A*)) {
        addImageAsync(path, target, bindCallback(target, fn));
    }
    template <class T, class A>
    void addImageAsync(const std::string& path, T* target, void (T::*fn)(A*), PixelFormat format) {
        addImageAsync(path, target, bindCallback(target, fn), format);
    }

    // By key or by the full path of a file name; null when not cached.
    Texture2D* textureForKey(const std::string& key) const;
    // Both ignore textures and keys the cache does not hold.
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    // Drops the textures that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    std::size_t textureCount() const { return m_textures.size(); }
    // The bytes of pixels the cached textures hold in memory (a texture that
    // handed its pixels to the rasteriser holds none).
    std::size_t pixelBytes() const;
    // Sorted, for tests and diagnostics.
    std::vector<std::string> allKeys() const;

    // For tests, on the GL thread: waits for the worker to decode everything
    // requested so far and runs the callbacks now, in request order.
    void completeAsyncLoads();
    std::size_t pendingAsyncLoads() const { return m_requests.size(); }

    // Back to the start state: textures dropped, pending requests dropped
    // without their callbacks (their targets released), worker stopped.
    void reset();

private:
    struct Request;

    TextureCache();
    ~TextureCache() = delete;

    template <class T, class A> static AsyncCallback bindCallback(T* target, void (T::*fn)(A*)) {
        return [target, fn](Texture2D* texture) { (target->*fn)(texture); };
    }

    Texture2D* whiteTexture();
    Texture2D* findTexture(const std::string& key) const;
    // Keys the texture and keeps it; answers it.
    Texture2D* insertTexture(const std::string& key, RefPtr<Texture2D> texture);
    void startWorker();
    void stopWorker();
    void workerLoop();
    void schedulePending();
    void deliverReady();

    std::unordered_map<std::string, RefPtr<Texture2D>> m_textures;
    RefPtr<Texture2D> m_white;

    // GL thread only: the requests in order.
    std::deque<std::shared_ptr<Request>> m_requests;

    // Shared with the worker.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_idle;
    std::deque<std::shared_ptr<Request>> m_jobs;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_worker;
};

} // namespace engine
