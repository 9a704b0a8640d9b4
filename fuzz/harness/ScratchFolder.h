#pragma once
// The engine's file readers under fuzzing read what the input holds and
// nothing else: the package and writable folders point at one empty folder of
// this process (removed at exit), inputs that must be files are written there,
// and the engine's log stays off the console.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace harness {

class ScratchFolder {
public:
    static ScratchFolder& get() {
        static ScratchFolder folder;
        return folder;
    }

    // Always ends in '/'.
    const std::string& path() const { return m_path; }

    // Writes one input to a file of the folder and gives its full path.
    std::string write(const std::string& name, const uint8_t* data, std::size_t size) const {
        const std::string full = m_path + name;
        FILE* file = std::fopen(full.c_str(), "wb");
        if (!file)
            return full;
        if (size)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
        return full;
    }

    // After each input.
    void reset() const { engine::AutoreleasePool::instance().drain(); }

private:
    ScratchFolder() {
        engine::setLogLevel(engine::LogLevel::Silent);
        char pattern[] = "/tmp/engine-fuzz-XXXXXX";
        if (::mkdtemp(pattern))
            m_path = std::string(pattern) + "/";
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setPackageFolder(m_path);
        files.setWritablePath(m_path);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }

    std::string m_path;
};

} // namespace harness
