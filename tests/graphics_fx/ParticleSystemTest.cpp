/*
 * Checks particle systems from the property list file to the moving quads. The helpers build such
 * a file in memory from a map of keys, so a test takes one working set of entries and changes or
 * removes just the keys it is about. Loading, texture lookup and refusal are tested first, then
 * emission and movement over time. Systems are either updated by hand or stepped as part of a
 * running scene. The usual step is 0.1 s against a rate of ten a second, which makes one new
 * particle per step and lets counts be stated exactly.
 */
#include <zlib.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "FxFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/graphics/ParticleSnow.h"
#include "engine/graphics/ParticleSystemQuad.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

using namespace engine;

namespace {

using Entries = std::map<std::string, std::string>;

// std::to_string writes six decimals, so 0.5 becomes 0.500000.
std::string real(double v) {
    return "<real>" + std::to_string(v) + "</real>";
}
std::string integer(int v) {
    return "<integer>" + std::to_string(v) + "</integer>";
}
// The text is put in without escaping, so it must not hold characters that have a meaning in XML.
// File names and base64 text meet this.
std::string str(const std::string& s) {
    return "<string>" + s + "</string>";
}

// The values must already carry their type tags. The map sorts the keys, so the file's order is
// alphabetical and not the order in which entries are listed.
std::string plist(const Entries& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, value] : entries)
        xml += "  <key>" + key + "</key>" + value + "\n";
    return xml + "</dict>\n</plist>\n";
}

// Five particles living half a second (ten a second), emitting for one second.
Entries sparks() {
    // The pool of 5 and the life of 0.5 s give a rate of 5 / 0.5 = 10 a second. The life has no
    // variance, which keeps the particle counts the same whatever the random numbers are. Keys
    // left out on purpose, such as the other finish colours, are expected to read as 0.
    return {
        {"maxParticles", integer(5)},
        {"particleLifespan", real(0.5)},
        {"particleLifespanVariance", real(0)},
        {"duration", real(1)},
        {"emitterType", integer(0)},
        {"angle", real(90)},
        {"angleVariance", real(10)},
        {"speed", real(100)},
        {"speedVariance", real(5)},
        {"gravityx", real(0)},
        {"gravityy", real(-50)},
        {"radialAcceleration", real(3)},
        {"tangentialAcceleration", real(-2)},
        {"startColorRed", real(1)},
        {"startColorGreen", real(0.5)},
        {"startColorBlue", real(0.25)},
        {"startColorAlpha", real(1)},
        {"finishColorAlpha", real(0)},
        {"startColorVarianceRed", real(0.1)},
        {"startParticleSize", real(16)},
        {"startParticleSizeVariance", real(2)},
        {"finishParticleSize", real(-1)},
        {"rotationStart", real(10)},
        {"rotationEnd", real(30)},
        {"sourcePositionx", real(30)},
        {"sourcePositiony", real(40)},
        {"sourcePositionVariancex", real(4)},
        {"sourcePositionVariancey", real(0)},
        {"blendFuncSource", integer(770)},
        {"blendFuncDestination", integer(1)},
        {"emissionRate", real(999)}, // ignored: the rate comes from the pool and the life
        {"textureFileName", str("spark.png")},
    };
}

