// An argument through which a procedure hands a value back, as a by-reference argument of the
// original program did: a variable passed receives the value; any other expression (a literal, a
// computed value) passes a copy whose result is dropped.
#pragma once

namespace vovida {

template <class T>
class ByRef {
 public:
  ByRef(T& variable) : target_(&variable), value_(variable) {}  // NOLINT: a variable binds as it is
  ByRef(const T& value) : value_(value) {}                       // NOLINT: so does a copy
  operator T() const { return value_; }
  // The value now, and the value handed back.
  const T& Value() const { return value_; }
  void Set(const T& v) {
    value_ = v;
    if (target_) *target_ = v;
  }

 private:
  T* target_ = nullptr;
  T value_;
};

}  // namespace vovida
