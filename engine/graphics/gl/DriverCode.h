#pragma once
// The code of the libraries a GL driver brings into the process.
//
// Mesa's software rasteriser carries a whole compiler. Loading it runs
// hundreds of static constructors, and each shader it compiles runs the
// compiler's passes, touching tens of megabytes of code that nothing runs
// again once the scene's shaders are made. Those pages are clean copies of
// the library files, so they can be let go at any time: what the driver runs
// later maps back from the page cache on its first use.
#include <cstddef>
#include <set>
#include <string>

namespace engine {

class DriverCode {
public:
    static DriverCode& getInstance();

    // Around the making of a GL surface: the executable file mappings that
    // appear between the two calls belong to the driver. A library whose code
    // pages hold changed bytes (text relocations, a debugger's breakpoints) is
    // never counted.
    void noteBefore();
    void noteAfter();

    // Called after each frame is shown: once the code resident from files has
    // grown by `kGrowthBytes` over where it settled after the last release,
    // the driver's code pages are let go. The first frame always releases.
    void frameShown();

    // Lets go of the resident pages of the driver's code mappings; the bytes
    // that were resident, as far as the kernel said.
    std::size_t release();

    const std::set<std::string>& libraries() const { return m_libraries; }

    static constexpr std::size_t kGrowthBytes = 8u << 20;
    // Frames between two looks at the resident size.
    static constexpr unsigned kFramesPerLook = 16;

private:
    std::set<std::string> m_before;
    std::set<std::string> m_libraries;
    unsigned long m_frames = 0;
    bool m_settling = false;
    std::size_t m_settled = 0;
};

// Bytes of the process's resident set that come from files and shared memory.
std::size_t residentFileBytes();

} // namespace engine
