// The explorer's tree and the registry of open packs, directly and through the
// engine's pack hooks and resource readers, and one pack changed by a worker
// while another thread reads.
#include <atomic>
#include <filesystem>
#include <functional>
#include <thread>

#include "PackFixture.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/FileFault.h"
#include "engine/io/FileUtils.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/LayoutWriter.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"
#include "packs/ZpExplorer.h"
#include "support/EngineReset.h"
#include "support/ImageFixtures.h"

using namespace packtest;

namespace {

ZpExplorer* registry() {
    return ZpExplorer::sharedZpExplorer();
}

Bytes fromRegistry(const std::string& name) {
    unsigned long size = 0;
    unsigned char* data = registry()->getFileData(name, &size);
    if (!data)
        return "<none>";
    Bytes out(reinterpret_cast<const char*>(data), size);
    delete[] data;
    return out;
}

// Marks folders with a trailing backslash, so one comparison checks names, order and kind of the
// children.
std::vector<std::string> childNames(const ZpNode* node) {
    std::vector<std::string> names;
    for (const auto& child : node->children)
        names.push_back(child->name + (child->isFolder ? "\\" : ""));
    return names;
}

class ExplorerTest : public PackTest {
protected:
    // A pack file holding the files, made through a registry-free explorer.
    std::string makePack(const std::string& file, const std::vector<std::pair<std::string, Bytes>>& files) {
        // This explorer is local and is destroyed on return, so the pack is not held open when a
        // test registers it.
        IExplorer explorer;
        EXPECT_TRUE(explorer.createZpkFile(path(file)));
        for (auto [name, bytes] : files)
            EXPECT_TRUE(explorer.addFileData(name, reinterpret_cast<const unsigned char*>(bytes.data()),
                                             bytes.size()));
        return path(file);
    }
    bool addTo(const std::string& pack, const std::string& name, const Bytes& bytes) {
        return registry()->addFileData(pack, name, reinterpret_cast<const unsigned char*>(bytes.data()),
                                       bytes.size());
    }
};

} // namespace

// The three packs overlap in steps: "shared.txt" is in all, "both.txt" in the last two, and the
// others in one. Each lookup therefore shows which pack in the order of opening gave the answer.
TEST_F(ExplorerTest, FirstOpenedPackHoldingAFileWins) {
    const std::string logo = makePack("logo.db", {{"shared.txt", "logo"}, {"logo.txt", "logo only"}});
    const std::string addres = makePack("addres.db", {{"shared.txt", "addres"}, {"both.txt", "addres"}});
    const std::string package = makePack(
        "package.db", {{"shared.txt", "package"}, {"both.txt", "package"}, {"package.txt", "package only"}});
    ASSERT_TRUE(registry()->openZpk(logo, false));
    ASSERT_TRUE(registry()->openZpk(addres, false));
    ASSERT_TRUE(registry()->openZpk(package, true));

    EXPECT_EQ(fromRegistry("shared.txt"), "logo");
    EXPECT_EQ(fromRegistry("both.txt"), "addres");
    EXPECT_EQ(fromRegistry("package.txt"), "package only");
    EXPECT_TRUE(registry()->hasFile("logo.txt"));
    EXPECT_FALSE(registry()->hasFile("nowhere.txt"));
    // A value no file here could produce. A miss returns nullptr and leaves the size as it was, so
    // callers must test the pointer and not the size.
    unsigned long size = 77;
    EXPECT_EQ(registry()->getFileData("nowhere.txt", &size), nullptr);
    EXPECT_EQ(size, 77u);

    // Dropped from the search order, a pack answers no more.
    ASSERT_TRUE(registry()->delFileData(addres));
    EXPECT_FALSE(registry()->IsOpen(addres));
    EXPECT_EQ(fromRegistry("both.txt"), "package");
}