// Turns each three bytes into four digits of six bits, highest bits first. Three "x" bytes,
// 0x787878, split into 30, 7, 33 and 56 and give "eHh4".
std::string base64(const std::vector<unsigned char>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for fewer than two bytes, the
    // size being unsigned.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned v = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int k = 3; k >= 0; --k)
            out += digits[(v >> (6 * k)) & 63];
    }
    // One byte left over gives two digits and "==", two bytes give three digits and "=". With a
    // length divisible by three nothing is added.
    if (i < bytes.size()) {
        unsigned v = bytes[i] << 16;
        if (i + 1 < bytes.size())
            v |= bytes[i + 1] << 8;
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

// windowBits 31: gzip framing; 15: zlib framing.
std::vector<unsigned char> deflateBytes(const std::vector<unsigned char>& in, int windowBits) {
    z_stream s;
    // Zeroed allocator fields make zlib use its default allocation functions.
    std::memset(&s, 0, sizeof s);
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // The bound depends on the framing chosen, so it is asked for after deflateInit2. A buffer of
    // that size lets a single deflate call with Z_FINISH complete the stream.
    std::vector<unsigned char> out(deflateBound(&s, uLong(in.size())));
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = uInt(in.size());
    s.next_out = out.data();
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    // The bound is an upper limit; the buffer is cut to the bytes really written so that no
    // padding is encoded after the stream.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

} // namespace

class ParticleSystemTest : public FxTest {
protected:
    // Writes the standard entries with some replaced or added and others taken out, and returns
    // the path that put gives. Removals come last, so a key in both maps ends up absent; the
    // values in `removals` are not looked at.
    std::string writeSparks(const std::string& name, const Entries& changes = {},
                            const Entries& removals = {}) {
        Entries entries = sparks();
        for (const auto& [key, value] : changes)
            entries[key] = value;
        for (const auto& removed : removals)
            entries.erase(removed.first);
        return put(name, plist(entries));
    }
};

// Reads every kind of setting back from one file. Emission rate 10 shows that the 999 in the file
// is not used.
TEST_F(ParticleSystemTest, ReadsTheParticleFile) {
    png("fx/spark.png", 4, 4, false);
    ParticleSystemQuad* system = ParticleSystemQuad::create(writeSparks("fx/sparks.plist"));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getTotalParticles(), 5u);
    EXPECT_EQ(system->getEmissionRate(), 10);
    EXPECT_EQ(system->getDuration(), 1);
    EXPECT_EQ(system->getEmitterMode(), kParticleModeGravity);
    EXPECT_EQ(system->getPositionType(), kParticlePositionTypeFree);
    EXPECT_EQ(system->getAngle(), 90);
    EXPECT_EQ(system->getAngleVar(), 10);
    EXPECT_EQ(system->getSpeed(), 100);
    EXPECT_EQ(system->getSpeedVar(), 5);
    EXPECT_EQ(system->getGravity(), Point(0, -50));
    EXPECT_EQ(system->getRadialAccel(), 3);
    EXPECT_EQ(system->getTangentialAccel(), -2);
    EXPECT_EQ(system->getStartColor(), Colour4F(1, 0.5f, 0.25f, 1));
    EXPECT_EQ(system->getStartColorVar(), Colour4F(0.1f, 0, 0, 0));
    // The file gives the finish alpha alone; the missing red, green and blue read as 0.
    EXPECT_EQ(system->getEndColor(), Colour4F(0, 0, 0, 0));
    EXPECT_EQ(system->getStartSize(), 16);
    EXPECT_EQ(system->getStartSizeVar(), 2);
    // The -1 in the file equals the constant that makes particles keep their start size.
    EXPECT_EQ(system->getEndSize(), kParticleStartSizeEqualToEndSize);
    EXPECT_EQ(system->getStartSpin(), 10);
    EXPECT_EQ(system->getEndSpin(), 30);
    EXPECT_EQ(system->getPosition(), Point(30, 40));
    EXPECT_EQ(system->getPosVar(), Point(4, 0));
    EXPECT_EQ(system->getLife(), 0.5f);
    EXPECT_TRUE(system->isBlendAdditive());
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isAutoRemoveOnFinish());
    EXPECT_EQ(system->getPlistFile(), files().fullPathForFilename("fx/sparks.plist"));
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture(), TextureCache::getInstance()->textureForKey("fx/spark.png"));

    // Turning additive blending off sets the usual alpha blending pair and does not bring back the
    // factors from the file.
    system->setBlendAdditive(false);
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA}));
    EXPECT_FALSE(system->isBlendAdditive());
}

