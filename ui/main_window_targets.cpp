// What a run will meet under the preview's new names in the output folder.

#include <QComboBox>
#include <deque>
#include <future>
#include <string_view>
#include <unordered_set>

#include "engine/file_name_parts.h"
#include "fileops/platform_files.h"
#include "ui/main_window.h"

namespace kestrin {
namespace {

std::string Bytes(const QString& text) { return text.toUtf8().toStdString(); }

// Names folded where the file system folds case, kept where the views into
// them stay valid.
class NameKeys {
  public:
    explicit NameKeys(bool foldsCase) : foldsCase_(foldsCase) {}
    std::string_view operator()(std::string_view name) {
        if (!foldsCase_) return name;
        return folded_.emplace_back(platform::FoldedName(std::string(name)));
    }

  private:
    bool foldsCase_;
    std::deque<std::string> folded_;
};

}  // namespace

std::future<std::vector<NameList>> MainWindow::ListOutputAside() const {
    // Only the file layer runs there; it touches nothing of the window.
    return std::async(std::launch::async | std::launch::deferred,
                      [folder = WithTrailingSeparator(Bytes(outputFolderBox_->currentText()))] {
                          std::vector<NameList> listed;
                          platform::ListFileNames(folder, 32768, [&](NameList&& batch) {
                              listed.push_back(std::move(batch));
                          });
                          return listed;
                      });
}

void MainWindow::MarkTargets(std::future<std::vector<NameList>> listing) {
    const NameList& newNames = previewModel_.Names();
    const NameList& inputs = inputModel_.Names();
    std::vector<TargetMark> marks;
    if (newNames.empty()) {
        previewModel_.SetTargetMarks(std::move(marks));
        return;
    }
    const std::string output = WithTrailingSeparator(Bytes(outputFolderBox_->currentText()));
    int error = 0;
    const platform::HeldFolder outFolder = platform::OpenFolder(output, error);
    if (!outFolder.IsOpen()) {
        previewModel_.SetTargetMarks(std::move(marks));
        return;
    }
    const platform::FolderTraits& traits = TraitsOf(outFolder);
    const std::string input = WithTrailingSeparator(listedFolder_);
    const platform::HeldFolder inFolder = platform::OpenFolder(input, error);
    std::optional<platform::FileIdentity> inIdentity;
    if (inFolder.IsOpen()) inIdentity = platform::IdentityOf(inFolder);
    const std::optional<platform::FileIdentity> outIdentity = platform::IdentityOf(outFolder);
    const bool known = inIdentity.has_value() && outIdentity.has_value();
    const platform::FileIdentity in = inIdentity.value_or(platform::FileIdentity{});
    const platform::FileIdentity out = outIdentity.value_or(platform::FileIdentity{});
    const bool sameFolder = known && in == out;

    // One listing of the output folder, its names as its file system compares them.
    NameKeys key(traits.foldsCase);
    if (!listing.valid()) listing = ListOutputAside();
    const std::vector<NameList> listed = listing.get();
    std::unordered_set<std::string_view> present;
    std::size_t count = 0;
    for (const NameList& batch : listed) count += batch.size();
    present.reserve(count + newNames.size());
    for (const NameList& batch : listed) {
        for (const std::string_view name : batch) present.insert(key(name));
    }
    // The input files, where they are in the output folder too.
    std::unordered_set<std::string_view> inputKeys;
    if (sameFolder) {
        inputKeys.reserve(inputs.size());
        for (const std::string_view name : inputs) inputKeys.insert(key(name));
    }

    const bool copy = Mode() == TransferMode::Copy;
    marks.assign(newNames.size(), TargetMark::None);
    const std::size_t rows = std::min(newNames.size(), inputs.size());
    for (std::size_t i = 0; i < rows; ++i) {
        if (!previewModel_.CheckAt(i).Usable()) continue;
        const std::string_view newName = newNames[i];
        const std::string_view target = key(newName);
        if (copy) {
            if (!present.contains(target)) continue;
            marks[i] = inputKeys.contains(target) ? TargetMark::IsInput : TargetMark::Replaces;
            continue;
        }
        // A Move goes in list order: a file moved out of the same folder
        // frees its name for the files after it.
        const std::string_view inputName = inputs[i];
        const std::string_view source = key(inputName);
        bool refused = present.contains(target);
        // Renamed in place to another spelling of its own name.
        if (refused && sameFolder && traits.foldsCase && newName != inputName && target == source)
            refused = false;
        if (refused) {
            marks[i] = TargetMark::Exists;
            continue;
        }
        if (sameFolder) present.erase(source);
        present.insert(target);
    }
    previewModel_.SetTargetMarks(std::move(marks));
}

}  // namespace kestrin
