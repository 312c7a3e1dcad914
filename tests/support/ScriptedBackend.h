#pragma once

#include "platform/system/BuildSettings.h"
#include "services/HttpServer.h"

#include <mutex>
#include <vector>

/// A backend and time service on loopback that agrees to every request, except where a test says otherwise, and
/// remembers what it was asked. The time request goes by the name "Time".
class ScriptedBackend
{
public:
    using Request = services::HttpServer::Request;

    ScriptedBackend();

    void serve(engine::BuildSettings& settings) const;

    void answer(const std::string& name, std::string body, int status = 200);
    void answerNormally();

    std::vector<Request> requestsFor(const std::string& name) const;

private:
    services::HttpServer::Reply replyTo(const Request& request);

    mutable std::mutex mutex;
    std::map<std::string, services::HttpServer::Reply> replies;
    std::map<std::string, std::vector<Request>> requests;
    services::HttpServer server;
};
