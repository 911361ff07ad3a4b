#pragma once
#include <string>

namespace QUserData {

// One record kept in one file.
template <class T>
class ILocalPersistentService {
 public:
  virtual ~ILocalPersistentService() = default;

  // Reads the file, or renews when there is none; does nothing once a record is held. A file that cannot be used is
  // left untouched: IoError when it cannot be read, ArgumentMissingError when it is empty, otherwise FormatError.
  virtual void Load() = 0;
  // Replaces the whole file, all or nothing. Throws IoError.
  virtual void Save() = 0;
  // Holds a default record and saves it.
  virtual void Renew() = 0;
  // The held record itself. This, Save and ToRaw throw InvalidStateError while there is none.
  virtual T& Get() = 0;
  // Plain JSON, never enciphered.
  virtual std::string ToRaw() = 0;
  // Holds the record that plain JSON describes and saves it.
  virtual void SetRaw(const std::string& content) = 0;
};

}  // namespace QUserData
