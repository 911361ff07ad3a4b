/*
 * Walks the active objects from the roots down, gathers what each node would draw together with
 * its inherited state, and sorts that into one order. Drawing goes through the order forwards and
 * pointer tests go backwards, so the node seen on top is asked first. Each public call collects
 * anew into the same shared storage.
 */
#include "platform/render/DrawList.h"

#include <algorithm>
#include <ranges>
#include <tuple>

#include "platform/core/Log.h"
#include "platform/core/Shared.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"

namespace engine {

void DrawList::Collect() {
  items_.clear();
  for (const auto& root : World::Get().roots) {
    if (root->activeInHierarchy()) Visit(*root, {});
  }
  // Only now that items_ has stopped growing do pointers into it stay good. They also serve as the
  // last sort key: items lie in the order they were visited.
  sorted_.clear();
  for (const Item& item : items_) sorted_.push_back(&item);
  std::ranges::sort(sorted_, {}, [](const Item* item) {
    const DrawState& s = item->state;
    return std::tuple(s.overlay, s.sortingLayer, s.sortingOrder, -s.depth, item);
  });
}

void DrawList::Visit(const GameObject& object, DrawState state) {
  state.toWorld = state.toWorld * object.transform().localToParent();
  nodes_.clear();
  for (const auto& component : object.components() | std::views::drop(1)) {
    auto* node = component->isActiveAndEnabled() ? dynamic_cast<DrawNode*>(component.get()) : nullptr;
    if (!node) continue;
    node->AffectSubtree(state);
    nodes_.push_back(node);
  }
  // A second pass, so that a node is placed with the effect of all its object's components,
  // whatever their order. Place works on a copy, and what it sets does not reach the children.
  for (DrawNode* node : nodes_) {
    Item item{node, state};
    if (node->Place(item.state)) items_.push_back(item);
  }
  // nodes_ is done with by now; the visit to a child clears it.
  for (const auto& child : object.children()) {
    if (child->activeSelf()) Visit(*child, state);
  }
}

bool DrawList::DrawWorld(Painter& painter) {
  DrawList& list = Shared<DrawList>();
  list.Collect();
  painter.BeginFrame(Camera::main() ? Camera::main()->backgroundColor : Color::Black());
  for (const Item* item : list.sorted_) {
    const DrawState& state = item->state;
    // Nothing shows through a clip thinner than a pixel.
    if (state.alpha <= 0 || (state.clip && (state.clip->width < 1 || state.clip->height < 1))) continue;
    painter.SetClip(state.clip);
    Guarded(item->node->name(), [&] { item->node->Draw(painter, state); });
  }
  return painter.EndFrame();
}

std::vector<DrawList::Item> DrawList::Snapshot() {
  DrawList& list = Shared<DrawList>();
  list.Collect();
  std::vector<Item> items;
  for (const Item* item : list.sorted_) items.push_back(*item);
  return items;
}

DrawNode* DrawList::Raycast(Vec2 screen) {
  DrawList& list = Shared<DrawList>();
  list.Collect();
  for (const Item* item : list.sorted_ | std::views::reverse) {
    const DrawState& state = item->state;
    if (!state.blocksRaycasts || (state.clip && !state.clip->Contains(screen))) continue;
    if (item->node->CatchesPointer(screen, state)) return item->node;
  }
  return nullptr;
}

}  // namespace engine
