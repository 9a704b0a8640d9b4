// Archive entry names and listed plain-file names as the unpacker takes them:
// an accepted name must stay under the folder it is unpacked into (no "..",
// "." or empty step, no leading "/", no "\", no ":"), keep within the length
// limit, and come out unchanged when taken again.
#include <string>

#include "common/DownloadAssets/DownloadAssets.h"
#include "fuzz/FuzzTarget.h"

FUZZ_TARGET(entryname) {
    const std::string name(reinterpret_cast<const char*>(data), size);
    std::string normal = "unchanged";
    if (!DownloadAssets::normaliseEntryName(name, &normal))
        return normal == "unchanged" || fuzz::failed("a refused name changed the output");
    if (normal.empty() || normal.size() > DownloadAssets::kMaxNameBytes)
        return fuzz::failed("accepted a name of %zu bytes", normal.size());
    if (normal[0] == '/' || normal.find_first_of("\\:") != std::string::npos ||
        normal.find('\0') != std::string::npos)
        return fuzz::failed("accepted a name that can leave its folder");
    const std::string steps = "/" + normal + (normal.back() == '/' ? "" : "/");
    if (steps.find("/../") != std::string::npos || steps.find("/./") != std::string::npos ||
        steps.find("//") != std::string::npos)
        return fuzz::failed("accepted a name with a '..', '.' or empty step");
    std::string again;
    if (!DownloadAssets::normaliseEntryName(normal, &again) || again != normal)
        return fuzz::failed("a normalised name changes when taken again");
    return true;
}
