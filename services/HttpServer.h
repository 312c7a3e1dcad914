#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace services
{

/// A web server on a free loopback port, for as long as the object lives. Every GET and POST goes to one handler, on a
/// thread of the server's own and never two at a time.
class HttpServer
{
public:
    struct Request
    {
        std::string method;
        /// The path and the query as they were sent.
        std::string target;
        std::string path;
        /// By lower-case name.
        std::map<std::string, std::string> headers;
        /// The fields of the query and of a form-encoded body, decoded.
        std::map<std::string, std::string> fields;
        std::string body;

        /// Empty when there is none.
        std::string field(const std::string& name) const;
    };

    struct Reply
    {
        int status = 200;
        /// JSON.
        std::string body;
        std::map<std::string, std::string> headers;
    };

    using Handler = std::function<Reply(const Request&)>;

    /// Throws std::runtime_error when no port can be had.
    explicit HttpServer(Handler handler);
    ~HttpServer();

    /// Such as "http://127.0.0.1:40123", with no closing slash.
    std::string url() const;

private:
    struct Running;
    std::unique_ptr<Running> running;
};

} // namespace services
