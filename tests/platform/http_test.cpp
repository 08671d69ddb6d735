#include "engine/platform/http.h"

#include <gmock/gmock.h>

#include <thread>

#include "support/web_site.h"

namespace quorix {
namespace {

using testing::HasSubstr;

HttpResponse Send(const HttpRequest& request) {
    return Http::Get().Send(request);
}

TEST(Http, APolledRequestFollowsRedirectsPastAnyProxy) {
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    unsetenv("no_proxy");
    unsetenv("NO_PROXY");
    const Site site;
    const auto transfer = Http::Get().Start({.url = site.Url("/go?to=/hello", "127.0.0.1")});
    while (!transfer->IsDone()) std::this_thread::yield();

    const HttpResponse& response = transfer->Response();
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "你好");
    EXPECT_EQ(response.Header("date"), "Sat, 26 Dec 2026 12:00:00 GMT");
    EXPECT_EQ(response.Header("Location"), std::nullopt);
}

TEST(Http, PostsBinaryFormFields) {
    const Site site;
    const std::string bytes("a\0\xFF\r\n", 5);
    EXPECT_EQ(Send({.url = site.Url("/echo"), .form = {{"name", "x"}, {"data", bytes}}}).body, bytes);
}

TEST(Http, EveryKindOfFailureIsReported) {
    const Site site;
    const HttpResponse missing = Send({.url = site.Url("/missing")});
    EXPECT_FALSE(missing.Ok());
    EXPECT_EQ(missing.status, 404);

    for (const HttpRequest& request :
         {HttpRequest{.url = "http://127.0.0.1:1/"}, HttpRequest{.url = "file:///etc/passwd"},
          HttpRequest{.url = site.Url("/go?to=file:///etc/passwd")},
          HttpRequest{.url = site.Url("/hang"), .timeoutMilliseconds = 50},
          HttpRequest{.url = site.Url("/hang"), .silenceSeconds = 1},
          HttpRequest{.url = site.Url("/hang"), .cancelled = [] { return true; }}}) {
        const HttpResponse response = Send(request);
        EXPECT_FALSE(response.Ok()) << request.url;
        EXPECT_EQ(response.status, 0) << request.url;
    }
}

TEST(Https, OnlyATrustedCertificateOfTheRightHostIsAccepted) {
    const Certificate certificate;
    const Site site(&certificate);
    EXPECT_EQ(Send({.url = site.Url("/hello"), .caFile = certificate.file}).body, "你好");
    EXPECT_THAT(Send({.url = site.Url("/hello")}).error, HasSubstr("certificate"));
    EXPECT_THAT(Send({.url = site.Url("/hello", "127.0.0.1"), .caFile = certificate.file}).error,
                HasSubstr("host name"));
}

TEST(Https, IsNeverRedirectedToPlainHttp) {
    const Certificate certificate;
    const Site secure(&certificate);
    const Site plain;
    EXPECT_THAT(Send({.url = secure.Url("/go?to=" + plain.Url("/hello")), .caFile = certificate.file}).error,
                HasSubstr("Protocol"));
}

}  // namespace
}  // namespace quorix
