/*
 * Lays out the whole interface in one run. Canvases take their size first, then the active groups
 * are sorted by depth and walked twice, in opposite directions.
 */
#include "platform/ui/LayoutPass.h"

#include <algorithm>
#include <ranges>

#include "platform/core/ActiveList.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"

namespace engine {
namespace {

int DepthOf(const GameObject& object) { return object.parent() ? DepthOf(*object.parent()) + 1 : 0; }

}  // namespace

LayoutPass::LayoutPass() { Engine::Get().On(Phase::Layout).Add(&RunNow); }

void LayoutPass::RunNow() {
  for (Canvas* canvas : ActiveList<Canvas>::All()) canvas->FitToScreen();

  auto& groups = Shared<LayoutPass>().byDepth_;
  groups.clear();
  for (LayoutGroup* group : ActiveList<LayoutGroup>::All()) groups.emplace_back(DepthOf(group->gameObject()), group);
  std::ranges::sort(groups, {}, &std::pair<int, LayoutGroup*>::first);
  // Deepest first: a parent measures its children's rectangles, so those must already have their
  // fitted sizes.
  for (const auto& [depth, group] : groups | std::views::reverse) group->Fit();
  // Shallowest first: a parent may resize a child group, which must then arrange its own children
  // inside the new rectangle.
  for (const auto& [depth, group] : groups) group->Arrange();
}

}  // namespace engine
