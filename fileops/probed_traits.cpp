#include "fileops/probed_traits.h"

#include <mutex>
#include <optional>

namespace kestrin {

platform::FolderTraits ProbedTraits(const platform::HeldFolder& folder) {
    // The folder probed last: the preview asks of one output folder again and again.
    static std::mutex mutex;
    static std::optional<platform::FileIdentity> probed;
    static platform::FolderTraits traits;
    const std::optional<platform::FileIdentity> identity = platform::IdentityOf(folder);
    const std::lock_guard<std::mutex> lock(mutex);
    if (!identity || identity != probed) {
        probed = identity;
        traits = platform::ProbeFolder(folder);
    }
    return traits;
}

}  // namespace kestrin
