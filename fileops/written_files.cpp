#include "fileops/written_files.h"

namespace kestrin::run_detail {
namespace {

std::size_t InodeSlot(std::uint64_t inode, std::size_t mask) {
    return static_cast<std::size_t>((inode * 0x9E3779B97F4A7C15ULL) >> 17) & mask;
}

}  // namespace

void WrittenFiles::Note(platform::FileIdentity written, std::string_view key) {
    if (!HasName(key)) {
        keys_.PushBack(key);
        names_.Insert(keys_.size() - 1);
    }
    if (written.inode == 0) return;
    if (!deviceKnown_) {
        device_ = written.device;
        deviceKnown_ = true;
    }
    if (written.device != device_) {
        elsewhere_.insert(written);
        return;
    }
    if ((inodeCount_ + 1) * 2 > inodes_.size()) {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, inodes_.size() * 2), 0);
        old.swap(inodes_);
        inodeCount_ = 0;
        for (const std::uint64_t inode : old) {
            if (inode != 0) PlaceInode(inode);
        }
    }
    PlaceInode(written.inode);
}

void WrittenFiles::PlaceInode(std::uint64_t inode) {
    const std::size_t mask = inodes_.size() - 1;
    for (std::size_t at = InodeSlot(inode, mask);; at = (at + 1) & mask) {
        if (inodes_[at] == inode) return;
        if (inodes_[at] == 0) {
            inodes_[at] = inode;
            ++inodeCount_;
            return;
        }
    }
}

bool WrittenFiles::HasIdentity(platform::FileIdentity identity) const {
    if (identity.inode == 0 || !deviceKnown_) return false;
    if (identity.device != device_) return elsewhere_.contains(identity);
    const std::size_t mask = inodes_.size() - 1;
    for (std::size_t at = InodeSlot(identity.inode, mask);; at = (at + 1) & mask) {
        if (inodes_[at] == identity.inode) return true;
        if (inodes_[at] == 0) return false;
    }
}

}  // namespace kestrin::run_detail
