#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine
{
enum class HttpMethod
{
    GET,
    POST
};

/// What to ask of a web server. Only http and https addresses are served.
struct HttpRequest
{
    std::string url;
    HttpMethod method = HttpMethod::GET;
    std::vector<std::string> headers; ///< Whole lines: "Name: value".
    std::string body;
    std::string tag; ///< The sender's own mark; it is not sent.
    std::chrono::milliseconds timeLimit = std::chrono::seconds(20);
    bool followsRedirects = false;
};

/// How a request ended.
struct HttpResponse
{
    HttpRequest request;
    int statusCode = 0; ///< Zero when no whole reply came: refused, timed out, cut short or too large.
    std::string body;
    std::string error; ///< Why no reply came.
};
} // namespace engine
