/*
 * Runs one HTTP exchange through a libcurl multi handle that holds a single easy handle. The
 * constructor sets the options and attaches the easy handle; Poll then drives the transfer a step
 * at a time while Append gathers the answer's body in _text. When nothing is running any more,
 * Poll stores status and error and frees the curl state, so later calls return true at once.
 */
#include "framework/network/WebRequest.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include "framework/tools/Checker.h"

namespace Vexa {
namespace {

constexpr int kFirstErrorStatus = 400;

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

// A line break would let a value add headers, or a whole request, of its own.
const std::string& OneLine(const std::string& text) {
    Tool::Checker::IsTrue(text.find_first_of("\r\n") == std::string::npos, "a request's head holds a line break");
    return text;
}

// Returning less than size * count would make libcurl abort the transfer.
std::size_t Append(char* bytes, std::size_t size, std::size_t count, void* text) {
    static_cast<std::string*>(text)->append(bytes, size * count);
    return size * count;
}

}  // namespace

struct WebRequest::Transfer {
    // Detaches the easy handle while both handles still live. The members then go in reverse
    // order, so the header list outlives the handle that points to it.
    ~Transfer() { curl_multi_remove_handle(multi.get(), easy.get()); }

    Owned<curl_slist, curl_slist_free_all> headers;
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    Owned<CURL, curl_easy_cleanup> easy{curl_easy_init()};
};

WebRequest::WebRequest(const std::string& uri, const std::string& method, const std::string& body,
                       const Headers& headers)
    : _transfer(std::make_unique<Transfer>()) {
    for (const auto& [name, value] : headers) {
        const std::string line = OneLine(fmt::format("{}: {}", name, value));
        // The append returns the head of the list, which stays the same node after the first
        // header. Releasing it first keeps reset from freeing the list that it is about to hold.
        _transfer->headers.reset(curl_slist_append(_transfer->headers.release(), line.c_str()));
    }

    CURL* const easy = _transfer->easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, uri.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, OneLine(method).c_str());
    // The custom method changes just the word that is sent. Without this option, curl would wait
    // for a body that an answer to HEAD does not have.
    curl_easy_setopt(easy, CURLOPT_NOBODY, method == "HEAD" ? 1L : 0L);
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _transfer->headers.get());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &_text);
    if (!body.empty()) {
        // The size has to be set before the body: curl copies that many bytes at the next call, so
        // a body may hold zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body.data());
    }
    curl_multi_add_handle(_transfer->multi.get(), easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
    if (!_transfer) return true;
    int count = 0;
    curl_multi_perform(_transfer->multi.get(), &count);
    if (count > 0) return false;

    const CURLMsg* report = curl_multi_info_read(_transfer->multi.get(), &count);
    const CURLcode result = report ? report->data.result : CURLE_FAILED_INIT;
    long status = 0;
    curl_easy_getinfo(_transfer->easy.get(), CURLINFO_RESPONSE_CODE, &status);
    _status = static_cast<int>(status);
    if (result != CURLE_OK) {
        _error = curl_easy_strerror(result);
    } else if (_status >= kFirstErrorStatus) {
        // A 404 gives "HTTP status 404", while a 302 leaves the error empty.
        _error = fmt::format("HTTP status {}", _status);
    }
    _transfer.reset();
    return true;
}

}  // namespace Vexa
