#pragma once
#include <array>

namespace kernel {

// A table of entries 0 to LastIndex, indexed as table(i). An index outside it never reaches past
// the end: it gives a detached blank entry, so a write is dropped and a read sees a blank entry.
template <typename Entry, int LastIndex>
class BoundedTable {
 public:
  static constexpr int kLastIndex = LastIndex;

  static constexpr bool Contains(int index) { return index >= 0 && index <= LastIndex; }

  Entry& operator()(int index) {
    if (Contains(index)) return entries_[static_cast<std::size_t>(index)];
    detached_ = Entry{};
    return detached_;
  }
  const Entry& operator()(int index) const {
    static const Entry blank{};
    return Contains(index) ? entries_[static_cast<std::size_t>(index)] : blank;
  }

 private:
  std::array<Entry, LastIndex + 1> entries_{};
  Entry detached_{};
};

}  // namespace kernel
