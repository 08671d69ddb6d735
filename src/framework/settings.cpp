/*
 * Defines the settings, each with a name, a default, a description and in some cases a check, and
 * builds web addresses from two of them. A check returns an empty string for a good value and
 * otherwise the reason for refusing it. ConstData offers most of the settings to the game as
 * references bound at start-up.
 */
#include "framework/settings.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/platform/url.h"
#include "framework/const_data.h"

namespace quorix {

namespace settings {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kLocalWebHost = "http://127.0.0.1:50080";

// Text that is no number counts as 0 and fails the range like any other bad port: "50052" passes,
// "0" and "65536" do not.
std::string CheckPort(const std::string& text) {
    constexpr int kHighestPort = 65535;
    const int port = TryParseInt(text).value_or(0);
    return port >= 1 && port <= kHighestPort ? "" : "must be a port from 1 to 65535";
}

std::string CheckUrl(const std::string& text) {
    return IsWebUrl(text) ? "" : "must be an http or https address";
}

// Tests characters instead of parsing a number, because leading zeros count: "000000001" passes,
// "1" does not. Empty text satisfies all_of and is refused by its size.
std::string CheckSlot(const std::string& text) {
    constexpr size_t kDigits = 9;
    const bool decimal = std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    return decimal && text.size() == kDigits ? "" : "must have nine digits";
}

// Hosts with and without a final slash give the same result: "h/" and "h" with "a" both become
// "h/a". The path must not start with a slash, or it would be doubled.
std::string Join(const std::string& host, const std::string& path) {
    return host.ends_with('/') ? host + path : host + '/' + path;
}

// The settings in this unnamed namespace can't be named from other files, which reach their values
// through the ConstData references below.
Setting<std::string> developerServer{"developer-server", kLoopback, "A developer's game server"};
// Takes no CheckSlot, whose nine digits this seven-digit default would fail.
Setting<std::string> adApplication{"ad-app-id", "0000000", "The application's name at the ad service"};
Setting<std::string> eggsSlot{"ad-slot-eggs", "000000001", "Video that opens all eggs", CheckSlot};
Setting<std::string> shopSlot{"ad-slot-shop", "000000002", "Video that refreshes the shop", CheckSlot};
Setting<std::string> skillSlot{"ad-slot-skill", "000000003", "Video that unlocks a skill slot", CheckSlot};
Setting<std::string> cardsSlot{"ad-slot-cards", "000000004", "Video that adds card slots", CheckSlot};
Setting<std::string> autoSlot{"ad-slot-auto", "000000005", "Video that starts automatic battles", CheckSlot};
Setting<std::string> speedSlot{"ad-slot-speed", "000000006", "Video that speeds battles up", CheckSlot};
Setting<std::string> levelSlot{"ad-slot-level", "000000007", "Video that levels a card up", CheckSlot};

}  // namespace

Setting<std::string> testAdSlot{"ad-slot-test", "000000008", "Video of the ad test scene", CheckSlot};
Setting<std::string> releaseServer{"release-server", kLoopback, "The game server's host in release builds"};
Setting<std::string> testServer{"test-server", kLoopback, "The game server's host in test builds"};
Setting<std::string> serverPort{"server-port", "50052", "The game server's port", CheckPort};
Setting<std::string> webAddress{"web", kLocalWebHost,
                                "The web host of the version document and the network date", CheckUrl};
Setting<std::string> timeService{"time-service", kLocalWebHost, "The host of the fallback clock", CheckUrl};

void UseServer(const std::string& host, int port) {
    releaseServer.Set(host);
    testServer.Set(host);
    // The port is kept as text, the form that CheckPort reads.
    serverPort.Set(std::to_string(port));
}

std::string WebUrl(const std::string& path) {
    return Join(webAddress.Get(), path);
}

std::string TimeServiceUrl() {
    return Join(timeService.Get(), "cgi-bin/gts/time5a.pr?a=1");
}

}  // namespace settings

// Objects in one file are initialised from top to bottom, so these references must stay below the
// settings they call Get on. A static initialiser in another file may run before them and must not
// read them.
const std::string& ConstData::Ecs = settings::releaseServer.Get();
const std::string& ConstData::Ops = settings::testServer.Get();
const std::string& ConstData::EcsLocal = settings::developerServer.Get();
const std::string& ConstData::CurServerPort = settings::serverPort.Get();
const std::string& ConstData::webAddress = settings::webAddress.Get();
const std::string& ConstData::appId = settings::adApplication.Get();
const std::string& ConstData::adId_1 = settings::eggsSlot.Get();
const std::string& ConstData::adId_2 = settings::shopSlot.Get();
const std::string& ConstData::adId_3 = settings::skillSlot.Get();
const std::string& ConstData::adId_4 = settings::cardsSlot.Get();
const std::string& ConstData::adId_5 = settings::autoSlot.Get();
const std::string& ConstData::adId_6 = settings::speedSlot.Get();
const std::string& ConstData::adId_7 = settings::levelSlot.Get();

// Starts from the build's flag but is not const, so it can still be switched at run time.
bool ConstData::IsTest = QUORIX_TEST_BUILD;

}  // namespace quorix
