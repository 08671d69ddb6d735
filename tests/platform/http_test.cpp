#include "engine/platform/http.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/platform/owned.h"
#include "support/temp_folder.h"

namespace quorix {
namespace {

using testing::HasSubstr;

/// A self-signed certificate for "localhost", also written to a PEM file.
struct Certificate {
    Certificate() {
        constexpr long kHour = 3600;
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(x509.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -kHour);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), kHour);
        X509_set_pubkey(x509.get(), key.get());
        X509_sign(x509.get(), key.get(), EVP_sha256());
        PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(file.c_str(), "w")).get(), x509.get());
    }

    TempFolder folder;
    std::string file = folder.File("authority.pem");
    Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> x509{X509_new()};
};

/// A web server on a free loopback port.
class Site {
public:
    explicit Site(const Certificate* certificate = nullptr) : secure_(certificate) {
        if (certificate) {
            server_ = std::make_unique<httplib::SSLServer>(certificate->x509.get(), certificate->key.get());
        }
        server_->Get("/hello", [](const auto&, auto& reply) {
            reply.set_header("Date", "Sat, 26 Dec 2026 12:00:00 GMT");
            reply.set_content("你好", "text/plain");
        });
        server_->Get("/go", [](const auto& request, auto& reply) {
            reply.set_redirect(request.get_param_value("to"));
        });
        server_->Get("/hang",
                     [released = release_.get_future().share()](const auto&, auto&) { released.wait(); });
        server_->Post("/echo", [](const auto& request, auto& reply) {
            reply.set_content(request.get_file_value("data").content, "application/octet-stream");
        });
        port_ = server_->bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~Site() {
        release_.set_value();
        server_->stop();
    }

    std::string Url(const std::string& path, const std::string& host = "localhost") const {
        return (secure_ ? "https://" : "http://") + host + ":" + std::to_string(port_) + path;
    }

private:
    bool secure_;
    int port_ = 0;
    std::promise<void> release_;
    std::unique_ptr<httplib::Server> server_ = std::make_unique<httplib::Server>();
    std::jthread thread_;
};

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
