/*
 * Lets the player choose one of three colour sets and paints the registered elements in it. On
 * start, SetUpToggle tints and connects the toggles, restores the saved choice and paints. After
 * that, a toggle that turns on saves its index and repaints. The toggles themselves hold the
 * current choice, and UpdateTheme reads it from them. An element registered later keeps its colour
 * until the next UpdateTheme.
 */
#include "minigames/sudoku/ThemeManager.h"

#include "platform/core/Shared.h"
#include "platform/settings/SettingsStore.h"

namespace MiniGames::Sudoku {
namespace {

struct Current {
  engine::Handle<ThemeManager> manager;
};

constexpr const char* SelectedThemeKey = "SelectedTheme";

}  // namespace

engine::Handle<ThemeManager> ThemeManager::intance() { return engine::Shared<Current>().manager; }

// The manager that woke last is the one intance() returns.
void ThemeManager::Awake() { engine::Shared<Current>().manager = this; }

std::array<Theme, 3> ThemeManager::DefaultThemes() {
  using engine::Color;
  // Values are matched to Theme's fields by position, so reordering the fields there would
  // silently mix up the colours here.
  return {{
      // Cream paper and cocoa ink.
      {Color::Hex(0x8A5A3B), Color::Hex(0xFFF3DC), Color::Hex(0x4A3426), Color::Hex(0x2F6FB5), Color::Hex(0xD8433A),
       Color::Hex(0x8C7A6B), Color::Hex(0xFFFDF7), Color::Hex(0xFFD27A), Color::Hex(0xF6E6C8), Color::Hex(0xF9C4BC)},
      // Sea.
      {Color::Hex(0x24587A), Color::Hex(0xE3F2FA), Color::Hex(0x1B3342), Color::Hex(0x1E7F6E), Color::Hex(0xD0433A),
       Color::Hex(0x6A8797), Color::Hex(0xF7FCFF), Color::Hex(0x9FD6F0), Color::Hex(0xD6EBF5), Color::Hex(0xF6C6C1)},
      // Night.
      {Color::Hex(0x1D2233), Color::Hex(0x3A4258), Color::Hex(0xF1F1F6), Color::Hex(0x8EC5FF), Color::Hex(0xFF7A70),
       Color::Hex(0xA9AEC2), Color::Hex(0x2A3044), Color::Hex(0x5A6A9A), Color::Hex(0x353D56), Color::Hex(0x6A3440)},
  }};
}

// Stays within both lists, so the result is a valid index into themes even if there are more
// toggles.
int ThemeManager::SelectedToggle() const {
  for (std::size_t i = 0; i < themeToggles.size() && i < themes.size(); ++i) {
    if (themeToggles[i] && themeToggles[i]->IsOn()) return static_cast<int>(i);
  }
  return 0;
}

void ThemeManager::SetUpToggle() {
  for (std::size_t i = 0; i < themeToggles.size() && i < themes.size(); ++i) {
    if (!themeToggles[i]) continue;
    themeToggles[i]->SetColor(themes[i].lightColor);
    const int index = static_cast<int>(i);
    themeToggles[i]->OnChange.Add({this, [this, index](bool isOn, UI::XToggle&) {
                                     // The toggle being switched off reports too; only the one
                                     // switched on saves and paints.
                                     if (!isOn) return;
                                     engine::Settings().SetInt(SelectedThemeKey, index);
                                     UpdateTheme();
                                   }});
  }
  int stored = engine::Settings().GetInt(SelectedThemeKey, 0);
  if (stored < 0 || stored >= static_cast<int>(themes.size())) stored = 0;  // a damaged key picks the first
  if (stored < static_cast<int>(themeToggles.size()) && themeToggles[stored]) themeToggles[stored]->SetIsOn(true);
  // Needed when the stored theme has no toggle, as no change callback runs then.
  UpdateTheme();
}

void ThemeManager::UpdateTheme() {
  const Theme& theme = CurrentTheme();
  for (const auto& element : lightColorElements) {
    if (element) element->color = theme.lightColor;
  }
  for (const auto& element : DarkColorElements) {
    if (element) element->color = theme.darkColor;
  }
}

}  // namespace MiniGames::Sudoku
