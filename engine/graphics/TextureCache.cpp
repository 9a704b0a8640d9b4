/*
 * Loads pictures into textures held under their full path, either at once or through one worker
 * thread. An asynchronous request enters m_requests, which fixes the order of callbacks, and,
 * unless its texture is at hand, m_jobs, from which the worker decodes. The worker only fills in
 * the request and posts deliverReady, which makes the texture and runs the callback. The mutex
 * guards m_jobs and the results the worker writes, while m_requests and m_textures have no lock
 * and must stay on the GL thread.
 */
#include "engine/graphics/TextureCache.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/PostQueue.h"
#include "engine/graphics/GraphicsReset.h"
#include "engine/graphics/Image.h"
#include "engine/io/FileFault.h"
#include "engine/io/FileUtils.h"

namespace engine {

struct TextureCache::Request {
    std::string key;
    // Held until the callback has run, and let go on the GL thread, never by the worker.
    RefPtr<Ref> target;
    AsyncCallback callback;
    PixelFormat format = PixelFormat::RGBA8888;
    bool front = false;
    // Written by the worker under the cache's mutex.
    bool done = false;
    bool ok = false;
    // Found in the cache when asked for: nothing was decoded for it.
    bool cached = false;
    Image image;
    std::string error;
};

namespace {

// Reads and decodes one picture; shared by the synchronous and the worker path.
bool loadImage(const std::string& key, Image* image, std::string* error) {
    unsigned long size = 0;
    unsigned char* data = FileUtils::getInstance().getFileData(key, "rb", &size);
    if (!data) {
        *error = "file not found";
        return false;
    }
    bool ok = decodeImage(data, size, image, error);
    delete[] data;
    return ok;
}

void sayNotLoaded(const std::string& key, const std::string& shown, const std::string& error) {
    sayFileFault(key, LogLevel::Error, "TextureCache: cannot load picture \"" + shown + "\": " + error);
}

} // namespace

TextureCache* TextureCache::getInstance() {
    // Never destroyed: textures may outlive the other singletons at exit.
    static TextureCache* instance = new TextureCache();
    return instance;
}

TextureCache::TextureCache() {
    registerGraphicsPurgeHook();
}

// Made on first use and held in m_white, outside m_textures, so the remove methods do not touch it
// and only reset lets it go.
Texture2D* TextureCache::whiteTexture() {
    if (!m_white) {
        static const unsigned char kWhite[16] = {255, 255, 255, 255, 255, 255, 255, 255,
                                                 255, 255, 255, 255, 255, 255, 255, 255};
        m_white = RefPtr<Texture2D>::adopt(new Texture2D());
        m_white->initWithData(kWhite, PixelFormat::RGBA8888, 2, 2, Size(2, 2));
        m_white->setKey(kWhiteImageKey);
    }
    return m_white.get();
}

Texture2D* TextureCache::findTexture(const std::string& key) const {
    auto it = m_textures.find(key);
    return it == m_textures.end() ? nullptr : it->second.get();
}

// Replaces any entry under the key, so callers look with findTexture first.
Texture2D* TextureCache::insertTexture(const std::string& key, RefPtr<Texture2D> texture) {
    texture->setKey(key);
    Texture2D* inserted = texture.get();
    m_textures[key] = std::move(texture);
    return inserted;
}

// The full path is the key, so spellings that resolve to one file share a texture. A hit keeps the
// format it was loaded with, and a failure is not remembered: the next call reads the file again.
Texture2D* TextureCache::addImage(const std::string& path) {
    if (path == kWhiteImageKey)
        return whiteTexture();
    if (path.empty()) {
        errorLog("TextureCache: empty picture name");
        return nullptr;
    }
    const std::string key = FileUtils::getInstance().fullPathForFilename(path);
    if (Texture2D* cached = findTexture(key))
        return cached;

    Image image;
    std::string error;
    if (!loadImage(key, &image, &error)) {
        sayNotLoaded(key, path, error);
        return nullptr;
    }
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithImage(std::move(image), Texture2D::defaultAlphaPixelFormat())) {
        errorLog("TextureCache: cannot make a texture of \"%s\"", path.c_str());
        return nullptr;
    }
    texture->setFromFile(true);
    return insertTexture(key, std::move(texture));
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, AsyncCallback callback) {
    addImageAsync(path, target, std::move(callback), Texture2D::defaultAlphaPixelFormat());
}