// The standard entries still contain the gravity keys, so a speed of 0 instead of 100 proves that
// the emitter type decides which group is read.
TEST_F(ParticleSystemTest, ReadsTheRadiusMode) {
    Entries radius = {{"emitterType", integer(1)},          {"maxRadius", real(80)},
                      {"maxRadiusVariance", real(5)},       {"minRadius", real(10)},
                      {"minRadiusVariance", real(7)},       {"rotatePerSecond", real(90)},
                      {"rotatePerSecondVariance", real(3)}, {"configName", str("ring")},
                      {"yCoordFlipped", integer(-1)}};
    ParticleSystem* system = ParticleSystem::create(writeSparks("fx/ring.plist", radius));
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->getEmitterMode(), kParticleModeRadius);
    EXPECT_EQ(system->getStartRadius(), 80);
    EXPECT_EQ(system->getStartRadiusVar(), 5);
    EXPECT_EQ(system->getEndRadius(), 10);
    EXPECT_EQ(system->getEndRadiusVar(), 0); // the loader does not read the end variance
    EXPECT_EQ(system->getRotatePerSecond(), 90);
    EXPECT_EQ(system->getRotatePerSecondVar(), 3);
    EXPECT_EQ(system->getYCoordFlipped(), -1);
    EXPECT_EQ(system->getSpeed(), 0); // gravity keys are not read in radius mode

    // Without a configuration name the flip is not read.
    radius.erase("configName");
    EXPECT_EQ(ParticleSystem::create(writeSparks("fx/ring2.plist", radius))->getYCoordFlipped(), 1);

    // Particles circle at the radius.
    system->update(0.1f);
    ASSERT_EQ(system->getParticleCount(), 1u);
    const Particle& p = system->particleAt(0);
    // The position is counted from the emitter's own origin, so its distance from there is the
    // radius.
    EXPECT_NEAR(std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y), p.radius, 1e-3);
}

// There is a single picture, and each case must lead to it. A bare name is looked up in the folder
// of the particle file, and a path through unknown folders falls back on its last part in that
// folder. For d.plist, which has no folder, the path as written is what finds it.
TEST_F(ParticleSystemTest, FindsTheTextureNextToTheFile) {
    png("fx/spark.png", 4, 4);
    struct Case {
        std::string written;
        std::string plist;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"spark.png", "fx/a.plist", "fx/spark.png"},
        {"fx/spark.png", "fx/b.plist", "fx/spark.png"},
        {"elsewhere/art/spark.png", "fx/c.plist", "fx/spark.png"},
        {"fx/spark.png", "d.plist", "fx/spark.png"},
    };
    for (const auto& c : cases) {
        ParticleSystem* system =
            ParticleSystem::create(writeSparks(c.plist, {{"textureFileName", str(c.written)}}));
        ASSERT_NE(system, nullptr) << c.written;
        ASSERT_NE(system->getTexture(), nullptr) << c.written;
        EXPECT_EQ(system->getTexture()->getKey(), files().fullPathForFilename(c.expected)) << c.written;
    }
}

// The named texture does not exist, so the loader turns to the picture embedded as base64. It may
// be compressed with either framing or not at all.
TEST_F(ParticleSystemTest, FallsBackOnTheEmbeddedTexture) {
    // Width and height differ, so mixing them up would show.
    const std::vector<unsigned char> picture = testsupport::makePng(3, 2);
    const std::vector<unsigned char> gzipped = deflateBytes(picture, 31);
    struct Case {
        const char* name;
        std::string data;
        bool loads;
        const char* why = "";
    };
    const std::vector<Case> cases = {
        {"gzip", base64(gzipped), true},
        {"zlib", base64(deflateBytes(picture, 15)), true},
        {"plain", base64(picture), true},
        // Editors embed TIFF as often as PNG.
        {"gzip TIFF", base64(deflateBytes(testsupport::makeTiff(3, 2), 31)), true},
        {"not base64", "@@@@", false},
        {"truncated stream", base64(std::vector<unsigned char>(gzipped.begin(), gzipped.begin() + 20)),
         false},
        {"not a picture", base64(deflateBytes(std::vector<unsigned char>(64, 'x'), 31)), false},
        {"TIFF over the size limit", base64(deflateBytes(testsupport::makeTiff(16385, 1), 31)), false,
         "dimensions out of range"},
        {"PNG over the size limit", base64(deflateBytes(testsupport::makePng(16385, 1), 31)), false,
         "dimensions out of range"},
    };
    // Every case rewrites the same particle file. The log is cleared so that a failure logged for
    // one case does not count for the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        ParticleSystem* system =
            ParticleSystem::create(writeSparks("fx/embedded.plist", {{"textureFileName", str("missing.png")},
                                                                     {"textureImageData", str(c.data)}}));
        // A texture that cannot be decoded does not stop the system from being made; it only has
        // no texture.
        ASSERT_NE(system, nullptr);
        if (c.loads) {
            ASSERT_NE(system->getTexture(), nullptr);
            EXPECT_EQ(system->getTexture()->getPixelsWide(), 3);
            EXPECT_EQ(system->getTexture()->getPixelsHigh(), 2);
        } else {
            EXPECT_EQ(system->getTexture(), nullptr);
            EXPECT_TRUE(errorLogged("embedded texture"));
            EXPECT_TRUE(errorLogged(c.why));
        }
    }
}

