/*
 * Covers the text scripts that feed input frame by frame: first what the parser refuses and how it
 * names the line, then how a running script finds its targets, waits, holds and drags. The
 * Scripted fixture builds a canvas with one hidden button and notes the frame of each click. On
 * each frame Push comes before the host's Step, so input queued for a frame is seen in that same
 * frame.
 */
#include <gmock/gmock.h>

#include "platform/core/Errors.h"
#include "platform/input/InputScript.h"
#include "platform/testing/HeadlessHost.h"
#include "platform/ui/Builders.h"
#include "platform/ui/UiProbe.h"

namespace engine {
namespace {

using testing::HasSubstr;

// Reduces a UiProbe result to the point to touch, in the form Push expects of a finder. An empty
// result means there is nothing to hit.
std::optional<Vec2> FindOnScreen(std::string_view target) {
  const auto element = UiProbe::Find(target);
  return element ? std::optional(element->point) : std::nullopt;
}

TEST(InputScript, NamesTheLineOfAnythingItCannotRead) {
  HeadlessHost host;
  const std::pair<std::string, const char*> cases[] = {
      {"1 jump 1 2", "there is no action 'jump'"},
      {"1 tap 1", "expected a position"},
      {"1 tap 1 y", "y must be a number"},
      {"1 tap 1 2 x", "the finger must be a whole number"},
      {"1 tap nan 2", "x must be a number"},
      {"1 key tab", "there is no key 'tab'"},
      {"1 text", "expected the text"},
      {"tap 1 2", "the frame must be a whole number from 1"},
      {"0 tap 1 2", "the frame must be a whole number from 1"},
      {"99999999999999999999999 tap 1 2", "the frame must be a whole number from 1 to 1000000000"},
      {"1000000001 tap 1 2", "the frame must be a whole number"},
      {"2", "expected a frame and what happens in it"},
      {"1 tap-on", "expected what to tap"},
      {"1 hold-on Cat", "expected what to hold"},
      {"1 hold-on Cat long", "the seconds must be a number"},
      {"1 hold-on Cat -1", "the seconds must be a number from 0"},
      {"1 drag-from Cat 10 20", "expected what to drag"},
      {"1 drag-from Cat 10 down 1", "the move in y must be a number"},
      {"1 wait-for Home", "expected what to wait for"},
      {"1 wait-for Home 1.5", "the frames to wait must be a whole number"},
      {"1 text caf\xe9", "it is not UTF-8 text"},
      {"1 tap-on \xff\xfe", "it is not UTF-8 text"},
  };
  for (const auto& [line, why] : cases) {
    EXPECT_THAT([&] { InputScript("5 tap 1 2\n" + line); },
                testing::ThrowsMessage<FormatError>(AllOf(HasSubstr("line 2 of the input script"), HasSubstr(why))))
        << line;
  }
  // Blank lines and comments count towards the line number, and frames may not run backwards: 4
  // after 5 is refused.
  EXPECT_THAT([] { InputScript("5 tap 1 2\n\n# later\n4 tap 1 2"); },
              testing::ThrowsMessage<FormatError>(HasSubstr("line 4 of the input script: frame 4 comes before")));
  // Targets may contain spaces, so the numbers are taken from the end of the line and what is left
  // is the target. That is why "drag-from Cat 10 20" above lacks a target and not a number.
  EXPECT_NO_THROW(InputScript("1 tap-on Play again\n1 hold-on Big cat 0.5\n1 drag-from Cat -5 10 0\n"));
}

struct Scripted : testing::Test {
  Scripted() {
    MakeEventSystem();
    play.onClick.Add([this] { clicks.push_back(frame); });
    // Hidden at first, so that a script cannot find it until a test shows it.
    play.gameObject().SetActive(false);
  }
  // Runs the script frame by frame until it fails or `frames` have run; how many ran.
  int Run(InputScript& script, int frames, int showPlayAt = 0) {
    // The loop counts in the member, because the click listener reads it from there.
    for (frame = 1; frame <= frames; ++frame) {
      // Frames start at 1, so the default of 0 never shows the button.
      if (frame == showPlayAt) play.gameObject().SetActive(true);
      // The frame on which Push fails is not stepped and does not count as run.
      if (!script.Push(FindOnScreen)) return frame - 1;
      host.Step();
    }
    return frames;
  }

