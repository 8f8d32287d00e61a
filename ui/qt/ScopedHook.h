#pragma once
#include <type_traits>
#include <utility>

namespace gv::qtk {

// Sets a test hook for the guard's lifetime and puts back what it held
// before, so a test that fails half-way leaves no hook pointing into it.
template <class THook>
class TScopedHook final {
 public:
  TScopedHook(THook& hook, std::type_identity_t<THook> value)
      : hook_(hook), saved_(std::exchange(hook, std::move(value))) {}
  ~TScopedHook() { hook_ = std::move(saved_); }
  TScopedHook(const TScopedHook&) = delete;
  TScopedHook& operator=(const TScopedHook&) = delete;

 private:
  THook& hook_;
  THook saved_;
};

}  // namespace gv::qtk