// Registry paths are compared letter by letter, unlike names inside a pack, where case does not
// matter.
TEST_F(ExplorerTest, APackPathIsRegisteredOnceAndComparedExactly) {
    const std::string lower = makePack("logo.db", {{"a", "lower"}});
    const std::string upper = makePack("Logo.db", {{"a", "upper"}});
    ASSERT_TRUE(registry()->openZpk(lower, true));
    // Asks for write access the second time. The refusal must leave the first registration alone,
    // which the read-only check below confirms.
    EXPECT_FALSE(registry()->openZpk(lower, false));
    EXPECT_TRUE(log->contains("This Zpk file is already open ! Path = " + lower));
    // Creating a pack over a registered path is refused too, with a message of its own.
    EXPECT_FALSE(registry()->createZpkFile(lower));
    EXPECT_TRUE(log->contains("This zpk file is own ! Path = " + lower));
    EXPECT_EQ(registry()->getFileZpk(lower)->isReadOnly(), true);

    // Another letter case is another pack.
    ASSERT_TRUE(registry()->openZpk(upper, true));
    EXPECT_TRUE(registry()->IsOpen(upper));
    EXPECT_NE(registry()->getFileZpk(lower), registry()->getFileZpk(upper));
    ASSERT_TRUE(registry()->delFileData(lower));
    EXPECT_FALSE(registry()->IsOpen(lower));
    // Both packs hold "a". With the first one dropped, the answer comes from the other, so the two
    // were separate entries.
    EXPECT_EQ(fromRegistry("a"), "upper");

    // A failed open must leave no entry behind, or later calls would take the missing pack for an
    // open one.
    EXPECT_FALSE(registry()->openZpk(path("missing.db"), true));
    EXPECT_TRUE(log->contains("open zpk file fail. path = " + path("missing.db")));
    EXPECT_FALSE(registry()->IsOpen(path("missing.db")));
}

TEST_F(ExplorerTest, OperationsOnAPackThatIsNotOpenFail) {
    const std::string pack = path("closed.db");
    // Pairs each operation that takes a pack path with a label for the trace. The lambdas capture
    // by reference and are called while pack is still in scope.
    const std::vector<std::pair<const char*, std::function<bool()>>> operations = {
        {"hasFile", [&] { return registry()->hasFile(pack, "a"); }},
        {"flush", [&] { return registry()->flush(pack); }},
        {"defrag", [&] { return registry()->defrag(pack); }},
        {"add bytes",
         [&] { return registry()->addFileData(pack, "a", reinterpret_cast<const unsigned char*>("x"), 1); }},
        {"add stream", [&] { return registry()->addFileData(pack, "a", stdin, 1); }},
        {"remove file", [&] { return registry()->delFileData(pack, "a"); }},
        {"drop pack", [&] { return registry()->delFileData(pack); }},
    };
    for (const auto& [what, operation] : operations) {
        SCOPED_TRACE(what);
        // Cleared for each operation, so the count of 1 belongs to this call alone and also
        // catches a message logged twice.
        log->clear();
        EXPECT_FALSE(operation());
        EXPECT_EQ(log->count("This zpk file is not open ! Path = " + pack), 1u);
    }
}

