/*
 * Parses a text script into steps and replays them as input events. The constructor checks the
 * whole text first, so a bad line throws before anything is played. Push then advances two clocks:
 * the run's frame, which counts each call, and the script's, which stands still while a wait-for
 * looks for its target. Steps fall due by the script's clock, while the later parts of holds and
 * drags are kept in later_ by the run's clock. The first failure is stored in failure_ and ends
 * the replay.
 */
#include "platform/input/InputScript.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/Errors.h"
#include "platform/core/Utf8.h"
#include "platform/device/Screen.h"

namespace engine {
namespace {

using Action = PointerInput::Action;

// At 60 frames a second this is 216,000 frames, which also bounds the moves a single drag puts in
// later_.
constexpr float MaxSeconds = 3600;
constexpr float MaxPixels = 100'000;

// What is wrong with a line, before the line's number is added.
struct LineError {
  std::string why;
};

struct Word {
  std::string_view text;
  // Offset in the line, from which Between and the text action take the original spacing that
  // splitting loses.
  std::size_t begin = 0;
  std::size_t end() const { return begin + text.size(); }
};

// Counting '\r' as space lets lines that end in "\r\n" parse like the others.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The words are views into the line, so it must outlive them.
std::vector<Word> Split(std::string_view line) {
  std::vector<Word> words;
  for (std::size_t at = 0; at < line.size();) {
    if (IsSpace(line[at])) {
      ++at;
      continue;
    }
    const std::size_t begin = at;
    while (at < line.size() && !IsSpace(line[at])) ++at;
    words.push_back({line.substr(begin, at - begin), begin});
  }
  return words;
}

bool IsUtf8(std::string_view text) {
  while (!text.empty()) {
    const Utf8::Character character = Utf8::First(text);
    // A genuine U+FFFD takes three bytes in UTF-8, so a length of 1 tells a malformed byte from
    // that character.
    if (character.code == 0xFFFD && character.length == 1) return false;
    text.remove_prefix(character.length);
  }
  return true;
}

std::int64_t WholeNumber(std::string_view word, std::int64_t min, std::int64_t max, const char* what) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end check refuses words that are numbers only in part: "12x" stops at the x, and "1.5" at
  // the point.
  if (error != std::errc() || end != word.data() + word.size() || value < min || value > max) {
    throw LineError{std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                    std::to_string(max) + ", not '" + std::string(word) + "'"};
  }
  return value;
}

float Number(std::string_view word, float min, float max, const char* what) {
  float value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars also reads "inf" and "nan"; NaN would pass both range comparisons, so isfinite has
  // to refuse it.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value) || value < min || value > max) {
    std::ostringstream range;
    range << what << " must be a number from " << min << " to " << max << ", not '" << word << "'";
    throw LineError{range.str()};
  }
  return value;
}

std::int64_t SecondsToFrames(std::string_view word) {
  const float seconds = Number(word, 0, MaxSeconds, "the seconds");
  // 1.5 seconds become 90 frames. At least one frame is kept, so a release falls in a later frame
  // than its press.
  return std::max<std::int64_t>(1, std::llround(seconds * InputScript::FramesPerSecond));
}

// The text between two words, as written.
std::string Between(std::string_view line, const Word& first, const Word& last) {
  return std::string(line.substr(first.begin, last.end() - first.begin));
}

void NeedWords(const std::vector<Word>& words, std::size_t count, const char* form) {
  if (words.size() != count) throw LineError{std::string("expected ") + form};
}

}  // namespace

InputScript::InputScript(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    try {
      if (!IsUtf8(line)) throw LineError{"it is not UTF-8 text"};
      const std::vector<Word> words = Split(line);
      if (words.empty() || words.front().text.starts_with('#')) continue;
      Step step = ParseLine(line, number);
      // Push stops at the first step that is not yet due, so the frames must not go backwards.
      // Equal frames are fine and play in the order written.
      if (!steps_.empty() && step.frame < steps_.back().frame) {
        throw LineError{"frame " + std::to_string(step.frame) + " comes before the frame " +
                        std::to_string(steps_.back().frame) + " of an earlier line"};
      }
      steps_.push_back(std::move(step));
    } catch (const LineError& error) {
      // Bytes that are not UTF-8, or a very long line, are left out of the message.
      const bool showable = IsUtf8(line) && line.size() <= 200;
      throw FormatError("line " + std::to_string(number) + " of the input script: " + error.why +
                        (showable ? " (" + line + ")" : ""));
    }
  }
}