TEST_F(ParticleSystemTest, RefusesFilesItCannotUse) {
    put("fx/text.plist", "just some words");
    struct Case {
        const char* name;
        std::string file;
        std::string logged;
    };
    // Each file must be refused with a null result and a message. The pool of 2000000000 fits an
    // int and is refused for its size. NaN and 1e30 fit no int, and converting such a value in C++
    // is undefined, so they have to be caught while still floating point.
    const std::vector<Case> cases = {
        {"missing", "fx/none.plist", "cannot read"},
        {"not a plist", "fx/text.plist", "not a particle file"},
        {"unknown emitter", writeSparks("fx/e.plist", {{"emitterType", integer(2)}}), "unknown emitter type"},
        {"negative pool", writeSparks("fx/n.plist", {{"maxParticles", integer(-3)}}), "particles"},
        {"absurd pool", writeSparks("fx/h.plist", {{"maxParticles", integer(2000000000)}}), "particles"},
        {"pool not a number", writeSparks("fx/nan.plist", {{"maxParticles", "<real>nan</real>"}}),
         "particles"},
        {"emitter beyond any integer", writeSparks("fx/big.plist", {{"emitterType", "<real>1e30</real>"}}),
         "unknown emitter type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log->clear();
        EXPECT_EQ(ParticleSystemQuad::create(c.file), nullptr);
        EXPECT_TRUE(errorLogged(c.logged));
    }
    // A blend constant that is no unsigned number keeps the default.
    ParticleSystem* blended =
        ParticleSystem::create(writeSparks("fx/blend.plist", {{"blendFuncSource", integer(-1)}}));
    ASSERT_NE(blended, nullptr);
    // This 1 is the default, as the file's 770 was replaced by the unusable -1; the destination's
    // 1 comes from the file.
    EXPECT_EQ(blended->getBlendFunc().src, 1u);
    EXPECT_EQ(blended->getBlendFunc().dst, 1u);

    // No texture at all is logged, and the system still runs.
    log->clear();
    // Here the texture key itself is taken out, and there is no embedded picture either.
    ParticleSystem* bare =
        ParticleSystem::create(writeSparks("fx/bare.plist", {}, {{"textureFileName", ""}}));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getTexture(), nullptr);
    EXPECT_TRUE(errorLogged("no usable texture"));
}

TEST_F(ParticleSystemTest, EmitsStopsAfterItsDurationAndRemovesItself) {
    png("fx/spark.png", 4, 4);
    Scene* scene = runScene();
    // The references keep both systems alive, so the one that leaves the scene can still be
    // queried afterwards.
    RefPtr<ParticleSystemQuad> removing(ParticleSystemQuad::create(writeSparks("fx/sparks.plist")));
    RefPtr<ParticleSystemQuad> staying(ParticleSystemQuad::create(writeSparks("fx/sparks.plist")));
    ASSERT_TRUE(removing && staying);
    removing->setAutoRemoveOnFinish(true);
    scene->addChild(removing.get());
    scene->addChild(staying.get());

    // Ten a second for one second, each living half a second: a particle is
    // alive at the end of the frame it is born in and the three after it.
    const std::vector<unsigned int> counts = {1, 2, 3, 4, 4, 4, 4, 4, 4, 4, 3, 2, 1, 0};
    for (std::size_t frame = 0; frame < counts.size(); ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame + 1));
        stepper.step(0.1f);
        EXPECT_EQ(staying->getParticleCount(), counts[frame]);
        // Emission ends within frame 10, when the full second is reached.
        EXPECT_EQ(staying->isActive(), frame + 1 < 10);
        EXPECT_EQ(removing->getParticleCount(), counts[frame]);
        // Removal waits for the last particle: the system stops emitting in frame 10 but stays in
        // the scene until frame 14.
        EXPECT_EQ(removing->getParent() == scene, frame + 1 < counts.size());
    }
    EXPECT_EQ(staying->getParent(), scene);
    EXPECT_FALSE(removing->isRunning());
    stepper.steps(5, 0.1f);
    EXPECT_EQ(staying->getParticleCount(), 0u);
    EXPECT_EQ(staying->getParent(), scene);

    // A restart emits again.
    staying->resetSystem();
    EXPECT_TRUE(staying->isActive());
    stepper.step(0.1f);
    EXPECT_EQ(staying->getParticleCount(), 1u);
}

