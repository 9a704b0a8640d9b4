/*
 * Writes a list of name and content pairs as a deflated zip, either to a file or, by way of a
 * scratch file, into a string.
 */
#include "support/ZipFixture.h"

#include <zip.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace testsupport {

bool writeZip(const std::string& path, const ZipEntries& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const auto& entry : entries) {
        zip_fileinfo info = {};
        // Once `ok` is false, the remaining entries are skipped.
        ok = ok && zipOpenNewFileInZip64(zip, entry.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                         Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        // An empty entry is opened and closed without a write, so its name is still in the
        // archive.
        if (ok && !entry.second.empty())
            ok = zipWriteInFileInZip(zip, entry.second.data(), static_cast<unsigned>(entry.second.size())) ==
                 ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    // zipClose comes before `ok` so that the archive is closed even after an entry failed.
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

std::string zipBytes(const std::string& scratchPath, const ZipEntries& entries) {
    const std::string path = scratchPath + ".scratch.zip";
    std::remove(path.c_str());
    if (!writeZip(path, entries))
        return std::string();
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::remove(path.c_str());
    return bytes.str();
}

} // namespace testsupport
