#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Delegate.h"

namespace engine {

enum class LoadMode {
  Single,    // every object not marked to survive is destroyed
  Additive,  // beside what is loaded
};

// Scenes are functions that create their objects. Nothing a builder creates wakes before it has returned.
class SceneLoader {
 public:
  using Builder = std::function<void()>;

  // A name that is taken keeps its builder; the error is logged and false returned.
  static bool Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);

  // Completes at the end of the next frame; `done` then learns whether it worked.
  static void Load(const std::string& name, LoadMode mode, Delegate<bool> done = {});
  // An unknown name or a builder that throws is logged and leaves the loaded scenes as they were.
  static bool LoadNow(const std::string& name, LoadMode mode);

  // In the order loaded.
  static std::vector<std::string> Loaded();
  // Goes up with every load begun, so that whoever must react to each one can tell without a list.
  static int loadCount();
  // The scene that receives new root objects: the last one loaded singly, unless set here.
  static std::string Active();
  static bool SetActive(const std::string& name);
};

}  // namespace engine
