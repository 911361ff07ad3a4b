#pragma once
#include <array>
#include <vector>

#include "framework/ui/XToggle.h"
#include "minigames/sudoku/Theme.h"
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"

namespace MiniGames::Sudoku {

// Paints the screen's registered light and dark elements in the theme chosen with the three toggles.
class ThemeManager : public engine::Component {
 public:
  static engine::Handle<ThemeManager> intance();

  std::vector<engine::Handle<engine::Graphic>> lightColorElements;
  std::vector<engine::Handle<engine::Graphic>> DarkColorElements;
  std::vector<engine::Handle<UI::XToggle>> themeToggles;
  std::array<Theme, 3> themes = DefaultThemes();

  static std::array<Theme, 3> DefaultThemes();

  // The theme of the first toggle that is on; the first theme when none is.
  const Theme& CurrentTheme() const { return themes[SelectedToggle()]; }
  int SelectedToggle() const;
  void SetUpToggle();
  void UpdateTheme();

 protected:
  void Awake() override;
  void Start() override { SetUpToggle(); }
};

}  // namespace MiniGames::Sudoku
