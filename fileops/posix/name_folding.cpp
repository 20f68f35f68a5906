// Names folded the way case-folding file systems compare them.

#include <locale.h>
#include <cwctype>
#include <string>
#include <string_view>

#include "engine/utf8.h"
#include "fileops/platform_files.h"

namespace kestrin::platform {

std::string FoldedName(const std::string& name) {
    // Each letter is taken to its capital first, as exFAT's up-case table
    // and FAT do, and that capital to its small letter: so every spelling
    // that such a file system takes for one name folds alike ("ς", "σ" and
    // "Σ"; "ſ" and "s"; "ı" and "i"; the Kelvin sign and "k"). Where this
    // joins two names that a file system keeps apart, the run refuses a file
    // it could have written: never the other way round. Bytes that are not
    // UTF-8 stay as they are.
    static const locale_t utf8 = [] {
        for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "en_US.utf8"}) {
            if (const locale_t found = ::newlocale(LC_CTYPE_MASK, name, static_cast<locale_t>(0)))
                return found;
        }
        return static_cast<locale_t>(0);
    }();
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
        const std::size_t length = DecodeUtf8(std::string_view(name).substr(i), code);
        if (length == 0) {
            folded += name[i++];
            continue;
        }
        // Without a locale that knows the letters beyond ASCII (a system
        // with no UTF-8 locale installed), every one of them is taken for
        // any other: two such names that a card could take for one are
        // never told apart, at the cost of refusing some that it would not.
        if (!utf8) {
            folded += "\xef\xbf\xbd";  // U+FFFD
            i += length;
            continue;
        }
        const auto upper = ::towupper_l(static_cast<wint_t>(code), utf8);
        AppendUtf8(static_cast<char32_t>(::towlower_l(upper, utf8)), folded);
        i += length;
    }
    return folded;
}

}  // namespace kestrin::platform
