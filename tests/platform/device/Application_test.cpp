/*
 * Checks which links reach the device, how failures are logged, and how a setting overrides the
 * network state. The tests replace the device's functions with their own, so no browser or network
 * is involved.
 */
#include "platform/device/Application.h"

#include <gmock/gmock.h>

#include "platform/device/Device.h"
#include "platform/settings/Config.h"
#include "platform/testing/HeadlessHost.h"

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Application, OpensOnlyWebLinks) {
  HeadlessHost host;
  std::vector<std::string> opened;
  Device::Get().openLink = [&](const std::string& url) {
    opened.push_back(url);
    return true;
  };

  // The s suffix keeps the length, so the last link really contains a zero byte and the text after
  // it. The others lack a host, have another scheme, or contain spaces or line breaks.
  for (const std::string& url :
       {""s, "file:///etc/passwd"s, "javascript:alert(1)"s, "market://details?id=a"s, "--help"s, "/bin/sh"s, "http://"s,
        "https:///etc"s, "httpx://a.example"s, " https://a.example"s, "https://a.example --flag"s,
        "https://a.example\nb"s, "https://a.example\0b"s}) {
    host.log().Clear();
    EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_TRUE(host.log().Contains(LogLevel::Error, "only http and https")) << url;
  }
  EXPECT_TRUE(Application::OpenURL("http://a.example"));
  EXPECT_TRUE(Application::OpenURL("HTTPS://a.example/page?id=1&x=2#top"));
  // Nothing refused got this far, and accepted links arrive unchanged, even with the scheme in
  // capitals.
  EXPECT_THAT(opened, testing::ElementsAre("http://a.example", "HTTPS://a.example/page?id=1&x=2#top"));
}

TEST(Application, ReportsALinkThatCouldNotBeOpened) {
  HeadlessHost host;
  Device::Get().openLink = [](const std::string&) { return false; };
  EXPECT_FALSE(Application::OpenURL("https://a.example"));
  EXPECT_TRUE(host.log().Contains(LogLevel::Error, "Could not open"));
}

TEST(Application, ReachabilityFollowsTheDeviceUnlessForced) {
  HeadlessHost host;
  EXPECT_TRUE(Application::IsInternetReachable());
  // The setting wins over the device in both directions; "auto" asks the device.
  Config::Set("device.network", "offline");
  EXPECT_FALSE(Application::IsInternetReachable());

  Device::Get().hasNetwork = [] { return false; };
  Config::Set("device.network", "auto");
  EXPECT_FALSE(Application::IsInternetReachable());
  Config::Set("device.network", "online");
  EXPECT_TRUE(Application::IsInternetReachable());
}

}  // namespace
}  // namespace engine
