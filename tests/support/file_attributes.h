#pragma once
// What a file carries besides its data, read back with the C APIs, to hold a
// run's targets against the source and against what cp and mv make of it:
// owner, group, mode, access ACL, user extended attributes, modification
// time to the nanosecond, and the blocks it takes.

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <QProcess>
#include <QStringList>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/file_fixture.h"

#include "tests/support/tools.h"

namespace kestrin::testing {

struct FileAttributes {
    bool exists = false;
    struct stat st {};
    // The access ACL as text with numeric ids; for a file without one, the
    // three entries its mode makes.
    std::string acl;
    // user.* attributes, name -> value.
    std::map<std::string, std::string> userAttributes;
};

inline std::map<std::string, std::string> UserAttributes(const std::string& path) {
    std::map<std::string, std::string> attributes;
    const ssize_t length = ::llistxattr(path.c_str(), nullptr, 0);
    if (length <= 0) return attributes;
    std::string names(static_cast<std::size_t>(length), '\0');
    const ssize_t got = ::llistxattr(path.c_str(), names.data(), names.size());
    for (std::size_t at = 0; got > 0 && at < static_cast<std::size_t>(got);) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        if (!name.starts_with("user.")) continue;
        const ssize_t size = ::lgetxattr(path.c_str(), name.c_str(), nullptr, 0);
        std::string value(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
        if (size > 0) ::lgetxattr(path.c_str(), name.c_str(), value.data(), value.size());
        attributes[name] = value;
    }
    return attributes;
}

inline std::string AclText(const std::string& path) {
    acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (!acl) return "(none)";
    char* text = ::acl_to_any_text(acl, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string result = text ? text : "(unreadable)";
    ::acl_free(text);
    ::acl_free(acl);
    return result;
}

inline FileAttributes ReadAttributes(const std::string& path) {
    FileAttributes a;
    if (::lstat(path.c_str(), &a.st) != 0) return a;
    a.exists = true;
    a.acl = AclText(path);
    a.userAttributes = UserAttributes(path);
    return a;
}

// Sets an ACL given as text ("u::rw-,u:12345:rw-,g::r--,m::rw-,o::---").
// With type ACL_TYPE_DEFAULT, the default ACL of a folder.
inline bool SetAcl(const std::string& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
    acl_t acl = ::acl_from_text(text);
    if (!acl) return false;
    const bool set = ::acl_set_file(path.c_str(), type, acl) == 0;
    ::acl_free(acl);
    return set;
}

// Whether files in folder can carry user extended attributes.
inline bool HoldsUserAttributes(const fs::path& folder) {
    const fs::path probe = folder / ".attribute-probe";
    WriteFile(probe, "");
    const bool held = ::setxattr(probe.c_str(), "user.probe", "1", 1, 0) == 0;
    fs::remove(probe);
    return held;
}

// What each class of user may do with a file, by its ACL (or mode): "owner",
// "group" (the owning group), "other", and "user:ID" and "group:ID" for the
// named entries; the bits are r=4, w=2, x=1, the mask applied.
inline std::map<std::string, int> EffectiveAccess(const std::string& path) {
    std::map<std::string, int> access;
    acl_t acl = ::acl_get_file(path.c_str(), ACL_TYPE_ACCESS);
    if (!acl) return access;
    int mask = 7;
    std::vector<std::pair<std::string, int>> masked;
    acl_entry_t entry;
    for (int which = ACL_FIRST_ENTRY; ::acl_get_entry(acl, which, &entry) == 1;
         which = ACL_NEXT_ENTRY) {
        acl_tag_t tag;
        acl_permset_t permset;
        ::acl_get_tag_type(entry, &tag);
        ::acl_get_permset(entry, &permset);
        const int bits = (::acl_get_perm(permset, ACL_READ) == 1 ? 4 : 0) |
                         (::acl_get_perm(permset, ACL_WRITE) == 1 ? 2 : 0) |
                         (::acl_get_perm(permset, ACL_EXECUTE) == 1 ? 1 : 0);
        std::string id;
        if (tag == ACL_USER || tag == ACL_GROUP) {
            void* qualifier = ::acl_get_qualifier(entry);
            id = std::to_string(tag == ACL_USER ? *static_cast<uid_t*>(qualifier)
                                                : *static_cast<gid_t*>(qualifier));
            ::acl_free(qualifier);
        }
        switch (tag) {
            case ACL_USER_OBJ:
                access["owner"] = bits;
                break;
            case ACL_OTHER:
                access["other"] = bits;
                break;
            case ACL_MASK:
                mask = bits;
                break;
            case ACL_GROUP_OBJ:
                masked.push_back({"group", bits});
                break;
            case ACL_USER:
                masked.push_back({"user:" + id, bits});
                break;
            case ACL_GROUP:
                masked.push_back({"group:" + id, bits});
                break;
            default:
                break;
        }
    }
    for (const auto& [who, bits] : masked) access[who] = bits & mask;
    ::acl_free(acl);
    return access;
}

// Who may do more with target than sourceAccess (the source's EffectiveAccess)
// allowed: one line per class, or empty. A user or group the source does not
// name falls back to "other" there. Given the source's group (sourceGroup)
// and where the target's differs, the target's owning group is held against
// what the source gave that group, and the target's "other" also against the
// source's owning group, whose members fall under it on the target.
inline std::string WidenedAccess(const std::map<std::string, int>& sourceAccess,
                                 const std::string& target,
                                 gid_t sourceGroup = static_cast<gid_t>(-1)) {
    struct stat targetStat {};
    const bool otherGroup = sourceGroup != static_cast<gid_t>(-1) &&
                            ::stat(target.c_str(), &targetStat) == 0 &&
                            targetStat.st_gid != sourceGroup;
    const auto allowedTo = [&](const std::string& who) {
        const auto it = sourceAccess.find(who);
        const auto other = sourceAccess.find("other");
        return it != sourceAccess.end()      ? it->second
               : other != sourceAccess.end() ? other->second
                                             : 0;
    };
    std::ostringstream widened;
    for (const auto& [who, bits] : EffectiveAccess(target)) {
        if (who == "owner") continue;
        int allowed = allowedTo(who);
        if (otherGroup && who == "group")
            allowed = allowedTo("group:" + std::to_string(targetStat.st_gid));
        if (otherGroup && who == "other") allowed &= allowedTo("group");
        const int more = bits & ~allowed;
        if (more) {
            widened << who << " may now " << ((more & 4) ? "r" : "") << ((more & 2) ? "w" : "")
                    << ((more & 1) ? "x" : "") << " (target's ACL " << AclText(target) << ")\n";
        }
    }
    return widened.str();
}

}  // namespace kestrin::testing