  // Declared before the canvas and the button, which are created while the host exists and go
  // before it does.
  HeadlessHost host;
  GameObject& canvas = MakeCanvas(nullptr, "Canvas").gameObject();
  Button& play = MakeButton(canvas, "Play", Placement::At({0, 0}, {400, 200}), nullptr);
  std::vector<int> clicks;
  int frame = 0;
};

TEST_F(Scripted, AWaitStopsTheScriptsClockUntilItsTargetCanBeHit) {
  // The script's clock stands at 5 until Play appears on real frame 20. Script frame 7 is two
  // later, so the tap goes down on 22 and its release on 23 makes the click. With a running clock
  // the tap would look for a hidden button on frame 7 and fail.
  InputScript script("5 wait-for Play 100\n7 tap-on Play\n");
  EXPECT_EQ(Run(script, 40, 20), 40);
  // Found on frame 20, the tap goes down two frames later and comes up on the next.
  EXPECT_THAT(clicks, testing::ElementsAre(23));
  EXPECT_TRUE(script.Finish());
}

TEST_F(Scripted, AWaitThatRunsOutAndATapOnNothingNameTheirLine) {
  InputScript waiting("# nothing yet\n1 wait-for Play 30\n");
  EXPECT_EQ(Run(waiting, 100), 30) << "it waits the thirty frames and gives up before the next";
  EXPECT_THAT(waiting.failure(), HasSubstr("line 2 of the input script: nothing named or showing 'Play' could be hit "
                                           "within 30 frames"));
  EXPECT_FALSE(waiting.Push(FindOnScreen)) << "and stays failed";

  InputScript tapping("3 tap-on Play\n");
  // Unlike wait-for, tap-on has no patience: it fails on frame 3, after two whole frames.
  EXPECT_EQ(Run(tapping, 10), 2);
  EXPECT_THAT(tapping.failure(), HasSubstr("line 1 of the input script: nothing named or showing 'Play' can be hit"));

  InputScript unfinished("1 wait-for Play 100\n");
  EXPECT_EQ(Run(unfinished, 10), 10);
  // Ten frames are within the wait's hundred, so Push has nothing to report. Finish is what turns
  // a wait still open at the end into a failure.
  EXPECT_FALSE(unfinished.Finish());
  EXPECT_THAT(unfinished.failure(), HasSubstr("line 1 of the input script: the run ended while it still waited"));
  EXPECT_THAT(clicks, testing::IsEmpty());
}

TEST_F(Scripted, HoldsAndDragsForTheirSeconds) {
  play.gameObject().SetActive(true);
  host.Step();
  InputScript script("1 hold-on Play 0.5\n40 drag-from Play 30 -120 0.1\n");
  std::vector<int> held;
  std::vector<Vec2> dragged;
  for (frame = 1; frame <= 60; ++frame) {
    ASSERT_TRUE(script.Push(FindOnScreen));
    host.Step();
    // GetPointerUp is included so that the frame of the lift is recorded as well. Frame 40
    // separates the hold from the drag.
    if (Input::GetPointer() || Input::GetPointerUp()) {
      (frame < 40 ? held.push_back(frame) : dragged.push_back(Input::pointerPosition()));
    }
  }
  ASSERT_FALSE(held.empty());
  EXPECT_EQ(held.front(), 1);
  EXPECT_EQ(held.back(), 31) << "up thirty frames, half a second, after it went down";
  // Six moves of 5 and -20 pixels (up the screen), then the lift where the last one ended.
  ASSERT_EQ(dragged.size(), 8u);
  // Script offsets count y downwards and pointer positions upwards, so -120 raises y from 480 to
  // 600. At sixty frames a second, 0.1 seconds makes six moves, and with the press and the lift
  // that gives eight entries.
  EXPECT_EQ(dragged.front(), (Vec2{270, 480}));
  EXPECT_EQ(dragged[1], (Vec2{275, 500}));
  EXPECT_EQ(dragged.back(), (Vec2{300, 600}));
  EXPECT_THAT(clicks, testing::ElementsAre(31)) << "a hold on a button ends in a click";
}

}  // namespace
}  // namespace engine