// Names go in with either slash and come back with backslashes. The test then follows folder
// sizes, adds relative to the current folder, and a rebuild of the tree.
TEST_F(ExplorerTest, AddsBuildTheFolderTreeWithBackslashes) {
    const std::string pack = path("tree.db");
    ASSERT_TRUE(registry()->createZpkFile(pack));
    ASSERT_TRUE(addTo(pack, "ui/b.png", "bb"));
    ASSERT_TRUE(addTo(pack, "ui/icons/a.png", "aaaa"));
    // The same file as the line before, written with the other slash and two bytes longer, so both
    // the replacement and the new size can be seen.
    ASSERT_TRUE(addTo(pack, "ui\\icons\\a.png", "aaaaaa"));
    ASSERT_TRUE(addTo(pack, "top.txt", "t"));

    std::shared_ptr<IExplorer> explorer = registry()->getFileZpk(pack);
    char name[64];
    // Index 1 is the second file added. It keeps a single name with backslashes, whichever slash
    // was used to add it.
    ASSERT_TRUE(explorer->getPack()->getFileInfo(1u, name, sizeof(name)));
    EXPECT_STREQ(name, "ui\\icons\\a.png");
    // Lookup ignores letter case and accepts both slashes, and each spelling gives the six bytes
    // of the second add.
    EXPECT_EQ(fromRegistry("UI\\ICONS\\A.PNG"), "aaaaaa");
    EXPECT_EQ(fromRegistry("ui/icons/a.png"), "aaaaaa");

    // Folders come before files; the second add of a.png replaced the first.
    ZpNode* root = explorer->rootNode();
    EXPECT_EQ(childNames(root), (std::vector<std::string>{"ui\\", "top.txt"}));
    ZpNode* ui = explorer->findChild(root, "ui", IExplorer::FIND_FOLDER);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(childNames(ui), (std::vector<std::string>{"icons\\", "b.png"}));
    // The folder's size includes its subfolders: 2 bytes of b.png and 6 of the new a.png. Had the
    // replaced 4 bytes stayed in the sum, it would be 12. The root adds 1 byte for top.txt.
    EXPECT_EQ(ui->contentBytes, 8u);
    EXPECT_EQ(explorer->countNodeFileSize(ui), 8u);
    EXPECT_EQ(root->contentBytes, 9u);
    ZpNode* icons = explorer->findChildRecursively(root, "ui\\icons", IExplorer::FIND_FOLDER);
    ASSERT_NE(icons, nullptr);
    EXPECT_EQ(icons->children.size(), 1u);
    EXPECT_EQ(explorer->getNodePath(icons), "ui\\icons\\");

    // Adds inside the current folder land below it.
    ASSERT_TRUE(explorer->enterDir("UI/Icons"));
    // The path is built from the names stored in the tree, not from the spelling passed to
    // enterDir.
    EXPECT_EQ(explorer->currentPath(), "ui\\icons\\");
    // The first name is taken from the current folder, ui\icons. The leading backslash makes the
    // second start at the root.
    std::string relative = "c.png", absolute = "\\root.png";
    ASSERT_TRUE(explorer->addFileData(relative, reinterpret_cast<const unsigned char*>("c"), 1));
    ASSERT_TRUE(explorer->addFileData(absolute, reinterpret_cast<const unsigned char*>("r"), 1));
    EXPECT_EQ(fromRegistry("ui\\icons\\c.png"), "c");
    EXPECT_EQ(fromRegistry("root.png"), "r");
    ASSERT_TRUE(explorer->enterDir(".."));
    EXPECT_EQ(explorer->currentPath(), "ui\\");

    // The tree is built again from the pack after reopening.
    ASSERT_TRUE(explorer->reopen());
    // Reopening builds new nodes, so ui has to be looked up again; the pointers taken before must
    // not be used any more.
    ui = explorer->findChild(explorer->rootNode(), "ui", IExplorer::FIND_FOLDER);
    ASSERT_NE(ui, nullptr);
    // The earlier 8 bytes plus the one byte of c.png. The child list is unchanged because c.png
    // lies in icons and not in ui itself.
    EXPECT_EQ(ui->contentBytes, 9u);
    EXPECT_EQ(childNames(ui), (std::vector<std::string>{"icons\\", "b.png"}));
}

