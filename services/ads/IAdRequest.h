/*
 * Carries the targeting of an advert load from a fluent builder to the network adapters, which
 * read it through const getters. The lists and extras sit behind shared pointers, so copies of a
 * request see the same contents, while the optional values are copied with each one.
 */
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "services/ads/AdEnums.h"

namespace Framework::Interface::Ads {

// Targeting for one load, independent of the advert network.
class IAdRequest {
 public:
  // Defined after the request, because it holds one by value and needs the complete type.
  class Builder;
  using Texts = std::vector<std::string>;
  using TextMap = std::map<std::string, std::string>;

  const Texts& TestDevices() const { return *testDevices; }
  const Texts& Keywords() const { return *keywords; }
  std::optional<engine::DateTime> Birthday() const { return birthday; }
  std::optional<IAdGender> Gender() const { return gender; }
  // Empty means that nobody stated it, which is different from an explicit false.
  std::optional<bool> TagForChildDirectedTreatment() const { return tagForChildDirectedTreatment; }
  const TextMap& Extras() const { return *extras; }

 private:
  // Private, so that a new request can only start in the builder, which has access as a nested
  // class.
  IAdRequest() = default;

  // Allocated from the start, so the getters can dereference it unchecked, even when nothing was
  // added.
  std::shared_ptr<Texts> testDevices = std::make_shared<Texts>();
  std::shared_ptr<Texts> keywords = std::make_shared<Texts>();
  std::optional<engine::DateTime> birthday;
  std::optional<IAdGender> gender;
  std::optional<bool> tagForChildDirectedTreatment;
  std::shared_ptr<TextMap> extras = std::make_shared<TextMap>();
};

class IAdRequest::Builder {
 public:
  Builder& AddKeyword(std::string keyword);
  Builder& AddTestDevice(std::string deviceId);
  Builder& SetBirthday(engine::DateTime birthday);
  Builder& SetGender(IAdGender gender);
  Builder& TagForChildDirectedTreatment(bool tagForChildDirectedTreatment);
  // Throws ArgumentError for a key that is already there.
  Builder& AddExtra(const std::string& key, std::string value);
  // The request shares the two lists and the extras with this builder.
  IAdRequest Build() const { return values; }

  const Texts& TestDevices() const { return values.TestDevices(); }
  const Texts& Keywords() const { return values.Keywords(); }
  std::optional<engine::DateTime> Birthday() const { return values.Birthday(); }
  std::optional<IAdGender> Gender() const { return values.Gender(); }
  std::optional<bool> ChildDirectedTreatmentTag() const { return values.TagForChildDirectedTreatment(); }
  const TextMap& Extras() const { return values.Extras(); }

 private:
  // Setting a birthday, gender or child tag after Build doesn't reach a request already built, but
  // added keywords, devices and extras do.
  IAdRequest values;
};

}  // namespace Framework::Interface::Ads
