/*
 * Checks when a rendered frame is presented: once after the picture changes, after events that may
 * have cost the screen its contents, and after a scene load, but not for a still picture or in the
 * background. The fixture sets up a camera, a sprite, a masked panel and a label, so that there is
 * something to alter in the world and on the canvas. Presented runs frames and returns how many
 * were presented. The tests first use it to get the opening picture out of the way, then make one
 * change and count again.
 */
#include <gtest/gtest.h>
#include <SDL.h>

#include <functional>

#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneLoader.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/window/Window.h"

namespace engine {
namespace {

// A real window on SDL's dummy video driver, stepped by the test's clock: what reaches the screen is counted at
// the window's present.
struct WindowPresents : testing::Test {
  // The host comes first because the window and the objects below are created against it.
  HeadlessHost host;
  Window window{"Kivo"};
  Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
  SpriteRenderer& figure = GameObject::Create("figure").AddComponent<SpriteRenderer>();
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
  GameObject& mask = MakeRect(canvas, "mask", Placement::At({0, -300}, {600, 400}));
  Image& panel = MakeImage(mask, "panel", Placement::At({}, {500, 300}), Sprite::RoundedRect(20), Color::Hex(0x336699));
  Text& label = MakeText(canvas, "label", Placement::At({0, 500}, {800, 120}), "Hello", 60, Color::White());

  WindowPresents() {
    host.engine().targetFrameRate = 0;  // NextFrame then takes the window's events without waiting
    camera.transform().SetPosition({0, 0, -10});
    figure.sprite = Sprite::Circle();
    mask.AddComponent<Mask>();
  }