InputScript::Step InputScript::ParseLine(std::string_view line, int number) const {
  static const std::map<std::string_view, Key> keys{
      {"left", Key::Left}, {"right", Key::Right},         {"up", Key::Up},      {"down", Key::Down},
      {"back", Key::Back}, {"backspace", Key::Backspace}, {"enter", Key::Enter},
      {"space", Key::Space}, {"a", Key::A}};
  static const std::map<std::string_view, Action> actions{
      {"tap", Action::Down}, {"down", Action::Down}, {"move", Action::Move}, {"up", Action::Up}};

  const std::vector<Word> words = Split(line);
  if (words.size() < 2) throw LineError{"expected a frame and what happens in it"};
  Step step;
  step.line = number;
  step.frame = WholeNumber(words[0].text, 1, MaxFrame, "the frame");
  const std::string_view verb = words[1].text;
  const auto pixels = [&](std::size_t i, const char* what) {
    return Number(words[i].text, -MaxPixels, MaxPixels, what);
  };

  if (verb == "text") {
    // Taken from the raw line so that spaces inside and after the text survive; those before it
    // are dropped, and a '\r' ends it.
    std::string_view rest = line.substr(words[1].end());
    while (!rest.empty() && IsSpace(rest.front())) rest.remove_prefix(1);
    rest = rest.substr(0, rest.find('\r'));
    if (rest.empty()) throw LineError{"expected the text to type"};
    step.events.push_back(TextInput{std::string(rest)});
  } else if (verb == "key") {
    NeedWords(words, 3, "one key: left, right, up, down, back, backspace, enter or space");
    const auto key = keys.find(words[2].text);
    if (key == keys.end()) throw LineError{"there is no key '" + std::string(words[2].text) + "'"};
    // Both events reach the game in one frame: GetKeyDown and GetKeyUp are true in it, GetKey is
    // not.
    for (const bool down : {true, false}) step.events.push_back(KeyInput{key->second, down});
  } else if (const auto action = actions.find(verb); action != actions.end()) {
    if (words.size() != 4 && words.size() != 5) throw LineError{"expected a position, x and y, and perhaps a finger"};
    // Turns y from the top into y from the bottom: on a screen 800 high, 100 becomes 700. The
    // height is read while parsing, so the screen must have its size before the script is built.
    Vec2 position{pixels(2, "x"), Screen::size().y - pixels(3, "y")};
    const int id = words.size() == 5 ? static_cast<int>(WholeNumber(words[4].text, 0, 99, "the finger")) : 0;
    step.events.push_back(PointerInput{action->second, position, id});
    // Pushed right behind the press; Input holds the release back a frame.
    if (verb == "tap") step.events.push_back(PointerInput{Action::Up, position, id});
  } else if (verb == "tap-on") {
    if (words.size() < 3) throw LineError{"expected what to tap"};
    step.verb = Verb::TapOn;
    step.target = Between(line, words[2], words.back());
  } else if (verb == "hold-on") {
    if (words.size() < 4) throw LineError{"expected what to hold and for how many seconds"};
    step.verb = Verb::HoldOn;
    step.target = Between(line, words[2], words[words.size() - 2]);
    step.frames = SecondsToFrames(words.back().text);
  } else if (verb == "drag-from") {
    if (words.size() < 6) throw LineError{"expected what to drag, the move in x and y, and its seconds"};
    const std::size_t n = words.size();
    step.verb = Verb::DragFrom;
    // The last three words are numbers and the rest is the target. In "90 drag-from Cat 0 -200
    // 0.5" n is 6, so the target ends at word 2, and the y move of -200 is stored as 200, upwards.
    step.target = Between(line, words[2], words[n - 4]);
    step.offset = {pixels(n - 3, "the move in x"), -pixels(n - 2, "the move in y")};
    step.frames = SecondsToFrames(words.back().text);
  } else if (verb == "wait-for") {
    if (words.size() < 4) throw LineError{"expected what to wait for and for how many frames at most"};
    step.verb = Verb::WaitFor;
    step.target = Between(line, words[2], words[words.size() - 2]);
    step.frames = WholeNumber(words.back().text, 0, MaxFrame, "the frames to wait");
  } else {
    throw LineError{"there is no action '" + std::string(verb) +
                    "' (tap, down, move, up, key, text, tap-on, hold-on, drag-from, wait-for)"};
  }
  return step;
}

