/*
 * Describes the targeting of a load as a plain value, which a chained builder fills in step by
 * step. The optional fields tell a value that was never set from one set to false or Unknown.
 * Equality goes member by member, so two requests with the same keywords in another order differ.
 */
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"

namespace engine::ads {

enum class Gender { Unknown, Male, Female };

// Targeting for one load.
struct AdRequest {
  class Builder;

  // The test-device id that stands for every emulator.
  static constexpr const char* TestDeviceSimulator = "SIMULATOR";

  std::vector<std::string> keywords;
  std::vector<std::string> testDevices;
  std::optional<Gender> gender;
  std::optional<DateTime> birthday;
  std::optional<bool> childDirected;

  bool operator==(const AdRequest&) const = default;
};

class AdRequest::Builder {
 public:
  Builder& AddKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
  }
  Builder& AddTestDevice(std::string deviceId) {
    request_.testDevices.push_back(std::move(deviceId));
    return *this;
  }
  Builder& SetGender(Gender gender) {
    request_.gender = gender;
    return *this;
  }
  Builder& SetBirthday(DateTime birthday) {
    request_.birthday = birthday;
    return *this;
  }
  Builder& SetChildDirected(bool childDirected) {
    request_.childDirected = childDirected;
    return *this;
  }
  // Returns a copy, so the builder can be changed further and build again without touching
  // requests already handed out.
  AdRequest Build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace engine::ads
