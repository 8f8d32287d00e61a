#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace gv {

// Everything that holds key material or plain text outside the cipher's own
// state goes through this header: one wiping function, one self-wiping
// buffer and one self-wiping text.

// Fills memory so that the stores survive optimisation even when the buffer
// is released right afterwards.
void SecureFill(void* data, std::size_t size, std::uint8_t value) noexcept;

// A work buffer of a size known when it is made: inside the object up to
// kSmall elements, so the usual short texts need no heap, on the heap beyond
// that. Every byte is overwritten with kWipe when it goes.
template <class T, std::size_t kSmall, std::uint8_t kWipe = 0>
class TSecretBuffer final {
 public:
  explicit TSecretBuffer(std::size_t size) : size_(size) {
    if (size > kSmall) {
      large_.resize(size);
      data_ = large_.data();
    }
  }
  TSecretBuffer(const TSecretBuffer&) = delete;
  TSecretBuffer& operator=(const TSecretBuffer&) = delete;
  ~TSecretBuffer() { SecureFill(data_, size_ * sizeof(T), kWipe); }

  T* Data() noexcept { return data_; }
  const T* Data() const noexcept { return data_; }
  std::size_t Size() const noexcept { return size_; }

 private:
  std::array<T, kSmall> small_;
  std::vector<T> large_;
  T* data_ = small_.data();
  std::size_t size_;
};

// A text that holds a secret (a pass phrase or its parts). It never lets its
// characters be moved to a new block behind its back: every change that may
// grow it reserves first, and the whole capacity is wiped before the block
// is given back or reused, and when the text goes.
template <class CharT>
class TBasicSecretText final {
 public:
  using TView = std::basic_string_view<CharT>;

  TBasicSecretText() = default;
  explicit TBasicSecretText(TView text) { Assign(text); }
  // Takes over a string's block; a short string's characters, which a move
  // copies, are wiped in the source.
  explicit TBasicSecretText(std::basic_string<CharT>&& text) noexcept : text_(std::move(text)) { WipeString(text); }
  TBasicSecretText(TBasicSecretText&& other) noexcept : text_(std::move(other.text_)) { other.Wipe(); }
  TBasicSecretText& operator=(TBasicSecretText&& other) noexcept {
    Wipe();
    text_.swap(other.text_);
    other.Wipe();
    return *this;
  }
  TBasicSecretText(const TBasicSecretText&) = delete;
  TBasicSecretText& operator=(const TBasicSecretText&) = delete;
  ~TBasicSecretText() { Wipe(); }

  void Assign(TView text) {
    Wipe();
    Reserve(text.size());
    text_.assign(text);
  }
  // Capacity for n characters; a larger block gets the old text, which is
  // wiped in the old block.
  void Reserve(std::size_t n) {
    if (n <= text_.capacity()) return;
    std::basic_string<CharT> larger;
    larger.reserve(n);
    larger.assign(text_);
    Wipe();
    text_.swap(larger);
  }
  void Append(CharT c) {
    if (text_.size() == text_.capacity()) Reserve(2 * text_.capacity() + 1);
    text_.push_back(c);
  }
  void PopBack() {
    text_.back() = CharT{};
    text_.pop_back();
  }
  // Overwrites every character the block can hold and empties the text.
  void Wipe() noexcept { WipeString(text_); }

  TView View() const noexcept { return text_; }
  const std::basic_string<CharT>& Str() const noexcept { return text_; }
  bool Empty() const noexcept { return text_.empty(); }
  std::size_t Size() const noexcept { return text_.size(); }
  CharT Back() const { return text_.back(); }

 private:
  static void WipeString(std::basic_string<CharT>& s) noexcept {
    s.resize(s.capacity());  // never reallocates
    SecureFill(s.data(), s.size() * sizeof(CharT), 0);
    s.clear();
  }

  std::basic_string<CharT> text_;
};

using TSecretText = TBasicSecretText<char16_t>;
using TSecretBytes = TBasicSecretText<char>;

}  // namespace gv