bool InputScript::Push(const Finder& find) {
  ++runFrame_;
  if (!failure_.empty()) return false;
  // If a wait-for due at frame 100 finds its target in run frame 102, the script's clock is still
  // at 100, and a line for frame 130 plays in run frame 132.
  if (!waiting_) ++scriptFrame_;
  for (; next_ < steps_.size() && steps_[next_].frame <= scriptFrame_; ++next_) {
    if (!Play(steps_[next_], find)) break;
  }
  // Sent after this frame's steps, and while the script waits too, so a hold begun before a
  // wait-for still ends on time.
  for (auto [due, end] = later_.equal_range(runFrame_); due != end; ++due) Input::Push(due->second);
  later_.erase(runFrame_);
  return failure_.empty();
}

bool InputScript::Play(const Step& step, const Finder& find) {
  if (step.verb == Verb::Events) {
    for (const InputEvent& event : step.events) Input::Push(event);
    return true;
  }
  // Looked up when the step plays, since elements may have moved since parsing. Without a finder
  // the target counts as not found.
  const std::optional<Vec2> point = find ? find(step.target) : std::nullopt;
  if (step.verb == Verb::WaitFor) {
    waiting_ = !point;
    if (!waiting_) {
      waited_ = 0;
      return true;
    }
    // The first look is not counted: with 2 frames, the misses in the step's own frame and the
    // next are let pass, and the third one fails.
    if (waited_++ == step.frames) {
      Fail(step, "nothing named or showing '" + step.target + "' could be hit within " + std::to_string(step.frames) +
                     " frames");
    }
    return false;
  }
  if (!point) {
    Fail(step, "nothing named or showing '" + step.target + "' can be hit");
    return false;
  }
  Input::Push(PointerInput{Action::Down, *point});
  if (step.verb == Verb::TapOn) {
    Input::Push(PointerInput{Action::Up, *point});
  } else if (step.verb == Verb::HoldOn) {
    later_.emplace(runFrame_ + step.frames, PointerInput{Action::Up, *point});
  } else {
    for (std::int64_t i = 1; i <= step.frames; ++i) {
      const float along = static_cast<float>(i) / static_cast<float>(step.frames);
      // Measured from the start, not summed up, so rounding does not build up: a 200 pixel drag
      // over 30 frames is at 100 after 15 and at 200 after 30.
      later_.emplace(runFrame_ + i, PointerInput{Action::Move, *point + step.offset * along});
    }
    // One frame after the last move, so that the game sees the pointer at its goal before it
    // lifts.
    later_.emplace(runFrame_ + step.frames + 1, PointerInput{Action::Up, *point + step.offset});
  }
  return true;
}

bool InputScript::Finish() {
  if (failure_.empty() && waiting_) {
    // While waiting_ is set, next_ still points at the wait-for, because Push leaves its loop
    // without advancing. Lines whose frame was not reached do not count as a failure.
    Fail(steps_[next_], "the run ended while it still waited for '" + steps_[next_].target + "'");
  }
  return failure_.empty();
}

void InputScript::Fail(const Step& step, const std::string& why) {
  // A text here also serves as the flag that makes later calls of Push return at once, so the
  // first reason is the one kept.
  failure_ = "line " + std::to_string(step.line) + " of the input script: " + why;
  waiting_ = false;
}

}  // namespace engine
