/*
 * Judges addresses by their text alone, without a connection or a name lookup. One check wants a
 * web scheme and a URL that libcurl can parse; the other spots hosts on this machine.
 */
#include "engine/platform/url.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <strings.h>

#include <algorithm>

#include "engine/platform/owned.h"

namespace quorix {

namespace {

bool StartsWithAnyCase(const std::string& text, std::string_view prefix) {
    return strncasecmp(text.c_str(), prefix.data(), prefix.size()) == 0;
}

bool IsSpaceOrControl(unsigned char byte) {
    return byte <= ' ' || byte == '\x7F';
}

}  // namespace

bool IsWebUrl(const std::string& url) {
    if (!StartsWithAnyCase(url, "http://") && !StartsWithAnyCase(url, "https://")) return false;
    // Bytes above 0x7F pass, so raw UTF-8 gets as far as the parser.
    if (std::ranges::any_of(url, IsSpaceOrControl)) return false;
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    return curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK;
}

bool IsLoopbackHost(std::string_view host) {
    // inet_pton takes no brackets, so [::1] has to become ::1 first.
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    const std::string name(host);
    in_addr address4{};
    in6_addr address6{};
    if (inet_pton(AF_INET, name.c_str(), &address4) == 1)
        return ntohl(address4.s_addr) >> 24 == IN_LOOPBACKNET;
    if (inet_pton(AF_INET6, name.c_str(), &address6) == 1) return IN6_IS_ADDR_LOOPBACK(&address6);
    return strcasecmp(name.c_str(), "localhost") == 0;
}

}  // namespace quorix
