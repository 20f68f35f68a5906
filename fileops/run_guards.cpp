#include "fileops/run_guards.h"

#include "fileops/target_decision.h"

namespace kestrin::run_detail {

RunGuards::RunGuards(const TransferLists& lists, bool foldsCase, bool byName, bool sameFolder)
    : lists_(lists),
      foldsCase_(foldsCase),
      byName_(byName),
      sameFolder_(sameFolder),
      written_([this](std::int64_t i) { return NameKey(lists_.NewName(i)); }, lists.InputCount()) {
    // A Copy that learns of a target from the link that publishes its copy
    // looks at the inputs only when a target first stands there: until
    // then, no file was replaced. Their names are known from the start.
    if (byName_ && sameFolder_) {
        for (std::int64_t i = 0; i < lists.InputCount(); ++i)
            inputNames_.insert(NameKey(lists.InputName(i)));
    }
}

std::string RunGuards::NameKey(const std::string& name) const {
    return foldsCase_ ? platform::FoldedName(name) : name;
}

void RunGuards::RememberInputs(const platform::HeldFolder& input, NamesToCome& namesToCome,
                               std::int64_t namesFrom, bool oneNameWaits) {
    if (inputsKnown_) return;
    inputsKnown_ = true;
    const std::int64_t count = lists_.InputCount();
    inputs_.reserve(static_cast<std::size_t>(count) * 2);
    for (std::int64_t i = 0; i < count; ++i) {
        const std::string name = lists_.InputName(i);
        if (sameFolder_ && written_.HasName(NameKey(name))) continue;
        const auto entry = platform::InspectEntry(input, name);
        if (!entry) continue;
        inputs_.insert(entry->identity);
        if (entry->linkCount > 1 && !entry->isFolder && i >= namesFrom)
            ++namesToCome[entry->identity];
        if (entry->isLink) {
            if (const auto followed = platform::FollowedIdentity(input, name))
                inputs_.insert(*followed);
        }
    }
    // Where no name of it waits, a file of one name in the list has none to come.
    const std::int64_t least = oneNameWaits ? 1 : 2;
    std::erase_if(namesToCome, [&](const auto& names) { return names.second < least; });
}

FileFailure RunGuards::CopyRefusal(const platform::HeldFolder& input,
                                   const platform::HeldFolder& output, const std::string& inputName,
                                   const std::string& newName, bool& replacing) const {
    const auto existing = platform::InspectEntry(output, newName);
    replacing = existing.has_value();
    if (!existing) return FileFailure::None;
    TargetFacts target;
    target.present = true;
    if (const auto from = platform::InspectEntry(input, inputName))
        target.sourceSpecial = from->isSpecial;
    target.folder = existing->isFolder;
    target.special = existing->isSpecial;
    const std::string key = NameKey(newName);
    target.isInput = inputs_.contains(existing->identity) || (byName_ && inputNames_.contains(key));
    target.written = written_.HasIdentity(existing->identity) || written_.HasName(key);
    return kestrin::CopyRefusal(target);
}

void RunGuards::NoteWritten(platform::FileIdentity written, std::int64_t position) {
    written_.Note(written, position);
}

}  // namespace kestrin::run_detail