TEST_F(ExplorerTest, RemovingAFolderRemovesItsFiles) {
    const std::string pack = path("remove.db");
    ASSERT_TRUE(registry()->createZpkFile(pack));
    // Each file's content is its own name, so sizes can be counted from the text: "ui/c.png" has 8
    // bytes and "ui/more/d.png" has 13.
    for (const char* name : {"ui/icons/a.png", "ui/icons/b.png", "ui/c.png", "ui/more/d.png", "keep.txt"})
        ASSERT_TRUE(addTo(pack, name, name));
    std::shared_ptr<IExplorer> explorer = registry()->getFileZpk(pack);

    // A path that names a folder removes everything below it, again without regard to letter case.
    ASSERT_TRUE(registry()->delFileData(pack, "UI/ICONS"));
    EXPECT_FALSE(registry()->hasFile("ui\\icons\\a.png"));
    EXPECT_FALSE(registry()->hasFile("ui\\icons\\b.png"));
    EXPECT_TRUE(registry()->hasFile("ui\\c.png"));
    ZpNode* ui = explorer->findChild(explorer->rootNode(), "ui", IExplorer::FIND_FOLDER);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(childNames(ui), (std::vector<std::string>{"more\\", "c.png"}));
    // The removed icons no longer count; what remains is c.png and the file in more.
    EXPECT_EQ(ui->contentBytes, 8u + 13u);

    // Removing the current folder makes its parent current.
    ASSERT_TRUE(explorer->enterDir("ui\\more"));
    // "." stands for the current folder. Removing it deletes the very node the explorer stands in,
    // so the explorer has to move to the parent, here ui.
    std::string self = ".";
    ASSERT_TRUE(explorer->remove(self));
    EXPECT_FALSE(registry()->hasFile("ui\\more\\d.png"));
    // Compares the node itself, so ui must have stayed the same object while its child was
    // removed.
    EXPECT_EQ(explorer->currentNode(), ui);
    EXPECT_EQ(explorer->currentPath(), "ui\\");
    EXPECT_EQ(childNames(ui), (std::vector<std::string>{"c.png"}));
    explorer->setCurrentNode(nullptr);

    EXPECT_FALSE(registry()->delFileData(pack, "ui\\missing"));
    // The engine's hook goes through the same registry and passes on its result: false for a
    // missing path, true for an existing file.
    engine::FileUtils::getInstance().setPackProvider(registry());
    EXPECT_FALSE(engine::FileUtils::getInstance().delFileFromZpk(pack, "ui/missing"));
    EXPECT_TRUE(engine::FileUtils::getInstance().delFileFromZpk(pack, "keep.txt"));
    EXPECT_FALSE(registry()->hasFile("keep.txt"));
}

// Adding, deleting and flushing each report failure on a pack opened read-only, and reading goes
// on as before.
TEST_F(ExplorerTest, ReadOnlyExplorerRefusesChanges) {
    const std::string file = makePack("ro.db", {{"a.txt", "a"}});
    ASSERT_TRUE(registry()->openZpk(file, true));
    EXPECT_FALSE(addTo(file, "b.txt", "b"));
    EXPECT_FALSE(registry()->delFileData(file, "a.txt"));
    EXPECT_FALSE(registry()->flush(file));
    EXPECT_EQ(fromRegistry("a.txt"), "a");
}

TEST_F(ExplorerTest, ExtractWritesTheFileToDisk) {
    IExplorer explorer;
    ASSERT_TRUE(explorer.open(makePack("x.db", {{"dir/a.bin", noise(5000, 1)}}), true));
    put("out.bin", "old and longer than the file");
    ASSERT_TRUE(explorer.extractFile("dir\\a.bin", path("out.bin")));
    // noise gives the same bytes for the same length and seed, so the expected content can be made
    // again here.
    EXPECT_EQ(read("out.bin"), noise(5000, 1));
    EXPECT_FALSE(explorer.extractFile("dir\\missing", path("none.bin")));
}

