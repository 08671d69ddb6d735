/*
 * Carries out web requests with libcurl. Each transfer has a multi handle of its own with one easy
 * handle in it, so the same class serves both ways of calling: Start hands it to the caller to
 * poll, while Send alternates between IsDone and WaitForNetwork until it ends. A transfer ends in
 * Finish when curl reports a result, or in Fail, and the response is then complete.
 */
#include "engine/platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/platform/owned.h"
#include "engine/platform/setting.h"
#include "engine/platform/url.h"

namespace quorix {

namespace {

constexpr long kMaxRedirects = 10;
constexpr long kLeastBytesPerSecond = 1;
constexpr int kFirstErrorStatus = 400;
constexpr int kWaitMilliseconds = 50;
// 64 × 1,048,576 = 67,108,864 bytes, since a shift by 20 multiplies by 2 to the 20th.
constexpr std::size_t kMaxBodyBytes = 64 << 20;

std::string CheckReadable(const std::string& path) {
    // An empty path passes, as it stands for the default authorities. Any other file is read in
    // full as the test.
    return path.empty() || ReadFile(path) ? "" : "cannot read " + path;
}

Setting<std::string> caFileSetting{
    "ca-file", "", "A PEM file of the authorities to trust for HTTPS (default: the system's)", CheckReadable};

/// A proxy cannot reach this machine's own servers.
std::string HostsWithoutProxy() {
    const char* configured = std::getenv("no_proxy");
    // The upper-case name counts only when the lower-case one is not set at all; an empty no_proxy
    // still wins.
    if (!configured) configured = std::getenv("NO_PROXY");
    // curl takes "*" to mean every host only when it stands alone, so nothing may be put before
    // it.
    if (configured && std::string_view(configured) == "*") return configured;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", configured ? configured : "");
}

// One request from start to result. curl keeps raw pointers to the body and to errorText_, so the
// object must stay at its address while the transfer runs.
class CurlTransfer : public HttpTransfer {
public:
    explicit CurlTransfer(const HttpRequest& request) {
        if (!IsWebUrl(request.url)) {
            // The transfer is born finished: IsDone says true at once and the response holds the
            // error.
            Fail("not an http or https address: " + request.url);
            return;
        }
        Configure(request);
        if (!request.form.empty()) AttachForm(request.form);
        curl_multi_add_handle(multi_.get(), easy_.get());
        // Sets the request going now instead of at the caller's first poll. The class is named
        // because a constructor cannot reach an override in a derived class.
        CurlTransfer::IsDone();
    }

