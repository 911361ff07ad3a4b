#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"

namespace engine {

// Input replayed from a text, one action a line after the frame (from 1) that receives it, the frames in order.
// Positions and moves are as in a screenshot: pixels from the top left.
//   30 tap 270 480
//   40 down 100 500          also move and up; a finger's id may follow
//   50 key back              left, right, up, down, back, backspace, enter, space
//   60 text Hello
//   70 tap-on Play           the first element named or showing "Play" that a pointer could hit
//   80 hold-on Cat 1.5       down on it, up after 1.5 seconds
//   90 drag-from Cat 0 -200 0.5   down on it, moved 200 pixels up over half a second, up
//   100 wait-for Home 600    the script's clock stops until "Home" can be hit, for 600 frames at most
//   # a comment
// A target is the rest of the line up to the numbers after it, so it may hold spaces. What it names is up to the
// finder; the game's is UiProbe::Find.
class InputScript {
 public:
  // Where a tap on a target goes, in screen pixels from the bottom left; empty while nothing of that name can be hit.
  using Finder = std::function<std::optional<Vec2>(std::string_view target)>;
  // Seconds in a script are counted in frames of the game's rate.
  static constexpr int FramesPerSecond = 60;
  static constexpr std::int64_t MaxFrame = 1'000'000'000;

  InputScript() = default;
  // Throws FormatError, naming the line.
  explicit InputScript(const std::string& text);

  // Call it before each frame of the run, from the first, with what finds targets. Pushes what is due. False, and
  // from then on, when a target could not be found; failure() then names the line.
  bool Push(const Finder& find = {});
  // At the end of the run: false when a line still waits for its target.
  bool Finish();
  const std::string& failure() const { return failure_; }

 private:
  enum class Verb { Events, TapOn, HoldOn, DragFrom, WaitFor };
  struct Step {
    int line = 0;
    std::int64_t frame = 0;
    Verb verb = Verb::Events;
    std::vector<InputEvent> events;
    std::string target;
    Vec2 offset;              // of a drag, with y up as input takes it
    std::int64_t frames = 0;  // a hold's or a drag's length, or how long to wait
  };

  Step ParseLine(std::string_view line, int number) const;
  // False when the step's target cannot be hit yet.
  bool Play(const Step& step, const Finder& find);
  void Fail(const Step& step, const std::string& why);

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  std::int64_t runFrame_ = 0, scriptFrame_ = 0, waited_ = 0;
  bool waiting_ = false;
  std::multimap<std::int64_t, InputEvent> later_;  // by the run's frame, which goes on while the script waits
  std::string failure_;
};

}  // namespace engine
