#include "platform/input/InputScript.h"

#include <sstream>

#include "platform/core/Errors.h"
#include "platform/device/Screen.h"

namespace engine {
namespace {

using Action = PointerInput::Action;

bool AtEnd(std::istream& words) { return (words >> std::ws).eof(); }

}  // namespace

InputScript::InputScript(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!ParseLine(line))
      throw FormatError("cannot read line " + std::to_string(number) + " of the input script: " + line);
  }
}

bool InputScript::ParseLine(const std::string& line) {
  static const std::map<std::string, Key> keys{
      {"left", Key::Left}, {"right", Key::Right},         {"up", Key::Up},      {"down", Key::Down},
      {"back", Key::Back}, {"backspace", Key::Backspace}, {"enter", Key::Enter},
      {"space", Key::Space}};
  static const std::map<std::string, Action> actions{
      {"tap", Action::Down}, {"down", Action::Down}, {"move", Action::Move}, {"up", Action::Up}};

  std::istringstream words(line);
  if (AtEnd(words) || words.peek() == '#') return true;
  std::int64_t frame = 0;
  std::string verb, rest;
  if (!(words >> frame >> verb) || frame < 1) return false;

  if (verb == "text") {
    if (!std::getline(words >> std::ws, rest, '\r')) return false;
    events_.emplace(frame, TextInput{rest});
    return true;
  }
  if (verb == "key") {
    if (!(words >> rest) || !keys.contains(rest)) return false;
    for (const bool down : {true, false}) events_.emplace(frame, KeyInput{keys.at(rest), down});
    return AtEnd(words);
  }

  Vec2 position;
  int id = 0;
  if (!actions.contains(verb) || !(words >> position.x >> position.y)) return false;
  if (!AtEnd(words) && !(words >> id)) return false;
  position.y = Screen::size().y - position.y;
  events_.emplace(frame, PointerInput{actions.at(verb), position, id});
  if (verb == "tap") events_.emplace(frame, PointerInput{Action::Up, position, id});
  return AtEnd(words);
}

void InputScript::Push(std::int64_t frame) const {
  for (auto [next, end] = events_.equal_range(frame); next != end; ++next) Input::Push(next->second);
}

}  // namespace engine
