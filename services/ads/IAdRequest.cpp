/*
 * Collects targeting values straight into the request that the builder holds, each call returning
 * the builder so that calls can be chained.
 */
#include "services/ads/IAdRequest.h"

#include "platform/core/Errors.h"

namespace Framework::Interface::Ads {

IAdRequest::Builder& IAdRequest::Builder::AddKeyword(std::string keyword) {
  values.keywords->push_back(std::move(keyword));
  return *this;
}

IAdRequest::Builder& IAdRequest::Builder::AddTestDevice(std::string deviceId) {
  values.testDevices->push_back(std::move(deviceId));
  return *this;
}

IAdRequest::Builder& IAdRequest::Builder::SetBirthday(engine::DateTime birthday) {
  values.birthday = birthday;
  return *this;
}

IAdRequest::Builder& IAdRequest::Builder::SetGender(IAdGender gender) {
  values.gender = gender;
  return *this;
}

IAdRequest::Builder& IAdRequest::Builder::TagForChildDirectedTreatment(bool tagForChildDirectedTreatment) {
  values.tagForChildDirectedTreatment = tagForChildDirectedTreatment;
  return *this;
}

IAdRequest::Builder& IAdRequest::Builder::AddExtra(const std::string& key, std::string value) {
  // emplace leaves an existing entry untouched and reports false. Adding "a" as 1 and then as 2
  // throws, and "a" stays 1. The key is copied, not moved, because the message needs it.
  if (!values.extras->emplace(key, std::move(value)).second) {
    throw engine::ArgumentError("the advert request already has the extra " + key);
  }
  return *this;
}

}  // namespace Framework::Interface::Ads
