#pragma once
// A list of names packed into one buffer: the bytes of every name one after
// another, and where each one ends. A folder of a million files costs its
// name bytes and four bytes a name, with no allocation per name. The names
// of one list hold at most kMaxBytes bytes together.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace kestrin {

class NameList {
  public:
    class const_iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        const_iterator() = default;
        const_iterator(const NameList* list, std::size_t index) : list_(list), index_(index) {}
        std::string_view operator*() const { return (*list_)[index_]; }
        const_iterator& operator++() {
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const const_iterator& other) const { return index_ == other.index_; }

      private:
        const NameList* list_ = nullptr;
        std::size_t index_ = 0;
    };

    static constexpr std::size_t kMaxBytes = 0xFFFFFFFF;

    NameList() = default;
    NameList(std::initializer_list<std::string_view> names);
    explicit NameList(const std::vector<std::string>& names);

    std::size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = i == 0 ? 0 : ends_[i - 1];
        return std::string_view(bytes_.data() + begin, ends_[i] - begin);
    }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    // Room for this many names of this many bytes in all.
    void Reserve(std::size_t names, std::size_t bytes);
    // Throws std::length_error when name does not fit.
    void PushBack(std::string_view name) {
        if (name.size() > kMaxBytes - bytes_.size()) ThrowFull();
        bytes_.append(name);
        ends_.push_back(static_cast<std::uint32_t>(bytes_.size()));
    }
    // Gives back room held beyond the names.
    void ShrinkToFit();

    // The names but those at the rows given in ascending order.
    NameList Without(const std::vector<int>& ascendingRows) const;
    // A copy of every name, for code that wants one string a name.
    std::vector<std::string> Strings() const;
    // The bytes of all names together.
    std::size_t ByteCount() const { return bytes_.size(); }

    // Puts the names in the order of NameOrderLess (engine/name_order.h).
    friend void SortInNameOrder(NameList& names);

    friend bool operator==(const NameList& a, const NameList& b) {
        return a.ends_ == b.ends_ && a.bytes_ == b.bytes_;
    }

  private:
    [[noreturn]] static void ThrowFull();

    std::string bytes_;
    std::vector<std::uint32_t> ends_;
};

}  // namespace kestrin
