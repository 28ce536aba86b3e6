// Memory for the large column stores (the element table, the point stores): it comes zeroed from
// the operating system and is not touched before use, so a store of millions of entries costs
// nothing until its entries are written, and its pages are given back when it is freed.
//
// ZeroColumn<T> is a std::vector whose new entries (resize, a store grown) are zero as with any
// vector but are not written: its memory beyond its size always holds zero (fresh memory is zero,
// and a column that gets smaller sets the entries it gives up back to zero), so that untouched
// pages stay untouched. Large
// blocks start at staggered offsets inside their pages, so that parallel columns of equal length
// do not all start at the same place of a page and contend for the same cache sets.
#pragma once
#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace vovida::platform {

// size bytes of zeroed memory (aligned to 64 bytes), or nullptr when there is none.
void* AllocateZeroed(std::size_t size);
// Gives back memory of AllocateZeroed of the same size.
void FreeZeroed(void* p, std::size_t size);

template <class T>
struct ZeroAllocator {
  using value_type = T;
  ZeroAllocator() = default;
  template <class U>
  ZeroAllocator(const ZeroAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    void* p = AllocateZeroed(n * sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept { FreeZeroed(p, n * sizeof(T)); }

  // A new entry without a value is the zero the memory holds already (see ZeroColumn).
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(static_cast<Args&&>(args)...);
  }
  template <class U>
  bool operator==(const ZeroAllocator<U>&) const noexcept {
    return true;
  }
};

template <class T>
class ZeroColumn : public std::vector<T, ZeroAllocator<T>> {
  using Base = std::vector<T, ZeroAllocator<T>>;

 public:
  using Base::Base;
  ZeroColumn() = default;
  ZeroColumn(const ZeroColumn&) = default;
  ZeroColumn(ZeroColumn&&) noexcept = default;
  ZeroColumn& operator=(ZeroColumn&&) noexcept = default;
  ZeroColumn& operator=(const ZeroColumn& other) {
    if (this != &other) {
      clear();
      Base::operator=(other);
    }
    return *this;
  }
  template <class It>
  void assign(It first, It last) {
    clear();
    Base::assign(first, last);
  }
  void assign(std::size_t n, const T& value) {
    clear();
    Base::assign(n, value);
  }
  // Entries given up are set back to zero first.
  void resize(std::size_t n) {
    Shrink(n);
    Base::resize(n);
  }
  void resize(std::size_t n, const T& value) {
    Shrink(n);
    Base::resize(n, value);
  }
  void clear() { resize(0); }
  // The other ways of giving up entries are not offered.
  void pop_back() = delete;
  template <class... A>
  void erase(A&&...) = delete;
  template <class... A>
  void insert(A&&...) = delete;
  template <class... A>
  void emplace(A&&...) = delete;

 private:
  void Shrink(std::size_t n) {
    if (n < this->size()) std::fill(this->begin() + static_cast<std::ptrdiff_t>(n), this->end(), T{});
  }
};

// Empties the column and gives it n + 1 zero entries in fresh memory (indices 0..n).
template <class T>
void ResetZeroColumn(ZeroColumn<T>& column, std::size_t last) {
  ZeroColumn<T>().swap(column);
  column.resize(last + 1);
}

// Gives the column n entries: when it gets smaller, its first n entries move to fresh memory and the
// old memory goes back whole, without clearing the entries given up (pages never touched stay so).
template <class T>
void ResizeZeroColumnFresh(ZeroColumn<T>& column, std::size_t n) {
  if (n >= column.size()) {
    column.resize(n);
    return;
  }
  ZeroColumn<T>(column.begin(), column.begin() + static_cast<std::ptrdiff_t>(n)).swap(column);
}

}  // namespace vovida::platform
