// Fuzzes the file-name parts. Whenever the split point is a dot, base name,
// "." and extension give the name back; otherwise the base name is the whole
// name and the extension is empty (the name is the text before its first
// NUL, as a name on disk is). The trailing separator is appended only when
// needed.

#include <cstdlib>
#include <string>

#include "engine/file_name_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrin;
    std::string text(reinterpret_cast<const char*>(data), size);
    const auto require = [](bool holds) {
        if (!holds) std::abort();
    };

    const std::string name = text.substr(0, text.find('\0'));
    if (!name.empty()) {
        const std::string base = FileBaseName(name);
        const std::string extension = FileExtension(name);
        // The split point is a dot exactly when the name holds one: the last.
        const std::size_t dot = name.rfind('.');
        if (dot != std::string::npos) {
            require(base + "." + extension == name && base == name.substr(0, dot));
        } else {
            require(base == name && extension.empty());
        }
    }
    const std::string joined = WithTrailingSeparator(text);
    require(joined.back() == kSeparator && joined.compare(0, text.size(), text) == 0);
    require(joined.size() == text.size() + ((text.empty() || text.back() != kSeparator) ? 1 : 0));
    return 0;
}