// Drives the packs through FileUtils, as engine code does, from creating one to dropping it. The
// engine is reset at both ends because its singletons outlive a single test.
TEST_F(ExplorerTest, EngineHooksAndReadersGoThroughTheRegistry) {
    testsupport::resetEngine();
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    view->setFrameSize(480, 320);
    engine::Director::getInstance()->setOpenGLView(view);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPackageFolder(path("package"));
    // From here on FileUtils hands its pack calls and its file lookups to the registry.
    files.setPackProvider(registry());

    const std::string pack = path("addres.db");
    ASSERT_TRUE(files.createZpkFile(pack));
    EXPECT_TRUE(files.isOpenZpkFile(pack));
    const std::vector<unsigned char> png = testsupport::makePng(4, 2);
    ASSERT_TRUE(files.addFileDataToZpk(pack, "images/pic.png", png.data(), png.size()));
    engine::LayoutDocument layout;
    layout.root = engine::LayoutNodeRecord("CCLayer");
    const std::vector<uint8_t> ccbi = engine::writeLayout(layout);
    // The layout goes to disk first because this form of the add reads from an open stream. The
    // caller states the number of bytes and still has to close the stream.
    FILE* stream = std::fopen(put("src.ccbi", Bytes(ccbi.begin(), ccbi.end())).c_str(), "rb");
    ASSERT_NE(stream, nullptr);
    EXPECT_TRUE(files.addFileDataToZpk(pack, "layouts/main.ccbi", stream, ccbi.size()));
    std::fclose(stream);
    EXPECT_TRUE(files.ZpkFileFlush(pack));
    EXPECT_TRUE(files.ZpkFileDefrag(pack));

    // The plain relative name shows that pictures are found in the pack, as no such file was
    // written to the package folder. The width of 4 is that of the picture added above.
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("images/pic.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 4);
    EXPECT_TRUE(files.isFileExist("IMAGES\\PIC.PNG"));

    engine::RefPtr<engine::NodeLoaderLibrary> library = engine::NodeLoaderLibrary::createDefault();
    engine::LayoutReader* reader = engine::LayoutReader::create(library.get());
    // The cast succeeds only if the bytes from the pack were parsed and "CCLayer" became an engine
    // Layer.
    EXPECT_NE(dynamic_cast<engine::Layer*>(reader->readNodeGraphFromFile("layouts/main.ccbi")), nullptr);

    unsigned long size = 0;
    unsigned char* data = files.getFileDataFromZpK("layouts\\main.ccbi", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, ccbi.size());
    delete[] data;
    EXPECT_TRUE(files.delFileFromZpk(pack));
    EXPECT_FALSE(files.isOpenZpkFile(pack));
    // The same name was readable a moment ago; with its pack dropped nothing else provides it.
    EXPECT_EQ(files.getFileDataFromZpK("layouts\\main.ccbi", &size), nullptr);
    testsupport::resetEngine();
}

// Cuts a pack in half while it is open, then loads its pictures. The pack is reported once, and
// the failures that follow from it drop to debug level.
TEST_F(ExplorerTest, APackCutShortUnderItsReadersIsNamedOnceAndItsPicturesSayNoMore) {
    testsupport::resetEngine();
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPackageFolder(path("package"));
    files.setPackProvider(registry());
    const std::string pack = path("package.db");
    ASSERT_TRUE(files.createZpkFile(pack));
    // Pictures of noise, which hardly shrink, so each takes its own part of the pack.
    std::vector<testsupport::Rgba> noise(64 * 64);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = {static_cast<uint8_t>(i * 37), static_cast<uint8_t>(i * 11), static_cast<uint8_t>(i / 5),
                    255};
    const std::vector<unsigned char> png = testsupport::makePng(64, 64, noise);
    for (const char* name : {"ui/a.png", "ui/b.png", "ui/c.png", "ui/d.png"})
        ASSERT_TRUE(files.addFileDataToZpk(pack, name, png.data(), png.size()));
    // The content has to be on disk before the cut, so that the new length really takes pictures
    // away.
    ASSERT_TRUE(files.ZpkFileFlush(pack));
    std::filesystem::resize_file(pack, std::filesystem::file_size(pack) / 2);

    engine::LogCapture capture;
    int missing = 0;
    // The comparison adds 1 for each picture that fails to load. Half the file can hold at most
    // two of four parts of equal size, so at least two must be missing.
    for (const char* name : {"ui/a.png", "ui/b.png", "ui/c.png", "ui/d.png"})
        missing += engine::TextureCache::getInstance()->addImage(name) == nullptr;
    EXPECT_GE(missing, 2) << "the pictures past the cut";
    EXPECT_EQ(capture.count("the pack " + pack + " is damaged"), 1u);
    EXPECT_TRUE(engine::isInDamagedPack("ui/d.png"));
    EXPECT_FALSE(engine::isInDamagedPack("ui/none.png")) << "no pack holds it";
    // Counts only lines of warning level and above, while capture.count takes in debug lines too.
    // The gap between the two shows at which level a message was logged.
    const auto shown = [&](const std::string& fragment) {
        std::size_t count = 0;
        for (const engine::LogLine& line : capture.lines())
            count += line.level >= engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
        return count;
    };
    EXPECT_EQ(shown("cannot load picture"), 0u) << "the pack's line says them all";
    EXPECT_EQ(capture.count("cannot load picture"), static_cast<std::size_t>(missing)) << "as debug lines";
    EXPECT_EQ(engine::TextureCache::getInstance()->addImage("ui/none.png"), nullptr);
    EXPECT_EQ(shown("cannot load picture \"ui/none.png\""), 1u) << "a picture no pack holds is still said";
    EXPECT_TRUE(files.delFileFromZpk(pack));
    testsupport::resetEngine();
}

namespace {

// A file of the stress test: its first line names its version, the rest
// follows from it, so a torn read cannot pass.
Bytes versioned(int file, int version) {
    const Bytes head = std::to_string(file) + ":" + std::to_string(version) + "\n";
    return head + text(3000 + 1500 * (version % 4), static_cast<uint32_t>(file * 1000 + version));
}

// Reads both numbers from the first line, builds that version again and compares the whole text.
// For "2:6" that is the head plus 6000 characters from seed 2006. Text without a colon or line
// end, or with the colon after it, fails before the numbers are parsed.
bool wellFormed(const Bytes& bytes) {
    const std::size_t colon = bytes.find(':'), end = bytes.find('\n');
    if (colon == Bytes::npos || end == Bytes::npos || colon > end)
        return false;
    return bytes == versioned(std::stoi(bytes.substr(0, colon)), std::stoi(bytes.substr(colon + 1)));
}

} // namespace

TEST_F(ExplorerTest, AWorkerChangesOnePackWhileAnotherThreadReads) {
    // These files are never changed during the test, so the reader has something steady to find
    // even after the other pack is gone.
    const std::string stable =
        makePack("package.db", {{"stable0", versioned(100, 0)}, {"stable1", versioned(101, 0)}});
    const std::string changing = path("addres.db");
    ASSERT_TRUE(registry()->createZpkFile(changing));
    ASSERT_TRUE(registry()->openZpk(stable, true));
    for (int f = 0; f < 4; ++f)
        ASSERT_TRUE(addTo(changing, "file" + std::to_string(f), versioned(f, 0)));
    // Flushed before the reader starts, so each file exists in full from its first read.
    ASSERT_TRUE(registry()->flush(changing));

    std::atomic<bool> done{false};
    // The reader only counts, and the main thread checks the result after the join. The counters
    // are atomic because both threads use them while the loop runs.
    std::atomic<int> reads{0}, bad{0};
    std::thread reader([&] {
        const std::vector<std::string> names = {"file0", "file1", "file2", "file3", "stable0", "stable1"};
        while (!done.load()) {
            for (const std::string& name : names) {
                const Bytes bytes = fromRegistry(name);
                ++reads;
                // A removed file may be missing; anything delivered is one whole version.
                if (bytes != "<none>" && !wellFormed(bytes))
                    ++bad;
            }
        }
    });
    for (int round = 1; round <= 60; ++round) {
        // Goes round the four files. The file deleted in one round is the one written in the next:
        // round 5 writes file1 and deletes file2, and round 6 adds file2 again. Each delete
        // therefore finds its file.
        const int f = round % 4;
        EXPECT_TRUE(addTo(changing, "file" + std::to_string(f), versioned(f, round)));
        if (round % 5 == 0) {
            EXPECT_TRUE(registry()->delFileData(changing, "file" + std::to_string((f + 1) % 4)));
        }
        if (round % 3 == 0) {
            EXPECT_TRUE(registry()->flush(changing));
        }
        // Defragmenting can move data the reader is asking for. In rounds 30 and 60 it comes right
        // after an add, a delete and a flush.
        if (round % 10 == 0) {
            EXPECT_TRUE(registry()->defrag(changing));
        }
    }
    // Dropping the pack while the reader still asks is safe too.
    EXPECT_TRUE(registry()->delFileData(changing));
    // The rounds may end before the reader has done much, so this waits until at least 200 reads
    // are counted.
    while (reads.load() < 200)
        std::this_thread::yield();
    // The flag has to be set before the join, or the reader would never leave its loop. The join
    // in turn comes before the check of bad and before the captured variables go out of scope.
    done = true;
    reader.join();
    EXPECT_EQ(bad.load(), 0);
    EXPECT_EQ(fromRegistry("stable1"), versioned(101, 0));
}
