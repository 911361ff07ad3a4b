#pragma once
#include <string>

#include "platform/core/Errors.h"

struct MissingServiceError : engine::MissingReferenceError {
  using MissingReferenceError::MissingReferenceError;
};

// One of G's services. It tests as false until start-up has built it, and for good when that failed; using it
// then throws a MissingServiceError that names it, which a screen reports instead of crashing.
template <class T>
class ServiceRef {
 public:
  ServiceRef(T* service, const char* name) : service_(service), name_(name) {}

  T* get() const { return service_; }
  explicit operator bool() const { return service_ != nullptr; }
  T& operator*() const {
    if (!service_) throw MissingServiceError(std::string("The ") + name_ + " is not available");
    return *service_;
  }
  T* operator->() const { return &**this; }

 private:
  T* service_;
  const char* name_;
};
