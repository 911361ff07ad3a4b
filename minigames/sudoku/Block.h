#pragma once
#include <array>
#include <string>
#include <vector>

#include "minigames/sudoku/DataGame.h"
#include "platform/core/Component.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace MiniGames::Sudoku {

// One of the 81 cells, cloned from one template.
class Block : public engine::Component {
 public:
  static constexpr float CoverFadeSeconds = 0.5f;

  int num = 0;  // 0: empty
  bool selected = false;
  bool canEdit = true;
  int andNum = 1;
  std::string hintNum = "000000000";
  engine::Handle<engine::Image> bg;
  engine::Handle<engine::Image> upperBg;  // shown and hidden by enabling it, which costs nothing in the wave
  engine::Handle<engine::Text> lbl;
  engine::Handle<engine::GameObject> hintParent;
  std::array<engine::Handle<engine::Text>, 9> hintLbl;
  engine::Handle<engine::Button> btn;
  // Peers, never the cell itself; the box shares cells with the row and the column.
  std::vector<engine::Handle<Block>> boxList, rowList, colList;
  // The clash now in the cell has been counted as a mistake.
  bool IsWrong = false;

  bool IsWoungInput() const;
  bool IsRigthInput() const { return num != 0 && !IsWoungInput(); }
  bool HasNote(int digit) const { return hintNum[digit - 1] != '0'; }
  void OnReset() { IsWrong = false; }

  DataBlock GetDataBlock() const { return {num, canEdit, andNum, hintNum}; }
  void SetDataBlock(const DataBlock& data);

  void UpdateUI();
  void UpdateHint();
  // Shows the cover in the theme's dark colour and fades it to the plain one, restarting a fade under way.
  void FadeCover();
  bool IsCoverFading() const { return coverFade_ >= 0; }

 protected:
  void Start() override;
  void Update() override;

 private:
  bool AnyPeerSelected() const;

  float coverFade_ = -1;  // seconds into the fade; negative when none runs
};

}  // namespace MiniGames::Sudoku
