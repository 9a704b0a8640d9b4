/*
 * Supplies helpers that write texts and generated pictures for a test to load by name, and a
 * search through the captured log. The package folder is set after the IO reset, and capturing
 * starts last, so lines from the resets before a test are not in the log. TearDown resets in the
 * opposite order, graphics, IO, then engine, and ends the capture at the very end.
 */
#pragma once
// A clean engine and graphics area per test, with the package folder under a
// temporary folder and engine log lines captured.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/graphics/GraphicsReset.h"
#include "engine/io/FileUtils.h"
#include "engine/io/IoReset.h"
#include "support/EngineReset.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

class GraphicsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::resetIo();
        engine::resetGraphics();
        files().setPackageFolder(tmp.path());
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        engine::resetGraphics();
        engine::resetIo();
        testsupport::EngineTest::TearDown();
        log.reset();
    }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    // Writes a file under the package folder and returns its name there.
    std::string put(const std::string& name, const std::vector<unsigned char>& bytes) {
        tmp.write(name, testsupport::asText(bytes));
        return name;
    }
    std::string put(const std::string& name, const std::string& text) {
        tmp.write(name, text);
        return name;
    }
    std::string png(const std::string& name, int w, int h, bool alpha = true) {
        return put(name, testsupport::makePng(w, h, alpha));
    }
    std::string jpeg(const std::string& name, int w, int h) { return put(name, testsupport::makeJpeg(w, h)); }

    // Looks only at lines written as errors, so the same words in an ordinary log line do not
    // count.
    bool errorLogged(const std::string& fragment) const {
        for (const auto& line : log->lines())
            if (line.errorLog && line.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    testsupport::TempDir tmp;
    std::unique_ptr<engine::LogCapture> log;
};
