/*
 * Each function opens the output folder afresh and asks the held folder; when the open fails, one
 * falls back to the platform's rules and the other returns the open's error.
 */
#include "fileops/output_naming.h"

#include "engine/file_name_parts.h"
#include "fileops/probed_traits.h"

namespace kestrin {

NamingRules OutputNamingRules(const std::string& outputFolder) {
    int error = 0;
    const platform::HeldFolder folder =
        platform::OpenFolder(WithTrailingSeparator(outputFolder), error);
    if (!folder.IsOpen()) return kPlatformRules;
    // Only Posix rules are narrowed; a platform with other rules keeps them.
    return ProbedTraits(folder).restrictedNames && kPlatformRules == NamingRules::Posix
               ? NamingRules::MemoryCard
               : kPlatformRules;
}

int OutputFolderWriteError(const std::string& outputFolder) {
    int error = 0;
    const platform::HeldFolder folder =
        platform::OpenFolder(WithTrailingSeparator(outputFolder), error);
    if (!folder.IsOpen()) return error;
    return platform::FolderWriteError(folder);
}

}  // namespace kestrin
