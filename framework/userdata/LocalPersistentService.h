/*
 * Holds one record in memory and mirrors it to one file. Loading runs from file through optional
 * deciphering to JSON and record, and saving runs the same way back. Renew and SetRaw replace the
 * record and save at once, whereas changes made through Get reach the file only when Save is
 * called.
 */
#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "framework/userdata/EncryptionUtil.h"
#include "framework/userdata/ILocalPersistentService.h"
#include "framework/userdata/JsonService.h"
#include "platform/core/Delegate.h"
#include "platform/files/Files.h"
#include "platform/settings/SettingsStore.h"

namespace QUserData {

// T is a record in the sense of JsonService.
template <class T>
class LocalPersistentService final : public ILocalPersistentService<T> {
 public:
  explicit LocalPersistentService(std::string fullPath, bool useEncrypt = true)
      : _fullPath(std::move(fullPath)), _useEncrypt(useEncrypt) {}
  LocalPersistentService(std::string fullPath, const std::string& content, bool useEncypt)
      : LocalPersistentService(std::move(fullPath), useEncypt) {
    // Constructing with content therefore writes the file, and can throw for bad JSON or a failed
    // write.
    SetRaw(content);
  }

  // Sees a renewed record before its first save.
  engine::Delegate<T&> OnInitDefaultValue;

  void Load() override {
    if (_obj) return;
    // Only a file known to be absent may be replaced; one that cannot even be looked at fails in Read.
    std::error_code lookFailed;
    if (!std::filesystem::exists(_fullPath, lookFailed) && !lookFailed) return Renew();

    std::string text = engine::Files::Read(_fullPath, engine::Files::StoredFileLimit);
    // The mark has to go before deciphering too, as it is not Base64.
    if (text.starts_with(ByteOrderMark)) text.erase(0, ByteOrderMark.size());
    // Assigned only after every step has succeeded, so a failure leaves no record held and a later
    // Load tries again.
    _obj = JsonService::ToObject<T>(_useEncrypt ? EncryptionUtil::Decrypt(text) : text);
  }

  void Save() override {
    const std::string text = ToRaw();
    engine::Files::WriteAtomically(_fullPath, _useEncrypt ? EncryptionUtil::Encrypt(text) : text);
  }

  void Renew() override {
    _obj = T();
    OnInitDefaultValue(*_obj);
    Save();
  }

  T& Get() override {
    if (!_obj) throw engine::InvalidStateError("no record is loaded");
    return *_obj;
  }

  std::string ToRaw() override { return JsonService::ToJson(Get(), false); }

  void SetRaw(const std::string& content) override {
    // Bad JSON throws before the assignment and keeps the old record; a failed save leaves the new
    // one held but not stored.
    _obj = JsonService::ToObject<T>(content);
    Save();
  }

  bool isSetNoBackupFlagInICloud() const { return engine::Settings().GetInt(_fullPath, 0) > 0; }
  void setNoBackupFlagInICloud() const {
    engine::Settings().SetInt(_fullPath, 9999);
    engine::Settings().Save();
  }

 private:
  static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

  // Empty until Load, Renew or SetRaw fills it.
  std::optional<T> _obj;
  std::string _fullPath;
  bool _useEncrypt;
};

}  // namespace QUserData
