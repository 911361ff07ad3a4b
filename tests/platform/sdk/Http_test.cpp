#include "platform/sdk/net/Http.h"

#include <gmock/gmock.h>

#include "platform/sdk/net/Hash128.h"
#include "platform/sdk/net/Url.h"
#include "platform/testing/LogCapture.h"
#include "platform/testing/LoopbackServer.h"

namespace engine {
namespace {

HttpResponse Get(const std::string& url, std::size_t maxBytes = 100) {
  return SendHttpRequest({.url = url, .headersOnly = false, .maxBytes = maxBytes, .onProgress = {}}, {});
}

TEST(Http, ReachesTheLoopbackWhateverProxyIsSet) {
  // In a process of its own, which takes the changed environment with it.
  const auto getThroughProxy = [] {
    LoopbackServer proxy, server;
    server.Serve("/a", "direct");
    setenv("http_proxy", proxy.Address().c_str(), 1);
    setenv("no_proxy", "elsewhere", 1);
    std::_Exit(Get(server.Address("/a")).body == "direct" ? 0 : 1);
  };
  EXPECT_EXIT(getThroughProxy(), testing::ExitedWithCode(0), "");
}

TEST(Http, RefusesLocalFilesAndOverlongAnswers) {
  LoopbackServer server;
  server.Serve("/redirect", {{.status = 302, .header = "Location: file:///etc/hostname"}});
  server.Serve("/long", std::string(101, 'x'));
  for (const std::string& url :
       {server.Address("/redirect"), server.Address("/long"), std::string("file:///dev/null")}) {
    const HttpResponse response = Get(url);
    EXPECT_TRUE(response.isNetworkError()) << url;
    EXPECT_EQ(response.body, "") << url;
  }
  EXPECT_EQ(Get(server.Address("/long"), 101).error, "");
}

TEST(Http, WithoutTheNetworkLibraryEveryRequestFailsAndItIsLoggedOnce) {
  LoopbackServer server;
  server.Serve("/a", "answer");
  const LogCapture log;
  UseHttpLibrary("/none-such/libcurl.so");
  for (int request = 0; request < 2; ++request) {
    const HttpResponse response = Get(server.Address("/a"));
    EXPECT_TRUE(response.isNetworkError());
    EXPECT_EQ(response.body, "");
  }
  UseHttpLibrary("");
  EXPECT_EQ(Get(server.Address("/a")).body, "answer");
  EXPECT_THAT(log.Errors(), testing::ElementsAre(testing::HasSubstr("none-such")));
  EXPECT_THAT(server.Requests(), testing::SizeIs(1));
}

TEST(Url, LosesEveryPlaceATokenCanHide) {
  const std::pair<const char*, const char*> cases[] = {
      {"https://host/a/b?token=1#x", "https://host/a/b"},
      {"https://user:pass@host/a@b", "https://host/a@b"},
      {"https://user@host?next=/a", "https://host"},
      {"file:///home/what?/a", "file:///home/what?/a"},
  };
  for (const auto& [url, clean] : cases) EXPECT_EQ(Url::WithoutSecrets(url), clean);
}

TEST(Hash128, IsTheFirstHalfOfSha256) {
  EXPECT_EQ(Hash128::Of("abc").ToString(), "ba7816bf8f01cfea414140de5dae2223");
  EXPECT_EQ(Hash128::Parse("BA7816BF8F01CFEA414140DE5DAE2223"), Hash128::Of("abc"));
  EXPECT_FALSE(Hash128::Parse("ba7816bf8f01cfea414140de5dae222g"));
}

}  // namespace
}  // namespace engine
