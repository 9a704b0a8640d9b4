#pragma once
// A clean engine per test with a 480 x 320 window, the package folder in a
// temporary folder, engine log lines captured, and helpers that write layout
// records as files and read them back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/GraphicsReset.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/io/IoReset.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"
#include "support/EngineReset.h"
#include "support/ImageFixtures.h"
#include "support/TempDir.h"

class LayoutTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        testsupport::EngineTest::SetUp();
        engine::resetIo();
        engine::resetGraphics();
        engine::LayoutReader::setResolutionScale(1);
        useWindow(480, 320);
        files().setPackageFolder(tmp.path());
        log = std::make_unique<engine::LogCapture>();
    }
    void TearDown() override {
        library.reset();
        engine::LayoutReader::setResolutionScale(1);
        engine::resetGraphics();
        engine::resetIo();
        testsupport::EngineTest::TearDown();
        log.reset();
    }
    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    // A document whose root is the given record.
    static engine::LayoutDocument document(engine::LayoutNodeRecord root) {
        engine::LayoutDocument doc;
        doc.root = std::move(root);
        return doc;
    }
    // Writes the layout under the package folder; returns its name there.
    std::string put(const std::string& name, const engine::LayoutDocument& doc) {
        EXPECT_TRUE(engine::writeLayoutFile(doc, tmp.file(name)));
        return name;
    }
    std::string put(const std::string& name, engine::LayoutNodeRecord root) {
        return put(name, document(root));
    }
    std::string putBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        tmp.write(name, std::string(bytes.begin(), bytes.end()));
        return name;
    }
    std::string png(const std::string& name, int w, int h) {
        tmp.write(name, testsupport::asText(testsupport::makePng(w, h)));
        return name;
    }
    // A frame of the given size in the frame cache, on a real texture.
    engine::SpriteFrame* frame(const std::string& name, float w, float h) {
        engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(png(name + ".tex.png", 64, 64));
        engine::SpriteFrame* f = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, w, h));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(f, name);
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

    // A fresh default library and a reader over it.
    engine::LayoutReader* reader(engine::MemberVariableAssigner* assigner = nullptr,
                                 engine::SelectorResolver* resolver = nullptr,
                                 engine::NodeLoaderListener* listener = nullptr) {
        if (!library)
            library = engine::NodeLoaderLibrary::createDefault();
        return engine::LayoutReader::create(library.get(), assigner, resolver, listener);
    }
    engine::Node* read(const engine::LayoutDocument& doc, engine::Ref* owner = nullptr) {
        return reader()->readNodeGraphFromFile(put("read.ccbi", doc), owner);
    }
    engine::Node* read(engine::LayoutNodeRecord root, engine::Ref* owner = nullptr) {
        return read(document(root), owner);
    }

    bool logged(const std::string& fragment) const { return log->contains(fragment); }

    testsupport::TempDir tmp;
    std::unique_ptr<engine::LogCapture> log;
    engine::RefPtr<engine::NodeLoaderLibrary> library;
};
