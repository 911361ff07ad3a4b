/*
 * Follows input from its sources, scripts, pushed key events and SDL events, to the state that
 * Input shows after a frame. Events are queued first and become visible with the host's next Step,
 * so each test pushes, steps and then looks. The last test sends SDL events through SdlInput,
 * which maps window positions to the game's screen.
 */
#include <SDL_events.h>
#include <gmock/gmock.h>

#include "platform/core/Errors.h"
#include "platform/input/InputScript.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/window/SdlInput.h"

namespace engine {
namespace {

TEST(Input, AScriptedTapIsSeenGoingDownAndThenUp) {
  HeadlessHost host;
  // Also covers a comment, a blank line and both kinds of line ending.
  InputScript script("# warm up\n\n1 tap 10 20\r\n1 key back\n");
  // A single Push queues both lines. Down and up of one finger are kept to separate frames, and
  // the key queued behind the up arrives together with it in the second frame.
  script.Push();
  host.Step();
  EXPECT_TRUE(Input::GetPointerDown() && !Input::GetPointerUp());
  // Scripts measure y from the top and Input from the bottom: on a screen 960 high, 20 becomes
  // 940.
  EXPECT_EQ(Input::pointerPosition(), (Vec2{10, 940}));
  host.Step();
  EXPECT_TRUE(Input::GetPointerUp() && Input::GetKeyDown(Key::Back));
  host.Step();
  EXPECT_TRUE(Input::touches().empty() && !Input::GetKeyDown(Key::Back));
}

TEST(Input, TheJumpButtonIsSpaceAndOtherNamesAreNeverPressed) {
  HeadlessHost host;
  InputScript("1 key space\n").Push();
  host.Step();
  // A scripted key goes down and up within one frame.
  EXPECT_TRUE(Input::GetButtonDown("Jump") && Input::GetButtonUp("Jump") && !Input::GetButton("Jump"));
  // An unknown button name answers false instead of failing.
  EXPECT_FALSE(Input::GetButtonUp("Fire") || Input::GetButtonDown("Fire"));
  // Pushed as a bare press without its release, so that Jump stays held until the release below.
  Input::Push(KeyInput{Key::Space, true});
  host.Step();
  EXPECT_TRUE(Input::GetButton("Jump") && !Input::GetButtonUp("Jump"));
  Input::Push(KeyInput{Key::Space, false});
  host.Step();
  EXPECT_TRUE(Input::GetButtonUp("Jump") && !Input::GetButton("Jump"));
}

TEST(Input, ABadScriptNamesItsLine) {
  HeadlessHost host;
  for (const std::string line : {"tap 1 2", "0 tap 1 2", "1 tap 1", "1 tap 1 2 x", "1 key tab", "1 jump", "1 text"}) {
    EXPECT_THAT([&] { InputScript("1 tap 1 2\n" + line); },
                testing::ThrowsMessage<FormatError>(testing::HasSubstr("line 2")))
        << line;
  }
}

TEST(Input, AFingerAndItsMouseEchoAreOnePointerInALetterboxedWindow) {
  HeadlessHost host;
  SdlInput input;
  const Vec2 window{1000, 480};
  const auto finger = [&](SDL_FingerID id, float x) {
    SDL_Event event{};
    event.type = SDL_FINGERDOWN;
    event.tfinger.touchId = 7;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = 0.25f;
    input.Handle(event, window);
  };
  finger(900, 0.5f);
  SDL_Event echo{};
  echo.type = SDL_MOUSEBUTTONDOWN;
  // SDL marks the mouse events it makes up from touches with this id. Counted as well, the one
  // finger would be two pointers.
  echo.button.which = SDL_TOUCH_MOUSEID;
  echo.button.button = SDL_BUTTON_LEFT;
  echo.button.x = 500;
  echo.button.y = 120;
  input.Handle(echo, window);
  finger(901, 0.1f);  // on the black bar
  finger(902, 0.6f);
  host.Step();

  ASSERT_EQ(Input::touches().size(), 2u);
  // The 540 by 960 screen fits the window at half size, 270 wide, with a bar of 365 on each side.
  // The finger at 500, 120 is thus (500 - 365) * 2 = 270 across and 240 down, which is 720 from
  // the bottom.
  EXPECT_EQ(Input::pointerPosition(), (Vec2{270, 720}));
  // Ids are small numbers of Input's own, not SDL's 902, and the finger on the bar used none up.
  EXPECT_EQ(Input::touches()[1].id, 1);
}

}  // namespace
}  // namespace engine
