#pragma once
#include <memory>

namespace engine {

// Base of everything that lives in the world and can be destroyed: game objects and components.
class Object {
 public:
  // Shared with every handle to the object; emptied when the object is destroyed.
  struct Cell {
    Object* object;
  };

  Object() : cell_(std::make_shared<Cell>(Cell{this})) {}
  Object(const Object&) = delete;
  // Cloning assigns components field by field; identity is never part of that.
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { EndLife(); }

  // False from the moment destruction takes effect. The memory stays valid until that frame ends.
  bool IsAlive() const { return cell_->object != nullptr; }
  const std::shared_ptr<Cell>& cell() const { return cell_; }

 protected:
  void EndLife() { cell_->object = nullptr; }

 private:
  std::shared_ptr<Cell> cell_;
};

}  // namespace engine
