#include "engine/platform/url.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"

namespace quorix {
namespace {

struct DeviceWithoutBrowser : DesktopDevice {
    bool LaunchBrowser(const std::string& url) override {
        opened.push_back(url);
        return true;
    }

    std::vector<std::string> opened;
};

TEST(Url, OnlyWebAddressesReachTheBrowser) {
    DeviceWithoutBrowser device;
    for (const char* url :
         {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help", "example.org", "http://",
          "ftp://example.org", " http://example.org", "http://example.org/a b", "http://example.org/\n"}) {
        EXPECT_FALSE(device.OpenUrl(url)) << url;
    }
    EXPECT_FALSE(device.OpenUrl(std::string("http://a\0b", 10)));

    const std::vector<std::string> fine{"http://example.org", "HTTPS://example.org:8443/下载?a=1&b=$(x)"};
    for (const std::string& url : fine) EXPECT_TRUE(device.OpenUrl(url)) << url;
    EXPECT_EQ(device.opened, fine);
}

TEST(Url, KnowsThisMachinesOwnAddresses) {
    for (const char* host : {"127.0.0.1", "127.8.9.1", "LocalHost", "::1", "[::1]"})
        EXPECT_TRUE(IsLoopbackHost(host)) << host;
    for (const char* host : {"", "10.0.0.1", "127.example.org", "localhost.example.org", "::2"}) {
        EXPECT_FALSE(IsLoopbackHost(host)) << host;
    }
}

}  // namespace
}  // namespace quorix
