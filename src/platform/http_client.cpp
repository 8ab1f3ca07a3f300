/*
 * Runs HTTP requests through one curl multi handle without blocking the frame. httpSend fills a
 * Transfer and puts it in the map; pollHttp moves the transfers on, and curl calls onWrite as data
 * comes in. Pieces, progress and results are posted to the completion queue, so the caller's
 * callbacks never run inside curl. The shared live flag ties that queued work to its request. A
 * finished or cancelled transfer is released from curl before it leaves the map.
 */
#include "platform/http_client.h"

#include <curl/curl.h>

#include <map>
#include <memory>

#include "platform/completions.h"

namespace platform {

namespace {

// Curl keeps raw pointers to this object, its error buffer and its request body, so it lives
// behind a unique_ptr and must not move while the transfer runs.
struct Transfer {
    HttpRequestId id = 0;
    HttpRequest request;
    std::function<void(const HttpResponse&)> done;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body;
    size_t received = 0;
    // Cleared by httpCancel, so that work already queued reports nothing.
    std::shared_ptr<bool> live = std::make_shared<bool>(true);
    char errorText[CURL_ERROR_SIZE] = {};
};

struct Multi {
    CURLM* handle = nullptr;
    HttpRequestId nextId = 1;
    std::map<HttpRequestId, std::unique_ptr<Transfer>> transfers;

    Multi() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        handle = curl_multi_init();
    }
    // The easy handles have to leave the multi handle before that is cleaned up.
    ~Multi() {
        for (auto& [id, t] : transfers) release(*t);
        curl_multi_cleanup(handle);
    }
    // The order matters: detach from the multi handle, free the easy handle, and only then the
    // header list, which curl uses without copying.
    void release(Transfer& t) {
        curl_multi_remove_handle(handle, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
        t.easy = nullptr;
        t.headers = nullptr;
    }
};

Multi& multi() {
    static Multi m;
    return m;
}

// Curl's buffer is valid only during this call, so a piece is copied into its completion. With
// onPiece set, the body of the final response stays empty.
size_t onWrite(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    t->received += n;
    if (t->request.onPiece) {
        // Pieces go through the completion queue too, in order, ahead of the result.
        postCompletion([live = t->live, piece = std::string(data, n), fn = t->request.onPiece] {
            if (*live) fn(piece);
        });
    } else {
        t->body.append(data, n);
    }
    if (t->request.onProgress) {
        // Curl gives -1 when the server announced no length; the callback then gets 0.
        curl_off_t total = -1;
        curl_easy_getinfo(t->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
        postCompletion([live = t->live, fn = t->request.onProgress, got = t->received, total] {
            if (*live) fn(got, total > 0 ? static_cast<size_t>(total) : 0);
        });
    }
    // Any other count would make curl abort the transfer.
    return n;
}

}  // namespace

// Only sets the transfer up; network work starts with the next pollHttp. The request is moved into
// the Transfer first, because the options below point into it.
HttpRequestId httpSend(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    Multi& m = multi();
    auto t = std::make_unique<Transfer>();
    t->id = m.nextId++;
    t->request = std::move(request);
    t->done = std::move(done);
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, t->request.url.c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onWrite);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Plain HTTP only: a redirect must not lead to another scheme.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    if (t->request.timeoutMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, t->request.timeoutMs);
    if (t->request.method == "POST") {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. Curl does not copy POSTFIELDS, so the
        // string must stay unchanged until release.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(t->request.body.size()));
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->request.body.c_str());
    }
    if (!t->request.contentType.empty()) {
        t->headers = curl_slist_append(t->headers, ("Content-Type: " + t->request.contentType).c_str());
    }
    // No "Expect: 100-continue" round trip for small forms.
    t->headers = curl_slist_append(t->headers, "Expect:");
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
    curl_multi_add_handle(m.handle, e);
    // Read before the move, which leaves t null.
    HttpRequestId id = t->id;
    m.transfers.emplace(id, std::move(t));
    return id;
}

void httpCancel(HttpRequestId id) {
    Multi& m = multi();
    auto it = m.transfers.find(id);
    if (it == m.transfers.end()) return;
    *it->second->live = false;
    m.release(*it->second);
    m.transfers.erase(it);
}

// A finished transfer is no longer counted, even if its done callback is still queued.
size_t httpRunning() {
    return multi().transfers.size();
}

void pollHttp() {
    Multi& m = multi();
    if (m.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(m.handle, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(m.handle, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* found = nullptr;
        // Curl reports only the easy handle, so its owner is searched for.
        for (auto& [id, t] : m.transfers) {
            if (t->easy == msg->easy_handle) found = t.get();
        }
        if (!found) continue;
        HttpResponse response;
        curl_easy_getinfo(found->easy, CURLINFO_RESPONSE_CODE, &response.status);
        // Curl's detailed text is preferred to the general one for the code. A 404 is a completed
        // transfer: it gets "HTTP status 404" and still keeps its body.
        if (msg->data.result != CURLE_OK) {
            response.error = found->errorText[0] ? found->errorText : curl_easy_strerror(msg->data.result);
        } else if (response.status >= 400) {
            response.error = "HTTP status " + std::to_string(response.status);
        }
        response.body = std::move(found->body);
        postCompletion([live = found->live, done = std::move(found->done), response = std::move(response)] {
            if (*live && done) done(response);
        });
        // Copied because the erase destroys the Transfer. Removing the handle also invalidates
        // msg, so everything needed from it has been read by now.
        HttpRequestId id = found->id;
        m.release(*found);
        m.transfers.erase(id);
    }
}

// Example: the field "q" with value "a b&c" gives "q=a+b%26c".
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields) {
    auto escape = [](std::string_view text, std::string& out) {
        static const char* hex = "0123456789ABCDEF";
        // Unsigned, so that bytes of 128 and up index the hex table correctly: C3 becomes "%C3".
        for (unsigned char c : text) {
            if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '.' ||
                c == '_' || c == '*') {
                out += static_cast<char>(c);
            } else if (c == ' ') {
                out += '+';
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        // Even a field with an empty name and value leaves "=", so the separator is missing only
        // before the first field.
        if (!out.empty()) out += '&';
        escape(name, out);
        out += '=';
        escape(value, out);
    }
    return out;
}

}  // namespace platform
