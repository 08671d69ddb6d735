/// A plain or TLS web server for tests. Its users link PkgConfig::HTTPLIB and OpenSSL::Crypto.
#pragma once

#include <httplib.h>
#include <openssl/pem.h>

#include <future>
#include <map>
#include <thread>

#include "engine/platform/owned.h"
#include "support/temp_folder.h"

namespace quorix {

/// A self-signed certificate for "localhost", also written to a PEM file.
struct Certificate {
    // The members below are ready before this body runs. Subject and issuer are the same name, and
    // the key signs its own certificate, so a client accepts it only if told to trust the PEM
    // file.
    Certificate() {
        constexpr long kHour = 3600;
        X509_NAME* name = X509_get_subject_name(x509.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                                   reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
        X509_set_issuer_name(x509.get(), name);
        // Valid from an hour before now until an hour after.
        X509_gmtime_adj(X509_getm_notBefore(x509.get()), -kHour);
        X509_gmtime_adj(X509_getm_notAfter(x509.get()), kHour);
        X509_set_pubkey(x509.get(), key.get());
        // The signature covers the fields set above, so it has to come after them.
        X509_sign(x509.get(), key.get(), EVP_sha256());
        // The temporary BIO is freed at the end of the statement, which closes the file and
        // completes it on disk.
        PEM_write_bio_X509(Owned<BIO, BIO_free>(BIO_new_file(file.c_str(), "w")).get(), x509.get());
    }

    // Must stay above `file`, whose initializer uses it.
    TempFolder folder;
    std::string file = folder.File("authority.pem");
    Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> x509{X509_new()};
};

/// A web server on a free loopback port.
class Site {
public:
    /// Besides its fixed routes it serves `pages`, by path.
    explicit Site(const Certificate* certificate = nullptr,
                  const std::map<std::string, std::string>& pages = {})
        : secure_(certificate) {
        if (certificate) {
            // Replaces the plain server before any route is added, as routes belong to the server
            // object they are added to.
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
        for (const auto& page : pages) {
            // The handler keeps its own copy of the text, so `pages` need not outlive the
            // constructor.
            server_->Get(page.first, [text = page.second](const auto&, auto& reply) {
                reply.set_content(text, "text/plain");
            });
        }
        // Binding here and not in the thread means that the port is known when the constructor
        // returns.
        port_ = server_->bind_to_any_port("127.0.0.1");
        // The loop that follows waits for the server to run, because stop() has no effect on one
        // that has not started.
        thread_ = std::jthread([this] { server_->listen_after_bind(); });
        while (!server_->is_running()) std::this_thread::yield();
    }

    ~Site() {
        // Requests to /hang must be let go first, or the server would wait for them and its thread
        // would never end.
        release_.set_value();
        server_->stop();
    }

    std::string Url(const std::string& path, const std::string& host = "localhost") const {
        // The default host is the name in the certificate. The numeric loopback address reaches
        // the same server but does not match that name.
        return (secure_ ? "https://" : "http://") + host + ":" + std::to_string(port_) + path;
    }

private:
    bool secure_;
    int port_ = 0;
    std::promise<void> release_;
    std::unique_ptr<httplib::Server> server_ = std::make_unique<httplib::Server>();
    // Declared last, so it is joined before the server it runs on is destroyed.
    std::jthread thread_;
};

}  // namespace quorix
