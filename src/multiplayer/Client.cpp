/*
 * Runs one session with the room server, driven by `update` once a frame. An attempt starts a
 * worker that opens the link; `update` then takes over its socket and hands the frames it reads to
 * the response handlers and listeners. `state`, `sessionId`, `socket` and `worker` together decide
 * what a call may do. `closeConnection` drops the link without changing `state`, and a later
 * `update` reads from `state` what to report. Refused calls are reported to listeners too, not
 * returned.
 */
#include "multiplayer/Client.h"

#include "multiplayer/ConnectionWorker.h"
#include "multiplayer/Dispatch.h"
#include "multiplayer/Json.h"
#include "multiplayer/Text.h"
#include "multiplayer/UdpSocket.h"
#include "platform/system/Scheduler.h"
#include "platform/system/System.h"

#include <charconv>
#include <utility>

namespace RoomService
{
namespace
{

constexpr double KEEP_ALIVE_PERIOD = 2.0;
constexpr int MAX_KEEP_ALIVE_MISSES = 3;
constexpr std::string_view EMPTY_OBJECT = "{}";

int readSessionId(const Json& payload)
{
    const std::string text = getJSONString(payload, "sessionid");
    int id = 0;
    // Text that doesn't start with a number leaves 0, which stands for no session.
    std::from_chars(text.data(), text.data() + text.size(), id);
    return id;
}

} // namespace

std::shared_ptr<Client> Client::instance;

void Client::initialize(const std::string& apiKey, const std::string& secretKey, const std::string& serverAddress)
{
    if (instance)
        return;

    instance = std::make_shared<Client>(Key(), apiKey, secretKey, serverAddress);
    // The copy keeps the client whole when a listener terminates it in the middle of the update.
    instance->frameUpdate = engine::scheduler().everyFrame([](float) { std::shared_ptr(instance)->update(); });
    engine::System::current().atShutdown(terminate);
}

Client* Client::getInstance()
{
    return instance.get();
}

void Client::terminate()
{
    // The instance is moved out first, so `getInstance` already returns null while the connection
    // closes. With the listeners cleared, an update still running reports nothing more.
    if (const auto ending = std::move(instance))
    {
        ending->listeners = {};
        ending->closeConnection();
    }
}

Client::Client(Key /*key*/, std::string apiKey, std::string secretKey, std::string serverAddress)
    : apiKey(std::move(apiKey)), secretKey(std::move(secretKey)), serverAddress(std::move(serverAddress))
{
}

Client::~Client() = default;

void Client::setGeo(const std::string& hint)
{
    serverAddress.clear();
    geo = hint;
    // An attempt under way keeps the address and hint it started with; the flag stops its result
    // from filling the address just cleared.
    hasHintChanged = true;
}

void Client::connect(const std::string& name)
{
    if (name.empty() || state != STATE_DISCONNECTED)
        return reportConnect(RESULT_INVALID_CALL);

    userName = name;
    sessionId = 0;
    startAttempt(STATE_CONNECTING);
}

void Client::recoverConnection()
{
    if (sessionId == 0 || userName.empty() || state != STATE_DISCONNECTED)
        return reportConnect(RESULT_INVALID_CALL);

    startAttempt(STATE_RECOVERING);
}

void Client::recoverConnectionWithSessionID(int id, const std::string& name)
{
    // A call out of turn must not rename the session that every request of a live connection carries.
    if (state != STATE_DISCONNECTED)
        return reportConnect(RESULT_INVALID_CALL);

    sessionId = id;
    userName = name;
    recoverConnection();
}

void Client::disconnect()
{
    if (state == STATE_DISCONNECTING)
        return;
    // While a worker is still opening the link there is no socket, so the call is refused and the
    // attempt goes on.
    if (!socket)
        return reportDisconnect(RESULT_INVALID_CALL);

    // The sign-out needs the socket, so it is written before the link is shut down. The new state
    // tells the next update that this end was asked for, and the listener hears of it there.
    write(REQUEST_SIGN_OUT, EMPTY_OBJECT);
    state = STATE_DISCONNECTING;
    socket->shutDown();
    closeConnection();
}

void Client::initUDP()
{
    if (udpSocket)
        return;

    auto channel = std::make_unique<Utility::UdpSocket>();
    if (!channel->open(serverAddress))
        return;
    // The channel is kept only once it is open, so a failed call can be repeated. It must be in
    // place before the send, which does nothing without it.
    udpSocket = std::move(channel);
    sendDatagram(REQUEST_UDP_SETUP, {});
}

void Client::startAttempt(ConnectionState attemptState)
{
    state = attemptState;
    hasHintChanged = false;
    // A datagram channel doesn't carry over to the new attempt; `initUDP` has to be called again.
    udpSocket.reset();
    worker = std::make_unique<ConnectionWorker>(
        ConnectionPlan{.serverAddress = serverAddress,
                       .lookupUrl = lookupUrl(),
                       .credentials = {.apiKey = apiKey,
                                       .userName = userName,
                                       .clientVersion = engine::buildSettings().roomServiceClientVersion},
                       .secretKey = secretKey,
                       .sessionId = sessionId,
                       .recoverySeconds = recoveryAllowance});
    // The attempt counts as one unanswered request, which the sign-in response takes off again.
    awaitAnswer();
}

std::string Client::lookupUrl() const
{
    const std::string url = engine::buildSettings().roomServiceLookupUrl + "?api=" + urlencode(apiKey);
    return geo.empty() ? url : url + "&geo=" + urlencode(geo);
}

void Client::update()
{
    // Read before `adoptOutcome` destroys the worker, because the last branch still needs it.
    const LinkStatus outcome = worker ? worker->linkStatus() : LINK_CLOSED;
    if (outcome == LINK_OPENING)
        return;
    if (worker)
        adoptOutcome();

    if (socket)
    {
        // If the link ends in this read, the report comes in the next update, when there is no
        // socket.
        readConnection();
        readDatagram();
    }
    else if (state != STATE_DISCONNECTED)
        reportClosed(outcome == LINK_LOOKUP_FAILED);
}

void Client::adoptOutcome()
{
    // An address found with a hint that has since been replaced would keep the next attempt from asking again.
    if (!worker->foundAddress().empty() && !hasHintChanged)
        serverAddress = worker->foundAddress();
    // A failed attempt leaves no socket; closing then clears its request count, and the same
    // update goes on to `reportClosed`.
    socket = std::move(worker->socket());
    worker.reset();
    if (!socket)
        closeConnection();
}

void Client::reportClosed(bool hasLookupFailed)
{
    const bool wasAskedFor = state == STATE_DISCONNECTING;
    // Set before any report, so that a listener may start the next attempt from its callback.
    state = STATE_DISCONNECTED;

    if (hasLookupFailed)
        return reportConnect(RESULT_AUTH_FAILED, REASON_LOOKUP_FAILED);
    // The session id is kept here for `recoverConnection`. With id 42 and an allowance of 10, a
    // lost link is reported as recoverable; with an allowance of 0 the id is cleared and the loss
    // is final.
    if (!wasAskedFor && sessionId != 0 && recoveryAllowance >= 1)
        return reportConnect(RESULT_LOST_RECOVERABLE);

    sessionId = 0;
    if (wasAskedFor)
        reportDisconnect(RESULT_OK);
    else
        reportConnect(RESULT_NOT_CONNECTED);
}

void Client::reportConnect(int result, int reasonCode) const
{
    if (listeners.connection)
        listeners.connection->onConnectDone(result, reasonCode);
}

void Client::reportDisconnect(int result) const
{
    if (listeners.connection)
        listeners.connection->onDisconnectDone(result);
}

/// Frames that were read but not yet handled go with the connection. The next update reports its end.
void Client::closeConnection()
{
    socket.reset();
    pendingFrame = {};
    keepAliveTimer.cancel();
    keepAliveIdle = false;
    // A count left over would make `awaitAnswer` skip opening an exchange for the next attempt.
    unansweredRequests = 0;
    exchange.reset();
}

void Client::readConnection()
{
    socket->flush();
    if (const auto bytes = socket->receive())
        socketNewMsgCallback(*bytes);
    else
        closeConnection();
}

/// Every whole frame of a read is handled, also after a listener has closed the connection on the way. Only an attempt
/// begun inside a callback ends them, so that none is taken for an answer to that attempt.
void Client::socketNewMsgCallback(std::string_view bytes)
{
    // The stream is moved into a local, so a listener that closes the connection can clear
    // `pendingFrame` without disturbing this loop.
    FrameStream stream = std::exchange(pendingFrame, {});
    stream.append(bytes);
    std::optional<Frame> frame;
    while (!worker && (frame = stream.next()))
    {
        if (const auto* response = std::get_if<response_struct>(&*frame))
            handleResponse(*response);
        else
            handleNotify(listeners, std::get<notify_struct>(*frame), false);
    }

    // The unfinished rest of a frame is put back only while its connection still exists.
    if (!socket)
        return;
    if (stream.isCorrupt())
        closeConnection();
    else
        pendingFrame = std::move(stream);
}

void Client::handleResponse(const response_struct& response)
{
    // With two requests open, the first response leaves 1 and the second ends the exchange.
    // Responses handled after a close find 0 and must not take it below.
    if (unansweredRequests > 0 && --unansweredRequests == 0)
        exchange.reset();

    if (response.requestType == REQUEST_AUTH)
        handleAuthResponse(response);
    else if (response.requestType == REQUEST_KEEP_ALIVE)
        keepAliveMisses = std::max(keepAliveMisses - 1, 0);
    else
        deliverResponse(listeners, response);
}

void Client::handleAuthResponse(const response_struct& response)
{
    // Only an attempt under way has an answer to wait for.
    if (!socket || (state != STATE_CONNECTING && state != STATE_RECOVERING))
        return;

    const Json payload(response.payload);
    if (response.resultCode == RESULT_OK)
    {
        // Worked out before `state` changes, as it depends on which kind of attempt this was.
        const int result = state == STATE_RECOVERING ? RESULT_RECOVERED : RESULT_OK;
        sessionId = readSessionId(payload);
        state = STATE_CONNECTED;
        scheduleKeepAlive();
        // Reported last, so the listener can already send requests from its callback.
        return reportConnect(result);
    }

    const bool hasReason = response.resultCode == RESULT_AUTH_FAILED && response.payloadType == PAYLOAD_JSON;
    // With the state already disconnected, the next update doesn't report this end a second time.
    state = STATE_DISCONNECTED;
    closeConnection();
    reportConnect(response.resultCode, hasReason ? getJSONInt(payload, "reasonCode") : 0);
}

void Client::readDatagram()
{
    if (!udpSocket)
        return;

    // Each datagram is read on its own: only its first frame is used, and an incomplete one isn't
    // carried over.
    FrameStream datagram;
    datagram.append(udpSocket->receive());
    const auto frame = datagram.next();
    if (!frame)
        return;
    if (const auto* notification = std::get_if<notify_struct>(&*frame))
        return handleNotify(listeners, *notification, true);

    // A response here answers the UDP setup; only a successful one is acknowledged, but the
    // listener hears of either.
    const int result = std::get<response_struct>(*frame).resultCode;
    if (result == RESULT_OK)
        sendDatagram(REQUEST_UDP_ACKNOWLEDGE, {});
    if (listeners.connection)
        listeners.connection->onInitUDPDone(result);
}

void Client::scheduleKeepAlive()
{
    keepAliveMisses = 0;
    keepAliveTimer = engine::scheduler().every(KEEP_ALIVE_PERIOD, [this] { sendKeepAlive(); });
}

void Client::sendKeepAlive()
{
    // On a silent connection the first tick only marks it idle, the next three each send a
    // keep-alive, and the fifth finds three misses and closes it. Each keep-alive response takes
    // one miss off.
    if (keepAliveMisses >= MAX_KEEP_ALIVE_MISSES)
        return closeConnection();

    if (keepAliveIdle)
    {
        write(REQUEST_KEEP_ALIVE, EMPTY_OBJECT);
        ++keepAliveMisses;
    }
    // Must follow the write, which clears the mark; any other request before the next tick clears
    // it too and saves that keep-alive.
    keepAliveIdle = true;
}

void Client::request(int code, std::string_view payload, int objection)
{
    // A missing connection is reported ahead of an objection to the request itself.
    if (state != STATE_CONNECTED || !socket)
        deliverRefusal(listeners, code, RESULT_NOT_CONNECTED);
    else if (objection != RESULT_OK)
        deliverRefusal(listeners, code, objection);
    else
        write(code, payload);
}

void Client::write(int code, std::string_view payload)
{
    // Callers make sure that there is a socket.
    socket->sockSend(buildRequest(code, payload, sessionId));
    keepAliveIdle = false;
    awaitAnswer();
}

void Client::sendDatagram(int code, std::string_view payload) const
{
    // Datagrams are not counted as unanswered requests and don't put off the keep-alive.
    if (udpSocket)
        udpSocket->send(buildRequest(code, payload, sessionId, MARK_UDP));
}

void Client::awaitAnswer()
{
    // One exchange covers all open requests, so only the first of them begins it.
    if (unansweredRequests++ == 0)
        exchange = engine::networkActivity().begin([this] { return haveAnswersArrived(); });
}

/// Whether the next update will find all that it can expect, so that a host on virtual time need wait no longer.
bool Client::haveAnswersArrived() const
{
    if (worker && worker->linkStatus() == LINK_OPENING)
        return false;

    const auto& connection = worker ? worker->socket() : socket;
    const auto bytes = connection ? connection->peek() : std::nullopt;
    // No bytes to peek at means no connection or one that has ended, which an update can act on at
    // once. A full read may hide further frames, so counting would prove nothing.
    if (!bytes || bytes->size() == Utility::Socket::READ_SIZE)
        return true;

    // Works on a copy, so nothing is consumed. With two requests open, one whole response and half
    // of another count as 1, and the wait goes on; notifications don't count.
    FrameStream ahead = pendingFrame;
    ahead.append(*bytes);
    int answers = 0;
    while (const auto frame = ahead.next())
        answers += std::holds_alternative<response_struct>(*frame) ? 1 : 0;
    return answers >= unansweredRequests || ahead.isCorrupt();
}

} // namespace RoomService