    // The easy handle must leave the multi handle before either is cleaned up, which the members
    // do right after this.
    ~CurlTransfer() override { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    bool IsDone() override {
        if (done_) return true;
        int count = 0;
        // Both calls demand a counter, but its value is not needed: with one request in the multi
        // handle, one message at most tells of its end.
        if (const CURLMcode code = curl_multi_perform(multi_.get(), &count); code != CURLM_OK) {
            Fail(curl_multi_strerror(code));
        } else if (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
            Finish(message->data.result);
        }
        return done_;
    }

    const HttpResponse& Response() const override { return response_; }

    // Returns early when the network has something to do. The limit bounds how long Send goes
    // without asking whether it is cancelled.
    void WaitForNetwork() { curl_multi_poll(multi_.get(), nullptr, 0, kWaitMilliseconds, nullptr); }

    void Fail(std::string error) {
        // Replaces the whole response, so the status returns to 0 and a partly received body is
        // dropped.
        response_ = {.error = std::move(error)};
        done_ = true;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // curl_easy_setopt is variadic and converts nothing, so numbers must arrive as long. That
        // is why callers write 1L or cast.
        curl_easy_setopt(easy_.get(), option, value);
    }

    void Configure(const HttpRequest& request) {
        // Looks at the character after "http", which is 's' or ':' in an address that IsWebUrl has
        // accepted. The scheme may be in capitals.
        const bool secure = std::tolower(request.url[std::string_view("http").size()]) == 's';
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMilliseconds));
        Set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.silenceSeconds));
        // With 15 seconds, a transfer fails once it has stayed under one byte per second for that
        // long. A slow but steady one goes on until the overall timeout, if there is one.
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(request.silenceSeconds));
        Set(CURLOPT_LOW_SPEED_LIMIT, kLeastBytesPerSecond);
        // curl copies text options, so this temporary string may die at the end of the statement.
        // The error buffer and the body below are not copied.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        // Keeps curl from using signals for its timeouts, which would disturb a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_USERAGENT,
            fmt::format("{}/{}", Application::kProductName, Application::Version()).c_str());
        Set(CURLOPT_ERRORBUFFER, errorText_);
        Set(CURLOPT_WRITEFUNCTION, &AppendToBody);
        Set(CURLOPT_WRITEDATA, &response_.body);

        const std::string& caFile = request.caFile.empty() ? caFileSetting.Get() : request.caFile;
        if (!caFile.empty()) {
            Set(CURLOPT_CAINFO, caFile.c_str());
            // The named file is to replace the default authorities, so the directory that curl
            // might search as well is switched off.
            Set(CURLOPT_CAPATH, nullptr);
        }
    }

    void AttachForm(const std::vector<HttpField>& fields) {
        form_.reset(curl_mime_init(easy_.get()));
        for (const HttpField& field : fields) {
            curl_mimepart* part = curl_mime_addpart(form_.get());
            curl_mime_name(part, field.name.c_str());
            // The explicit size lets a value contain zero bytes. curl copies the data, so the
            // request need not outlive this call.
            curl_mime_data(part, field.value.data(), field.value.size());
        }
        // curl reads the form during the transfer without copying it, hence the member that keeps
        // it alive.
        Set(CURLOPT_MIMEPOST, form_.get());
    }

    // curl passes 1 as the unnamed argument, so the third one is the number of bytes.
    static std::size_t AppendToBody(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // Taking fewer bytes than offered makes curl abort the transfer, and Finish then reports a
        // failure without a body.
        if (body.size() + size > kMaxBodyBytes) return 0;
        body.append(data, size);
        return size;
    }

    void Finish(CURLcode result) {
        // The buffer holds the more detailed message, but curl may leave it empty; the general
        // text for the code serves then.
        if (result != CURLE_OK) return Fail(*errorText_ ? errorText_ : curl_easy_strerror(result));

        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // Unlike Fail, this keeps the body and headers: a 404 gives the error "HTTP status 404"
        // and still has the server's page.
        if (status >= kFirstErrorStatus) response_.error = fmt::format("HTTP status {}", status);

        // Picks the last request of a redirect chain, so that headers of the replies before it are
        // not mixed in.
        constexpr int kLastRequest = -1;
        curl_header* header = nullptr;
        while ((header = curl_easy_nextheader(easy_.get(), CURLH_HEADER, kLastRequest, header))) {
            response_.headers.push_back({header->name, header->value});
        }
        done_ = true;
    }

    HttpResponse response_;
    bool done_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
    Owned<CURLM, curl_multi_cleanup> multi_{curl_multi_init()};
    Owned<curl_mime, curl_mime_free> form_;
    // Declared last and so destroyed first: it goes before the form it reads from, and before the
    // multi handle.
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

class CurlHttp : public Http {
public:
    // curl's global state lasts as long as this object, so transfers from Start must be gone
    // before it is destroyed.
    CurlHttp() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~CurlHttp() override { curl_global_cleanup(); }

    HttpResponse Send(const HttpRequest& request) override {
        CurlTransfer transfer(request);
        while (!transfer.IsDone()) {
            // Asked only while the transfer is unfinished, so a reply that is already complete is
            // kept. Fail marks the transfer done, and the next IsDone ends the loop.
            if (request.cancelled && request.cancelled()) {
                transfer.Fail("cancelled");
            } else {
                transfer.WaitForNetwork();
            }
        }
        return transfer.Response();
    }

    std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) override {
        return std::make_unique<CurlTransfer>(request);
    }
};

}  // namespace

std::optional<std::string> HttpResponse::Header(std::string_view name) const {
    // Takes unsigned char because std::tolower is undefined for negative values, which a plain
    // char can hold.
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const HttpField& header : headers) {
        if (std::ranges::equal(header.name, name, {}, lower, lower)) return header.value;
    }
    return std::nullopt;
}

std::unique_ptr<Http> Http::CreateDefault() {
    return std::make_unique<CurlHttp>();
}

}  // namespace quorix