void TextureCache::addImageAsync(const std::string& path, Ref* target, AsyncCallback callback,
                                 PixelFormat format) {
    addImageAsync(path, target, std::move(callback), format, false);
}

namespace {
// Where a request goes in a queue: at the end, or with the front flag behind
// the front requests already there.
template <class Queue> void enqueue(Queue& queue, const typename Queue::value_type& request) {
    if (!request->front) {
        queue.push_back(request);
        return;
    }
    // With front request F1 and plain A, B queued, a new front F2 gives F1, F2, A, B; if all are
    // front requests it goes to the end.
    auto behind = std::find_if(queue.begin(), queue.end(), [](const auto& queued) { return !queued->front; });
    queue.insert(behind, request);
}
} // namespace

// Two requests made before the picture is cached are both decoded; deliverReady then uses the
// first one's texture for both, in the first one's format.
void TextureCache::addImageAsync(const std::string& path, Ref* target, AsyncCallback callback,
                                 PixelFormat format, bool front) {
    auto request = std::make_shared<Request>();
    request->key = path == kWhiteImageKey ? path : FileUtils::getInstance().fullPathForFilename(path);
    request->target = target;
    request->callback = std::move(callback);
    request->format = format;
    request->front = front;
    enqueue(m_requests, request);

    if (path == kWhiteImageKey || findTexture(request->key)) {
        // Nothing to decode, but the callback still waits for its turn and the next frame.
        request->done = true;
        // Set without the lock: this request never enters m_jobs, so the worker cannot see it.
        request->ok = true;
        request->cached = path != kWhiteImageKey;
        schedulePending();
        return;
    }
    startWorker();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        enqueue(m_jobs, request);
    }
    m_wake.notify_one();
}

void TextureCache::startWorker() {
    if (m_worker.joinable())
        return;
    m_stop = false;
    m_worker = std::thread([this] { workerLoop(); });
}

// Drops waiting jobs, lets a decode under way finish and joins the thread. The dropped requests
// never become done and would block deliverReady, so the caller must clear m_requests too, as
// reset does.
void TextureCache::stopWorker() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        m_jobs.clear();
    }
    m_wake.notify_all();
    // Joined without the lock, which the worker needs to store its result and see m_stop; holding
    // it here would hang both threads.
    if (m_worker.joinable())
        m_worker.join();
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stop = false;
    m_busy = false;
}

void TextureCache::workerLoop() {
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
        if (m_stop)
            return;
        std::shared_ptr<Request> job = m_jobs.front();
        m_jobs.pop_front();
        // Set under the same lock as the pop, so completeAsyncLoads cannot find the queue empty
        // and the worker idle while this job is decoding.
        m_busy = true;
        lock.unlock();

        Image image;
        std::string error;
        bool ok = loadImage(job->key, &image, &error);

        lock.lock();
        job->image = std::move(image);
        job->error = std::move(error);
        job->ok = ok;
        // Once the lock is released with this set, the worker leaves the request's fields alone,
        // so deliverReady can use them unlocked.
        job->done = true;
        m_busy = false;
        lock.unlock();
        m_idle.notify_all();
        schedulePending();
        lock.lock();
    }
}

void TextureCache::schedulePending() {
    PostQueue::instance().post([] { TextureCache::getInstance()->deliverReady(); });
}

