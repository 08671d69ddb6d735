#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/service.h"

namespace quorix {

struct HttpField {
    std::string name;
    std::string value;
};

struct HttpRequest {
    /// http or https. Certificates are always verified, and a redirect never leads from https to http.
    std::string url;
    /// For the whole transfer; 0 sets no limit.
    int timeoutMilliseconds = 0;
    /// A host that cannot be connected to, or stays silent, for this long counts as a failed connection.
    int silenceSeconds = 15;
    /// With any fields the request is a multipart POST, otherwise a GET. Values may be binary.
    std::vector<HttpField> form;
    /// A PEM file of the authorities to trust in place of `--ca-file` or the system's.
    std::string caFile;
    /// Asked several times a second by a blocking transfer, which gives up when it says true.
    std::function<bool()> cancelled;
};

struct HttpResponse {
    /// 0 when no complete reply came.
    int status = 0;
    std::vector<HttpField> headers;
    std::string body;
    /// What went wrong: the connection's failure, or a status from 400 on. Empty on success.
    std::string error;

    bool Ok() const { return error.empty(); }
    /// The first header of that name, in any letter case.
    std::optional<std::string> Header(std::string_view name) const;
};

/// A request under way. Destroying it abandons the request.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    /// Moves the transfer on without blocking; call it every frame until it says true.
    virtual bool IsDone() = 0;
    virtual const HttpResponse& Response() const = 0;
};

/// Web requests. Failures are reported in the response and never thrown.
class Http : public Service<Http> {
public:
    static std::unique_ptr<Http> CreateDefault();

    /// Blocks, so it is for worker threads.
    virtual HttpResponse Send(const HttpRequest& request) = 0;
    virtual std::unique_ptr<HttpTransfer> Start(const HttpRequest& request) = 0;
};

}  // namespace quorix
