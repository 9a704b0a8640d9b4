#pragma once
// Roots of the file utilities under one temporary folder per test:
// "package/" stands for the package's assets, "save/" for the disk, "writable/"
// for the writable folder.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/io/FileUtils.h"
#include "engine/io/IoReset.h"
#include "support/TempDir.h"

class IoTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::resetIo();
        files().setPackageFolder(tmp.file("package"));
        files().setWritablePath(tmp.file("writable"));
        tmp.write("writable/.keep", "");
    }
    void TearDown() override {
        engine::resetIo();
        engine::AutoreleasePool::instance().drain();
    }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    // The whole file through the file utilities, or "<missing>".
    static std::string read(const std::string& name, bool usePacks = true) {
        unsigned long size = 12345;
        unsigned char* data = usePacks ? files().getFileData(name, "rb", &size)
                                       : files().getFileDataFromDisk(name, "rb", &size);
        if (!data)
            return size == 12345 ? "<missing>" : "<size changed>";
        std::string s(reinterpret_cast<char*>(data), size);
        delete[] data;
        return s;
    }

    testsupport::TempDir tmp;
};
