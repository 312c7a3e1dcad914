/*
 * Carries framed requests between TCP clients and a RoomDirectory, which decides the answers. Each
 * accepted connection loops through readHeader, readPayload and back; in between, the directory's
 * frames go to the connections they are addressed to, which may be others than the sender's. The
 * handlers run on the one thread of Network, so the links and the directory need no lock. A read
 * error or a bad header ends the connection through drop, which clears it from both.
 */
#include "services/RoomServer.h"

#include "multiplayer/Frames.h"
#include "services/RoomDirectory.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <random>
#include <thread>

using asio::ip::tcp;
using namespace RoomService;

namespace services
{
namespace
{

constexpr int BIND_ATTEMPTS = 100;
constexpr std::uint32_t FIRST_ADDRESS = 0x7F010001; // 127.1.0.1
constexpr std::uint32_t LAST_ADDRESS = 0x7FFEFFFE;  // 127.254.255.254
constexpr std::size_t CODE_OFFSET = 1;
constexpr std::size_t LENGTH_OFFSET = 12;

tcp::acceptor listenOnFreeAddress(asio::io_context& context)
{
    std::random_device random;
    std::uniform_int_distribution<std::uint32_t> addresses(FIRST_ADDRESS, LAST_ADDRESS);
    tcp::acceptor acceptor(context, tcp::v4());
    // The port is fixed, so a clash is resolved by drawing another address; a failed bind leaves
    // the acceptor open for the next try.
    for (int attempt = 0; attempt < BIND_ATTEMPTS; ++attempt)
    {
        std::error_code error;
        if (!acceptor.bind({asio::ip::address_v4(addresses(random)), SERVICE_PORT}, error))
        {
            acceptor.listen();
            return acceptor;
        }
    }
    throw std::runtime_error("The local room service found no free loopback address");
}

} // namespace

class RoomServer::Network
{
public:
    Network(const std::string& apiKey, const std::string& secretKey) : directory(apiKey, secretKey)
    {
        // Work has to be queued before the thread starts, or run would find none and return at
        // once.
        accept();
        thread = std::jthread([this] { context.run(); });
    }

    // Without the stop the pending accept would keep run going, and the join of the thread would
    // not end.
    ~Network() { context.stop(); }

    const std::string& address() const { return boundAddress; }

private:
    struct Connection
    {
        RoomDirectory::Session session;
        tcp::socket socket;
        std::string header = std::string(REQUEST_HEADER_SIZE, '\0');
        std::string payload{};
        // Bytes of the write under way; they must not change until it completes, so new frames
        // gather in waiting.
        std::string writing{};
        std::string waiting{};
    };
    using Link = std::shared_ptr<Connection>;

    void accept()
    {
        acceptor.async_accept(
            [this](std::error_code error, tcp::socket socket)
            {
                if (!error && !socket.set_option(tcp::no_delay(true), error))
                {
                    const RoomDirectory::Session session = ++lastSession;
                    readHeader(links[session] = std::make_shared<Connection>(Connection{session, std::move(socket)}));
                }
                accept();
            });
    }

    void readHeader(const Link& link)
    {
        // The handler's copy of link keeps the buffers alive until the read completes, even if the
        // connection has left links.
        asio::async_read(link->socket, asio::buffer(link->header),
                         [this, link](std::error_code error, std::size_t)
                         {
                             const std::size_t size = bytesToInteger(link->header, LENGTH_OFFSET);
                             if (error || link->header[0] != FRAME_REQUEST || size > MAX_PAYLOAD_SIZE)
                                 return drop(link);
                             link->payload.resize(size);
                             readPayload(link);
                         });
    }

    void readPayload(const Link& link)
    {
        asio::async_read(link->socket, asio::buffer(link->payload),
                         [this, link](std::error_code error, std::size_t)
                         {
                             if (error)
                                 return drop(link);
                             for (const auto& [session, frames] :
                                  directory.handle(link->session, link->header[CODE_OFFSET], link->payload))
                             {
                                 links.at(session)->waiting += frames;
                                 write(links.at(session));
                             }
                             // The next request is read only now, so that the answers on a
                             // connection keep the order of its requests.
                             readHeader(link);
                         });
    }

    /// A failed write is left for the connection's read to find.
    void write(const Link& link)
    {
        // One write at a time, or frames could interleave. If B and C arrive while A is being
        // sent, they go out together when it completes.
        if (!link->writing.empty() || link->waiting.empty())
            return;
        link->writing.swap(link->waiting);
        asio::async_write(link->socket, asio::buffer(link->writing),
                          [this, link](std::error_code, std::size_t)
                          {
                              link->writing.clear();
                              write(link);
                          });
    }

    void drop(const Link& link)
    {
        std::error_code ignored;
        link->socket.close(ignored);
        directory.drop(link->session);
        links.erase(link->session);
    }

    asio::io_context context;
    tcp::acceptor acceptor = listenOnFreeAddress(context);
    std::string boundAddress = acceptor.local_endpoint().address().to_string();
    RoomDirectory directory;
    std::map<RoomDirectory::Session, Link> links;
    RoomDirectory::Session lastSession = 0;
    // Last, so that its destructor joins the thread before the members its handlers use are
    // destroyed.
    std::jthread thread;
};

RoomServer::RoomServer(const std::string& apiKey, const std::string& secretKey)
    : network(std::make_unique<Network>(apiKey, secretKey))
{
}

// Defined here, where Network is complete, because unique_ptr has to delete it.
RoomServer::~RoomServer() = default;

const std::string& RoomServer::address() const
{
    return network->address();
}

} // namespace services
