/*
 * Puts a fixed tag before each message and logs it at information level. The coloured variants
 * wrap only the message and then go through the plain Log, so the tag stays uncoloured.
 */
#pragma once
#include <string>

#include "platform/core/Log.h"

namespace QLog {

// Tagged information lines with the log's rich-text colour marks.
class LogColor {
 public:
  explicit LogColor(std::string tag) : _tag(std::move(tag)) {}

  void Log(const std::string& log) const { engine::Log::Info(_tag + ": " + log); }
  void LogGreen(const std::string& log) const { logIn("green", log); }
  void LogYellow(const std::string& log) const { logIn("yellow", log); }
  void LogRed(const std::string& log) const { logIn("red", log); }

 private:
  void logIn(const std::string& color, const std::string& log) const {
    Log("<color=" + color + ">" + log + "</color>");
  }

  std::string _tag;
};

}  // namespace QLog
