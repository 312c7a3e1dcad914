/*
 * Runs an httplib server on a loopback port and passes its requests to one handler. The
 * constructor binds the port, starts the listening thread and waits until the server runs; the
 * destructor stops the server and joins the thread. Requests are converted and handled on
 * httplib's worker threads, where the `turn` mutex lets one through at a time.
 */
#include "services/HttpServer.h"

#include <httplib.h>

#include <mutex>
#include <thread>

namespace services
{
namespace
{

constexpr const char* LOOPBACK = "127.0.0.1";
constexpr std::size_t THREAD_COUNT = 2;
constexpr std::size_t MAX_BODY_SIZE = std::size_t{1} << 20;

HttpServer::Request convert(const httplib::Request& from)
{
    HttpServer::Request request{.method = from.method,
                                .target = from.target,
                                .path = from.path,
                                .fields = {from.params.begin(), from.params.end()},
                                .body = from.body};
    for (const auto& [name, value] : from.headers)
    {
        std::string lowerName = name;
        // tolower() is undefined for negative values other than EOF, hence the unsigned char.
        std::ranges::transform(name, lowerName.begin(), [](unsigned char c) { return std::tolower(c); });
        // emplace() keeps the first of several headers whose names differ at most in case.
        request.headers.emplace(lowerName, value);
    }
    return request;
}

} // namespace

std::string HttpServer::Request::field(const std::string& name) const
{
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

struct HttpServer::Running
{
    std::mutex turn;
    httplib::Server server;
    int port = -1;
    std::jthread thread;
};

HttpServer::HttpServer(Handler handler) : running(std::make_unique<Running>())
{
    // `serve` is copied into both routes, and the shared pointer gives the copies one handler with
    // one state.
    const auto shared = std::make_shared<Handler>(std::move(handler));
    const auto serve = [this, shared](const httplib::Request& request, httplib::Response& response)
    {
        const std::scoped_lock lock(running->turn);
        const Reply reply = (*shared)(convert(request));
        response.status = reply.status;
        response.headers.insert(reply.headers.begin(), reply.headers.end());
        response.set_content(reply.body, "application/json");
    };

    httplib::Server& server = running->server;
    server.Get(".*", serve).Post(".*", serve);
    // The library's default would let two servers share one port.
    server.set_socket_options([](socket_t) {});
    // One request per connection, so that idle connections do not hold on to the two worker
    // threads.
    server.set_tcp_nodelay(true).set_keep_alive_max_count(1).set_payload_max_length(MAX_BODY_SIZE);
    server.new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREAD_COUNT).release(); };

    // Bound here and not on the thread, so that the port is known on return and a failure throws
    // before the thread is started.
    running->port = server.bind_to_any_port(LOOPBACK);
    if (running->port < 0)
        throw std::runtime_error("A local service found no free loopback port");
    running->thread = std::jthread([&server] { server.listen_after_bind(); });
    // A server that has not begun to run would miss the order to stop.
    while (!server.is_running())
        std::this_thread::yield();
}

HttpServer::~HttpServer()
{
    // Stopping comes first: listen_after_bind() does not return until then, and join() would wait
    // forever.
    running->server.stop();
    running->thread.join();
}

std::string HttpServer::url() const
{
    return std::string("http://") + LOOPBACK + ':' + std::to_string(running->port);
}

} // namespace services