  // How many of the next `frames` reached the screen.
  std::int64_t Presented(int frames = 1) {
    // The window's counter keeps running, so the difference from its value at the start gives the
    // presents of this call alone.
    const std::int64_t before = window.framesPresented();
    for (int i = 0; i < frames; ++i) {
      // Comes before the step, so that events a test has pushed are taken before the frame is
      // drawn.
      EXPECT_TRUE(window.NextFrame());
      host.Step();
    }
    return window.framesPresented() - before;
  }
  // Returns void because ASSERT_EQ needs that. A failed push ends this helper but not the calling
  // test.
  static void Push(Uint32 type, Uint8 windowEvent = SDL_WINDOWEVENT_NONE) {
    // Zeroed first, so the fields not set below hold no leftover bytes.
    SDL_Event event{};
    event.type = type;
    event.window.event = windowEvent;
    // SDL returns 1 for a queued event, 0 for one that was filtered out and a negative number on
    // error.
    ASSERT_EQ(SDL_PushEvent(&event), 1);
  }
};

TEST_F(WindowPresents, AStillPictureIsPresentedOnceWhateverTheFramesCost) {
  EXPECT_EQ(Presented(), 1);
  EXPECT_EQ(Presented(30), 0);
  // 1 + 30 frames were rendered though one was presented: a still picture saves the present, not
  // the rendering.
  EXPECT_EQ(window.framesRendered(), 31);
}

TEST_F(WindowPresents, AChangeToAnythingDrawnPresentsTheNextFrameOnly) {
  // The cases run in order and their changes stay in force. "active again" depends on "inactive"
  // just before it, and the last case lays an image over the whole canvas. The lambdas hold
  // references to the fixture's members and run while the test lasts.
  const struct {
    const char* change;
    std::function<void()> make;
  } cases[] = {
      {"position", [&] { figure.transform().SetPosition({0.5f, 0}); }},
      {"scale", [&] { figure.transform().SetLocalScale({2, 2, 1}); }},
      {"turn", [&] { panel.transform().SetLocalRotation(10); }},
      {"sprite", [&] { figure.sprite = Sprite::Square(); }},
      {"colour", [&] { panel.color = Color::Hex(0x993366); }},
      {"faint colour", [&] { panel.color = panel.color.WithAlpha(0.99f); }},
      {"text", [&] { label.text = "Hullo"; }},
      {"font size", [&] { label.fontSize = 61; }},
      {"clip", [&] { mask.GetComponent<RectTransform>()->SetSize({300, 400}); }},
      {"group alpha", [&] { canvas.AddComponent<CanvasGroup>().alpha = 0.5f; }},
      {"inactive", [&] { label.gameObject().SetActive(false); }},
      {"active again", [&] { label.gameObject().SetActive(true); }},
      {"camera", [&] { camera.transform().SetPosition({1, 0, -10}); }},
      {"zoom", [&] { camera.orthographicSize = 4; }},
      {"background", [&] { camera.backgroundColor = Color::Hex(0x202020); }},
      {"disabled", [&] { figure.SetEnabled(false); }},
      {"sorting order", [&] { MakeImage(canvas, "cover", Placement::Fill(), nullptr, Color::Hex(0x00FF00)); }},
  };
  // Uses up the first picture, so that the counts below belong to the changes.
  EXPECT_EQ(Presented(), 1);
  for (const auto& c : cases) {
    c.make();
    // One present shows that the change was noticed, and none in the next three frames shows that
    // it does not keep the window redrawing. The case's name is printed on failure.
    EXPECT_EQ(Presented(), 1) << c.change;
    EXPECT_EQ(Presented(3), 0) << c.change;
  }
}

TEST_F(WindowPresents, ASettingThatLeavesThePictureAsItWasPresentsNothing) {
  EXPECT_EQ(Presented(), 1);
  figure.transform().SetPosition({0.5f, 0});
  // Back in place before a frame runs. What counts is the picture at the frame, not that a setter
  // was called, and the same holds for the equal colour and text below.
  figure.transform().SetPosition({0, 0});
  panel.color = panel.color;
  label.text = "Hello";
  EXPECT_EQ(Presented(), 0);
}

TEST_F(WindowPresents, WhatTheScreenMayHaveLostIsDrawnAgain) {
  // The scene stays untouched here, so the event alone must cause the present. The window event
  // matters for SDL_WINDOWEVENT; the other types carry SDL_WINDOWEVENT_NONE.
  const struct {
    const char* event;
    Uint32 type;
    Uint8 windowEvent;
  } cases[] = {
      {"exposed", SDL_WINDOWEVENT, SDL_WINDOWEVENT_EXPOSED},
      {"resized", SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED},
      {"back in front", SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_GAINED},
      {"back from the background", SDL_APP_DIDENTERFOREGROUND, SDL_WINDOWEVENT_NONE},
      {"render targets lost", SDL_RENDER_TARGETS_RESET, SDL_WINDOWEVENT_NONE},
      {"device lost", SDL_RENDER_DEVICE_RESET, SDL_WINDOWEVENT_NONE},
  };
  EXPECT_EQ(Presented(), 1);
  for (const auto& c : cases) {
    Push(c.type, c.windowEvent);
    EXPECT_EQ(Presented(), 1) << c.event;
    EXPECT_EQ(Presented(2), 0) << c.event;
  }
}

TEST_F(WindowPresents, NothingIsDrawnInTheBackgroundAndTheReturnDrawsAgain) {
  EXPECT_EQ(Presented(), 1);
  Push(SDL_APP_WILLENTERBACKGROUND);
  host.engine().runInBackground = true;  // frames go on, so that the test need not wait for an event
  // Frames still run here, so the zero means that presents are withheld, not that the loop stands
  // still.
  EXPECT_EQ(Presented(5), 0);
  Push(SDL_APP_DIDENTERFOREGROUND);
  EXPECT_EQ(Presented(), 1);
}

TEST_F(WindowPresents, ASceneLoadIsDrawnEvenWhenItLooksTheSame) {
  // The scene's builder creates nothing and the load is additive, so the picture before and after
  // is the same and the present must come from the load itself.
  ASSERT_TRUE(SceneLoader::Register("Empty", [] {}));
  EXPECT_EQ(Presented(), 1);
  ASSERT_TRUE(SceneLoader::LoadNow("Empty", LoadMode::Additive));
  EXPECT_EQ(Presented(), 1);
  EXPECT_EQ(Presented(2), 0);
}

}  // namespace
}  // namespace engine