// Works from the head of m_requests and stops at the first request not done, so callbacks keep the
// queue's order. If B is decoded before A, B waits, and the run posted for A delivers both.
void TextureCache::deliverReady() {
    for (;;) {
        if (m_requests.empty())
            return;
        std::shared_ptr<Request> request = m_requests.front();
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!request->done)
                return;
        }
        // Taken off before the callback, which may make new requests.
        m_requests.pop_front();

        Texture2D* texture = nullptr;
        bool said = false;
        if (request->key == kWhiteImageKey) {
            texture = whiteTexture();
        } else if ((texture = findTexture(request->key)) != nullptr) {
            // Cached in the meantime (or before): the decoded copy is not needed.
        } else if (request->cached) {
            // Let go of between the request and its turn (a sheet set disposed meanwhile): read again, as
            // a request made now would; a failure is said there.
            texture = addImage(request->key);
            // addImage has logged the failure already, so it is not logged again below.
            said = texture == nullptr;
        } else if (request->ok) {
            RefPtr<Texture2D> made = RefPtr<Texture2D>::adopt(new Texture2D());
            if (made->initWithImage(std::move(request->image), request->format)) {
                made->setFromFile(true);
                texture = insertTexture(request->key, std::move(made));
            }
        }
        if (!texture && !said)
            sayNotLoaded(request->key, request->key, request->error.empty() ? "no texture" : request->error);
        request->image = Image();
        if (request->callback)
            request->callback(texture);
        // The worker may still hold the request for a moment. Left to the request's own end, the
        // target's last release could come on the worker's thread.
        request->target.reset();
    }
}

// Blocks until the queued jobs are decoded, then runs the callbacks on the calling thread.
// Pictures those callbacks ask for are not waited for.
void TextureCache::completeAsyncLoads() {
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_idle.wait(lock, [this] { return m_jobs.empty() && !m_busy; });
    }
    deliverReady();
}

// Tries the key as given and resolves it to a full path only on a miss. It loads no picture, but
// makes the white texture on demand, hence the const_cast.
Texture2D* TextureCache::textureForKey(const std::string& key) const {
    if (key == kWhiteImageKey)
        return const_cast<TextureCache*>(this)->whiteTexture();
    if (Texture2D* texture = findTexture(key))
        return texture;
    return findTexture(FileUtils::getInstance().fullPathForFilename(key));
}

// Searches by pointer, so the cost grows with the cache. A removed texture lives on while others
// hold it.
void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture)
        return;
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            RefPtr<Texture2D> removed = std::move(it->second); // goes once its entry is gone
            m_textures.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = m_textures.find(key);
    if (it == m_textures.end())
        it = m_textures.find(FileUtils::getInstance().fullPathForFilename(key));
    if (it == m_textures.end())
        return;
    RefPtr<Texture2D> removed = std::move(it->second); // goes once its entry is gone
    m_textures.erase(it);
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference. The log comes before the erase, which
        // destroys the key.
        if (it->second->retainCount() == 1) {
            logAt(LogLevel::Debug, "TextureCache: removing unused texture %s", it->first.c_str());
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

// Textures held elsewhere live on, but a later addImage of the same path makes a second one.
void TextureCache::removeAllTextures() {
    std::unordered_map<std::string, RefPtr<Texture2D>> old; // goes once the cache is empty
    old.swap(m_textures);
}

std::size_t TextureCache::pixelBytes() const {
    std::size_t bytes = 0;
    // Capacity is the memory really taken. The white texture and decoded pictures waiting in
    // m_requests are not counted.
    for (const auto& entry : m_textures)
        bytes += entry.second->getPixels().capacity();
    return bytes;
}

std::vector<std::string> TextureCache::allKeys() const {
    std::vector<std::string> keys;
    keys.reserve(m_textures.size());
    for (auto& entry : m_textures)
        keys.push_back(entry.first);
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The worker stops first, so nothing writes to a request while the queue is dropped. Pending
// callbacks are not run, though their targets are released, and a deliverReady already posted
// finds no old requests.
void TextureCache::reset() {
    stopWorker();
    std::deque<std::shared_ptr<Request>> pending;
    pending.swap(m_requests);
    for (auto& request : pending)
        request->target.reset();
    removeAllTextures();
    m_white.reset();
}

} // namespace engine
