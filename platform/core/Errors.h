#pragma once
#include <stdexcept>

namespace engine {

// One type per kind of failure, so that a caller can catch exactly what it can handle.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};
struct InvalidStateError : Error {
  using Error::Error;
};
struct ArgumentError : Error {
  using Error::Error;
};
struct ArgumentMissingError : ArgumentError {
  using ArgumentError::ArgumentError;
};
struct OutOfRangeError : ArgumentError {
  using ArgumentError::ArgumentError;
};
// An object reference that was never set, or whose object is destroyed.
struct MissingReferenceError : Error {
  using Error::Error;
};
struct NullReferenceError : Error {
  using Error::Error;
};
struct KeyNotFoundError : Error {
  using Error::Error;
};
struct InvalidCastError : Error {
  using Error::Error;
};
struct FormatError : Error {
  using Error::Error;
};
struct IoError : Error {
  using Error::Error;
};

}  // namespace engine