// The system is in no scene here, and update is called directly, so nothing else advances it.
TEST_F(ParticleSystemTest, StopLetsParticlesFinishAndResetRestarts) {
    ParticleSystem* system = ParticleSystem::create(writeSparks("fx/sparks.plist", {{"duration", real(-1)}}));
    ASSERT_NE(system, nullptr);
    for (int i = 0; i < 30; ++i)
        system->update(0.1f);
    EXPECT_TRUE(system->isActive()); // -1: emits until stopped
    EXPECT_EQ(system->getParticleCount(), 4u);

    system->stopSystem();
    EXPECT_FALSE(system->isActive());
    system->update(0.1f);
    EXPECT_EQ(system->getParticleCount(), 3u); // no new particle; the oldest died
    system->resetSystem();
    EXPECT_TRUE(system->isActive());
    // Three particles were still alive before the reset. A count of 1 shows that they were dropped
    // and not carried over.
    system->update(0.1f);
    EXPECT_EQ(system->getParticleCount(), 1u); // the old ones died at once; one new

    // A pool that fills: five at once.
    system->setEmissionRate(100);
    // At 100 a second, ten particles are due in this step, but the pool takes four more beside the
    // one alive.
    system->update(0.1f);
    EXPECT_TRUE(system->isFull());
    // Shrinking the pool below the number of living particles cuts that number at once, without
    // waiting for an update.
    system->setTotalParticles(2);
    EXPECT_EQ(system->getParticleCount(), 2u);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    const std::string file = writeSparks("fx/sparks.plist");
    auto run = [&](uint32_t seed) {
        // Seeding comes before the system is made, so any random number drawn from there on is the
        // same for equal seeds. It also replaces the seed the fixture sets.
        seedRandom(seed);
        RefPtr<ParticleSystem> system(ParticleSystem::create(file));
        for (int i = 0; i < 7; ++i)
            system->update(1.0f / 30);
        std::vector<float> state;
        for (unsigned int i = 0; i < system->getParticleCount(); ++i) {
            const Particle& p = system->particleAt(i);
            // Values with a random part are compared exactly, as the same numbers in the same
            // order must give the same floats.
            state.insert(state.end(), {p.pos.x, p.pos.y, p.size, p.colour.r, p.rotation, p.timeToLive});
        }
        return state;
    };
    const auto first = run(7);
    // Two empty states would be equal too, so at least one particle has to exist. Seven steps of
    // 1/30 s at ten a second make two.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST_F(ParticleSystemTest, GravityModeMovesAndFadesParticles) {
    // The pool holds one particle, so the second, longer update cannot add another and the one
    // followed stays at index 0.
    ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(1);
    system->setEmissionRate(10);
    system->setLife(2);
    system->setDuration(kParticleDurationInfinity);
    system->setAngle(0);
    system->setSpeed(100);
    system->setGravity(Point(0, -10));
    system->setStartColor(Colour4F(1, 1, 1, 1));
    system->setEndColor(Colour4F(1, 1, 1, 0));
    system->setStartSize(10);
    system->setEndSize(30);
    system->update(0.1f);
    ASSERT_EQ(system->getParticleCount(), 1u);
    system->update(1.0f);
    const Particle& p = system->particleAt(0);
    // Euler steps of 0.1 then 1 s: velocity (100, -1) then (100, -11).
    EXPECT_NEAR(p.pos.x, 110, 1e-3);
    EXPECT_NEAR(p.pos.y, -0.1 - 11, 1e-3);
    // The particle is 1.1 s into a life of 2 s, which is 0.55 of the way: alpha falls to 0.45 and
    // size grows from 10 to 21.
    EXPECT_NEAR(p.colour.a, 1 - 1.1 / 2, 1e-5);
    EXPECT_NEAR(p.size, 10 + 20 * 1.1 / 2, 1e-4);
    ASSERT_EQ(system->getQuads().size(), 1u);
    const Quad& q = system->getQuads()[0];
    EXPECT_NEAR(q.tr.position.x - q.bl.position.x, p.size, 1e-4);
    EXPECT_EQ(q.bl.colour.a, 115); // 0.45 of 255, rounded
}

