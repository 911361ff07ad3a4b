/*
 * Copies the game's advert request into the SDK's builder, field by field, and returns the built
 * result.
 */
#include "services/ads/adapters/AdmobRequest.h"

namespace Framework::Service::Ads {
namespace {

using engine::ads::Gender;
using Interface::Ads::IAdGender;

Gender ToAdmobGender(IAdGender gender) {
  if (gender == IAdGender::Male) return Gender::Male;
  return gender == IAdGender::Female ? Gender::Female : Gender::Unknown;
}

}  // namespace

engine::ads::AdRequest ToAdmobRequest(const Interface::Ads::IAdRequest& request) {
  engine::ads::AdRequest::Builder builder;
  for (const std::string& keyword : request.Keywords()) builder.AddKeyword(keyword);
  for (const std::string& device : request.TestDevices()) builder.AddTestDevice(device);
  // A field that was not given is left off the builder: no gender means no SetGender call, not a
  // call with Unknown.
  if (const auto gender = request.Gender()) builder.SetGender(ToAdmobGender(*gender));
  if (const auto birthday = request.Birthday()) builder.SetBirthday(*birthday);
  // The test asks whether a value was given, not what it is, so an explicit false is still passed
  // on.
  if (const auto childDirected = request.TagForChildDirectedTreatment()) builder.SetChildDirected(*childDirected);
  return builder.Build();
}

}  // namespace Framework::Service::Ads
