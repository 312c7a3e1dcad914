/*
 * Carries out one HTTP exchange with libcurl on the calling thread and returns when it has ended,
 * failed or been told to stop. performHttp() sets up an easy handle, and perform() drives it
 * through a multi handle, whose wait another thread can interrupt. The body is gathered in a local
 * string and handed over only on success, so a failed transfer leaves status zero, an empty body
 * and an error text.
 */
#include "platform/system/HttpTransfer.h"

#include <curl/curl.h>

#include <memory>

namespace engine
{
namespace
{
constexpr long CONNECT_LIMIT_SECONDS = 10;
constexpr long MAX_REDIRECTS = 10;
// The upper bound of a single wait; socket activity or a wakeup ends it sooner.
constexpr int LONGEST_WAIT_MILLISECONDS = 1000;

struct Cleanup
{
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using HeaderList = std::unique_ptr<curl_slist, Cleanup>;
using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

std::size_t appendToBody(const char* bytes, std::size_t /*one*/, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // Returning fewer bytes than were offered makes curl abort with a write error, so an oversized
    // reply ends as a failure and not as a truncated body.
    if (body.size() + count > MAX_HTTP_REPLY_BYTES)
        return 0;
    body.append(bytes, count);
    return count;
}

HeaderList headerList(const std::vector<std::string>& lines)
{
    HeaderList list;
    // curl copies each line and returns the head of the list, which is why ownership is released
    // and taken back around each call.
    for (const std::string& line : lines)
        list.reset(curl_slist_append(list.release(), line.c_str()));
    return list;
}

void configure(CURL* easy, const HttpRequest& request)
{
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.followsRedirects ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeLimit.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_LIMIT_SECONDS);
    // Keeps curl from using signals for its timeouts, which would not do in a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Do not wait for a name lookup that hangs when the transfer is given up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    // A proxy named by the environment could not reach the services on this machine.
    if (request.url.starts_with("http://127."))
        curl_easy_setopt(easy, CURLOPT_PROXY, "");
    if (request.method == HttpMethod::POST)
    {
        // The explicit size lets the body contain zero bytes. curl does not copy the data, so the
        // request must stay in place until the transfer is over.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// Like curl_easy_perform(), but wakes up as soon as it is told to stop.
CURLcode perform(CURL* easy, const std::stop_token& stop)
{
    const MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
    // Declared after the multi handle and so destroyed before it: the callback cannot wake a
    // handle that is already gone. If the stop came earlier, the callback runs right here.
    const std::stop_callback wake(stop, [&multi] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy);

    int running = 0;
    while (curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested())
        curl_multi_poll(multi.get(), nullptr, 0, LONGEST_WAIT_MILLISECONDS, nullptr);

    int queued = 0;
    // There is no message when the loop was left before the transfer ended, so a stopped request
    // is reported as timed out.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_OPERATION_TIMEDOUT;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}
} // namespace

HttpResponse performHttp(HttpRequest request, const std::stop_token& stop)
{
    // A function-local static is initialised once, even when several threads arrive together.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);

    // The request moves in first, and all that follows reads it from there, because curl keeps
    // pointers into its body.
    HttpResponse response{.request = std::move(request)};
    std::string body;
    // Declared before the easy handle so that it outlives it; curl uses the list without copying
    // it.
    const HeaderList headers = headerList(response.request.headers);
    const EasyHandle easy(curl_easy_init(), curl_easy_cleanup);
    configure(easy.get(), response.request);
    curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, &body);

    // Concerns the transfer alone: a reply with status 404 counts as a success here and keeps its
    // code and body.
    if (const CURLcode result = perform(easy.get(), stop); result != CURLE_OK)
    {
        response.error = curl_easy_strerror(result);
        return response;
    }

    long statusCode = 0;
    curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &statusCode);
    response.statusCode = static_cast<int>(statusCode);
    response.body = std::move(body);
    return response;
}
} // namespace engine
