#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "foundation/object/SCLMessageHandler.h"
#include "foundation/text/SCLString.h"
#include "foundation/text/SCLWString.h"

// An action that can be undone: a command, a text that names it, and named parameters. The undo
// manager keeps it and hands it to its receiver to be done, undone and redone.
class SCLUserMessage : public SCLMessage {
  SCL_CLASS(SCLUserMessage, SCLMessage);

 public:
  enum class State { kDo = 0, kUndo = 1, kRedo = 2 };

  static std::unique_ptr<SCLUserMessage> Create(OSType command, const SCLWString& text,
                                                intptr_t text_value = 0);
  void Set(OSType command, const SCLWString& text, intptr_t text_value = 0);

  // Hands the action to the current undo manager, to be performed by `receiver` or, when that is
  // null, by its own receiver. Without an undo manager it answers false and the caller keeps it.
  static bool Post(std::unique_ptr<SCLUserMessage>& action, SCLMessageHandler* receiver = nullptr);

  // The text is localisable. The value is the caller's own.
  void SetText(const SCLWString& text, intptr_t value);
  const SCLWString& GetText() const { return text_; }
  void SetTextValue(intptr_t value) { text_value_ = value; }
  intptr_t GetTextValue() const { return text_value_; }

  // The localised text, with each placeholder replaced by its parameter. "%D:count%" gives an
  // int32_t, P and B two floats, R four floats and S an 8-bit string. "%%" is a percent sign.
  SCLWString FormatText() const;

  // Null once the receiver has been deleted.
  void SetReceiver(SCLMessageHandler* receiver) { receiver_ = receiver; }
  SCLMessageHandler* GetReceiver() const { return receiver_.get(); }

  void SetState(State state) { state_ = state; }
  State GetState() const { return state_; }
  bool IsDo() const { return state_ == State::kDo; }
  bool IsUndo() const { return state_ == State::kUndo; }
  bool IsRedo() const { return state_ == State::kRedo; }

  // A name holds either one value or an array; storing the other kind replaces what it held.
  bool HasParam(std::string_view name) const { return FindParam(name) != nullptr; }
  void RemoveParam(std::string_view name);

  // Single values. A getter answers false when there is none, or when it does not fit `buffer`.
  void SetParam(std::string_view name, size_t size, const void* data);
  void SetParam(std::string_view name, const SCLString& text);
  void SetParam(std::string_view name, const SCLWString& text);
  bool GetParam(std::string_view name, std::span<std::byte> buffer) const;
  bool GetParam(std::string_view name, SCLString& text) const;
  bool GetParam(std::string_view name, SCLWString& text) const;
  // -1 when absent, and 0 for an array.
  int32_t GetParamSize(std::string_view name) const;

  // Array elements. An index outside the array inserts at the nearer end.
  void SetArrayParam(std::string_view name, int32_t index, size_t size, const void* data);
  void SetArrayParam(std::string_view name, int32_t index, const SCLString& text);
  void SetArrayParam(std::string_view name, int32_t index, const SCLWString& text);
  bool GetArrayParam(std::string_view name, int32_t index, std::span<std::byte> buffer) const;
  bool GetArrayParam(std::string_view name, int32_t index, SCLString& text) const;
  bool GetArrayParam(std::string_view name, int32_t index, SCLWString& text) const;
  // -1 when there is no such element.
  int32_t GetArrayParamSize(std::string_view name, int32_t index) const;
  int32_t GetArrayCount(std::string_view name) const;
  void RemoveArrayParam(std::string_view name, int32_t index);

  // Plain values, stored as their bytes. A value of another size reads as absent.
  template <typename T>
  void SetValue(std::string_view name, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    SetParam(name, sizeof(T), &value);
  }
  template <typename T>
  std::optional<T> GetValue(std::string_view name) const {
    return Decode<T>(FindValue(name));
  }
  template <typename T>
  void SetArrayValue(std::string_view name, int32_t index, const T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    SetArrayParam(name, index, sizeof(T), &value);
  }
  template <typename T>
  std::optional<T> GetArrayValue(std::string_view name, int32_t index) const {
    return Decode<T>(FindElement(name, index));
  }

 private:
  using Bytes = std::vector<std::byte>;
  using Array = std::vector<Bytes>;
  using Param = std::variant<Bytes, Array>;

  const Param* FindParam(std::string_view name) const;
  const Bytes* FindValue(std::string_view name) const;
  const Bytes* FindElement(std::string_view name, int32_t index) const;
  static bool CopyOut(const Bytes* bytes, std::span<std::byte> buffer);

  template <typename T>
  static std::optional<T> Decode(const Bytes* bytes) {
    T value{};
    if (!bytes || bytes->size() != sizeof(T)) return std::nullopt;
    CopyOut(bytes, std::as_writable_bytes(std::span(&value, 1)));
    return value;
  }

  std::map<std::string, Param, std::less<>> params_;
  SCLWString text_;
  SCLWeakRef<SCLMessageHandler> receiver_;
  State state_ = State::kDo;
  intptr_t text_value_ = 0;
};
