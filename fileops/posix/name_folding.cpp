// Names folded the way FAT and exFAT compare them.

#include <locale.h>
#include <cwctype>
#include <string>
#include <string_view>

#include "engine/utf8.h"
#include "fileops/platform_files.h"

namespace kestrin::platform {

std::string FoldedName(const std::string& name) {
    // Letters folded as Unicode folds them (what FAT and exFAT do for the
    // letters they know); bytes that are not UTF-8 stay as they are.
    static const locale_t utf8 = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x80) {
            folded += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
            ++i;
            continue;
        }
        char32_t code = 0;
        const std::size_t length = utf8 ? DecodeUtf8(std::string_view(name).substr(i), code) : 0;
        if (length == 0) {
            folded += name[i++];
            continue;
        }
        const auto lower = static_cast<char32_t>(::towlower_l(static_cast<wint_t>(code), utf8));
        // Written back in as many bytes as it came in, or left as it was.
        if (Utf8Length(lower) == length) {
            AppendUtf8(lower, folded);
        } else {
            folded.append(name, i, length);
        }
        i += length;
    }
    return folded;
}

}  // namespace kestrin::platform
