/*
 * Assembles the object tree for one square and hands its images to a new Cell component, which is
 * returned ready for SetValueCell and SetColorCell.
 */
#include "minigames/blockpuzzle/CellView.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Builders.h"

namespace MiniGame::BlockPuzzle {

using namespace engine;

namespace {

std::vector<SpritePtr> Colours() {
  std::vector<SpritePtr> list;
  // The position in the list is the colour number that Cell looks up, so the order must stay 0 to
  // 5.
  for (int k = 0; k <= 5; ++k) list.push_back(Sprite::Load("Images/BlockPuzzle/Color" + std::to_string(k)));
  return list;
}

}  // namespace

Cell& MakeCellView(GameObject& parent, Vec2 position) {
  GameObject& view = MakeRect(parent, "Cell", Placement::At(position, {94, 94}));
  Image& background = MakeImage(view, "Backgroud", Placement::Fill(2), Sprite::Load("Images/BlockPuzzle/Empty"));
  std::vector<SpritePtr> colours = Colours();
  Image& colour = MakeImage(view, "CellColor", Placement::Fill(3), colours[0]);
  Image& grey = MakeImage(view, "ColorTheme", Placement::Fill(3), Sprite::Load("Images/BlockPuzzle/Grey"),
                          Color{1, 1, 1, 0});
  // None of the images takes raycasts, so squares do not intercept the pointer.
  for (Image* image : {&background, &colour, &grey}) image->raycastTarget = false;
  auto& cell = view.AddComponent<Cell>();
  cell.CellColor = &colour;
  cell.ColorTheme = &grey;
  cell.Backgroud = &background.gameObject();
  // The move comes after colours[0] has been read above; the list is empty from here on.
  cell.ListColor = std::move(colours);
  return cell;
}

}  // namespace MiniGame::BlockPuzzle
