// The update manifest as the maker's site might serve it: the reader gives a manifest
// or a reason, and a manifest it gives holds what the updater relies on.
#include "fuzz_support.h"
#include "updater/update_manifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto read = parseUpdateManifest(QByteArrayView(data, static_cast<qsizetype>(size)));
    if (const auto* manifest = std::get_if<UpdateManifest>(&read)) {
        fuzz::require(size <= kManifestMaxBytes, "a manifest longer than the limit is refused");
        fuzz::require(manifest->sha256.size() == 32, "the hash is 32 bytes");
        fuzz::require(manifest->size > 0 && manifest->size <= kProgramMaxBytes, "the size is in range");
        fuzz::require(!manifest->file.isEmpty() && !manifest->file.contains(QLatin1Char('/'))
                          && !manifest->file.contains(QLatin1Char('\\')) && manifest->file != QLatin1String("..")
                          && manifest->file != QLatin1String("."),
                      "the file is a plain name");
    } else {
        fuzz::require(!std::get<QString>(read).isEmpty(), "a refusal says why");
    }
    return 0;
}