// Tells the position types apart by moving the emitter after a particle is born. No speed is set,
// so any shift in the quad comes from the emitter.
TEST_F(ParticleSystemTest, PositionTypeDecidesWhetherParticlesFollowTheEmitter) {
    Scene* scene = runScene();
    struct Case {
        ParticlePositionType type;
        Point centre; // of the particle's quad, in the emitter's space, once the emitter moved by (100, 0)
    };
    for (const auto& c : std::vector<Case>{{kParticlePositionTypeFree, Point(-100, 0)},
                                           {kParticlePositionTypeRelative, Point(-100, 0)},
                                           {kParticlePositionTypeGrouped, Point(0, 0)}}) {
        ParticleSystemQuad* system = ParticleSystemQuad::createWithTotalParticles(1);
        system->setEmissionRate(10);
        system->setLife(5);
        system->setStartSize(2);
        system->setEndSize(kParticleStartSizeEqualToEndSize);
        system->setPositionType(c.type);
        system->setPosition(Point(100, 100));
        scene->addChild(system);
        // The particle is born with the emitter at (100, 100); the second update, after the move,
        // rebuilds the quad for the new place.
        system->update(0.1f);
        system->setPosition(Point(200, 100));
        system->update(0.1f);
        const Quad& q = system->getQuads().at(0);
        // The centre is halfway between two opposite corners. A particle that stayed behind is at
        // x = -100 seen from the moved emitter, one that came along is at 0. Free and relative
        // agree here, where the emitter itself is the thing that moves.
        EXPECT_EQ(Point((q.bl.position.x + q.tr.position.x) / 2, (q.bl.position.y + q.tr.position.y) / 2),
                  c.centre)
            << c.type;
    }
}

// Joining links the system to the batch and gives the batch, made without a texture, the system's
// own. Leaving clears the link.
TEST_F(ParticleSystemTest, JoinsAParticleBatch) {
    png("fx/spark.png", 4, 4);
    ParticleBatchNode* batch = ParticleBatchNode::create(500);
    ParticleSystemQuad* system = ParticleSystemQuad::create(writeSparks("fx/sparks.plist"));
    batch->addChild(system);
    EXPECT_EQ(system->getParent(), batch);
    EXPECT_EQ(system->getBatchNode(), batch);
    EXPECT_EQ(batch->getTexture(), system->getTexture());
    batch->removeChild(system, true);
    EXPECT_EQ(system->getBatchNode(), nullptr);
}

// The preset places itself by the window size, so the 480 x 320 window must exist before it is
// made.
TEST_F(ParticleSystemTest, SnowPreset) {
    Scene* scene = runScene();
    ParticleSnow* snow = ParticleSnow::createWithTotalParticles(350);
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(snow->getTotalParticles(), 350u);
    EXPECT_EQ(snow->getDuration(), kParticleDurationInfinity);
    // Half the width of 480 and 10 above the top edge at 320. The variance of 240 to each side
    // spreads the flakes over the full width.
    EXPECT_EQ(snow->getPosition(), Point(240, 330));
    EXPECT_EQ(snow->getPosVar(), Point(240, 0));
    EXPECT_EQ(snow->getEmissionRate(), 10);
    EXPECT_NE(snow->getTexture(), nullptr);
    EXPECT_FALSE(snow->isBlendAdditive());
    EXPECT_NE(dynamic_cast<ParticleSystemQuad*>(snow), nullptr);

    // What the game then sets: its own look, stopped until a wedding shows it.
    snow->setScale(4);
    snow->setAngle(90);
    snow->setAngleVar(180);
    snow->setSpeed(30);
    snow->setSpeedVar(15);
    snow->stopSystem();
    scene->addChild(snow);
    // Stopped before it was added, the system emits nothing although the scene updates it.
    stepper.steps(10, 0.1f);
    EXPECT_EQ(snow->getParticleCount(), 0u);

    snow->setDuration(2);
    // The reset starts the new duration from zero. At 0.1 s a step, 2 s are 20 steps: after 19 it
    // still emits, and the 20th adds one more particle and ends it.
    snow->resetSystem();
    stepper.steps(19, 0.1f);
    EXPECT_TRUE(snow->isActive());
    EXPECT_EQ(snow->getParticleCount(), 19u);
    stepper.step(0.1f);
    EXPECT_FALSE(snow->isActive());
    EXPECT_EQ(snow->getParticleCount(), 20u); // they fall for 30 s and more
}
