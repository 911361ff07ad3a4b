#pragma once
#include <any>
#include <exception>
#include <memory>

#include "platform/core/Component.h"

namespace Utils::TaskExtensions {

// A running task that keeps its exception, and that ends early on yielding a value of exactly the type T.
template <class T>
struct TypedTask {
  T returnVal{};
  std::exception_ptr e;
  engine::TaskHandle task;  // await it for the end; it never throws

  const T& Value() const {
    if (e) std::rethrow_exception(e);
    return returnVal;
  }

  static engine::Task Wrap(std::shared_ptr<TypedTask> self, engine::Task routine) {
    routine.ObserveYields([&self](const std::any& yielded) {
      const T* value = std::any_cast<T>(&yielded);
      if (value) self->returnVal = *value;
      return value != nullptr;
    });
    try {
      co_await routine;
    } catch (...) {
      self->e = std::current_exception();
    }
  }
};

template <class T>
std::shared_ptr<TypedTask<T>> StartTask(engine::Component& host, engine::Task routine) {
  auto record = std::make_shared<TypedTask<T>>();
  record->task = host.StartCoroutine(TypedTask<T>::Wrap(record, std::move(routine)));
  return record;
}

}  // namespace Utils::TaskExtensions
