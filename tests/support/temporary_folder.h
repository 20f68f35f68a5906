#pragma once
// A temporary folder that is removed with everything below it when it goes
// out of scope, also when a test failed half-way, also below folders left
// read-only, and also for names that are not UTF-8 (QTemporaryDir cannot).

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QString>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace kestrin::testing {

class TemporaryFolder {
  public:
    // In the folder for temporary files (TMPDIR, else /tmp), or in under.
    explicit TemporaryFolder(std::string under = {}) {
        const char* tmp = std::getenv("TMPDIR");
        if (under.empty()) under = tmp && *tmp ? tmp : "/tmp";
        std::string pattern = under + "/kestrin-test-XXXXXX";
        if (::mkdtemp(pattern.data())) path_ = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        if (path_.empty()) return;
        MakeRemovable(path_);
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    bool isValid() const { return !path_.empty(); }
    // As QTemporaryDir gives it, so that either serves.
    QString path() const { return QString::fromStdString(path_); }
    const std::string& Path() const { return path_; }

  private:
    // Every folder below path writable and searchable, so that its entries can go.
    static void MakeRemovable(const std::filesystem::path& folder) {
        struct stat st {};
        if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return;
        ::chmod(folder.c_str(), st.st_mode | S_IRWXU);
        std::error_code error;
        for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            MakeRemovable(it->path());
        }
    }

    std::string path_;
};

}  // namespace kestrin::testing
