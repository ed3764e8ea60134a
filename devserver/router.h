#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace devserver {

using Fields = std::map<std::string, std::string>;

struct Request {
    /// Splits the target into the path and the query, and unescapes both.
    Request(std::string method, std::string_view target);

    /// A value of the query or of a URL-encoded body; empty when it is in neither. The body is parsed once, at the
    /// first field read, so that a form of many fields costs one pass however many fields a handler reads.
    std::string Field(const std::string& name) const;
    bool HasField(const std::string& name) const;

    std::string method;
    std::string path;
    Fields query;
    /// Names are in lower case.
    Fields headers;
    std::string body;
    /// The socket session that sent an event; 0 for HTTP.
    std::uint64_t socketId = 0;

private:
    const Fields& Form() const;

    mutable std::optional<Fields> form_;
};

struct Response {
    static Response Json(std::string body);
    static Response Failure(int status, std::string reason);
    /// An event that the handler has answered by itself, by pushes, so that the sender gets no "<name>_result".
    static Response Silent();
    bool IsSilent() const { return status == 204; }

    int status = 200;
    std::string contentType = "application/octet-stream";
    std::string body;
    Fields headers;
};

using Handler = std::function<Response(const Request&)>;

/// Finds the handler of a request. Handlers run one at a time, so they may share state without a lock.
class Router {
public:
    /// A path that ends in a slash also takes everything below it. Of two routes that fit, the later one answers.
    void Get(std::string path, Handler handler);
    void Post(std::string path, Handler handler);
    /// An event of the socket arrives as a request whose path is its name and whose body is its payload. The
    /// response's body goes back as the event "<name>_result".
    void OnEvent(std::string event, Handler handler);
    static constexpr const char* kEventMethod = "EVENT";

    /// 404 without a route, and 500 when the handler throws.
    Response Dispatch(const Request& request) const;

private:
    struct Route {
        std::string method;
        std::string path;
        Handler handler;
    };

    std::vector<Route> routes_;
};

}  // namespace devserver
