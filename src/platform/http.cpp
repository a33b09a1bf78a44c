/*
 * Fetches over curl with blocking calls on worker threads, and hands the results back through
 * replies. Get and Send start a std::async task for a web address, keep its future beside a Reply
 * and return a copy of that reply; Update then moves finished results across. Fetch treats an HTTP
 * error status as no body, while Exchange returns the status the server gave. The workers share
 * only the `abandoned` flag with the object, which stops them when it is destroyed. File addresses
 * skip the workers and are read inside the dispatcher's answer.
 */
#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cctype>
#include <filesystem>

namespace {

/// A server that sends the game round in circles is left after this many redirects, not at the time-out.
constexpr long kMostRedirects = 5;

/// Where a transfer's body goes, and how much of it may come.
struct Sink {
    std::string* body;
    size_t largest;
};

// Curl takes a return value smaller than `count` for a failed write and ends the transfer, so an
// oversized body is dropped whole, not cut short and used. With a limit of 100 and 90 bytes held,
// a chunk of 10 fits and one of 11 is refused.
size_t Receive(char* bytes, size_t, size_t count, void* target) {
    const Sink& sink = *static_cast<Sink*>(target);
    if (sink.body->size() + count > sink.largest) {
        return 0;
    }
    sink.body->append(bytes, count);
    return count;
}

// A non-zero result makes curl abort, and the transfer then counts as failed.
int StopWhenAbandoned(void* abandoned, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return *static_cast<std::atomic<bool>*>(abandoned) ? 1 : 0;
}

Http::Body Fetch(const std::string& url, int timeoutSeconds, std::atomic<bool>* abandoned) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl) {
        return std::nullopt;
    }
    std::string body;
    Sink sink{&body, Http::kLargestBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // Redirects get a narrower list than the first address, so a web server cannot lead the
    // transfer to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    // Without this curl may use signals for its time-outs, which do not work with several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Curl calls the progress function only when progress is switched on.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, abandoned);
    if (curl_easy_perform(curl) != CURLE_OK) {
        return std::nullopt;
    }
    return body;
}

/// The file that a file address names, with its escapes undone.
std::filesystem::path FilePath(std::string_view url) {
    url.remove_prefix(std::min(url.size(), std::string_view("file://").size()));
    std::string path;
    for (size_t i = 0; i < url.size(); ++i) {
        // An escape needs both its hex digits: "a%20b" gives "a b", while a trailing "%2" is kept
        // as it stands.
        if (url[i] == '%' && i + 2 < url.size() && std::isxdigit(static_cast<unsigned char>(url[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(url[i + 2]))) {
            path += char(std::stoi(std::string(url.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            path += url[i];
        }
    }
    return path;
}

/// Only a plain file can be read at once: a pipe or a device may keep the reader waiting for ever.
bool IsPlainFile(std::string_view url) {
    std::error_code error;
    return std::filesystem::is_regular_file(FilePath(url), error);
}

size_t Discard(char*, size_t, size_t count, void*) {
    return count;
}

Http::Answer Exchange(const Http::Request& request, std::atomic<bool>* abandoned) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* curl = owner.get();
    if (!curl) {
        return std::nullopt;
    }
    curl_slist* headers = nullptr;
    for (const std::string& header : request.headers) {
        headers = curl_slist_append(headers, header.c_str());
    }
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headerOwner(headers, curl_slist_free_all);
    Http::Response response;
    Sink sink{&response.body, request.largestBody};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(request.timeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method != "GET" && request.method != "DELETE") {
        // Curl keeps only the pointer to these bytes; `request` outlives the transfer, so they
        // stay valid.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, Discard);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, StopWhenAbandoned);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, abandoned);
    // A 404 or 500 still counts as an answer, since CURLOPT_FAILONERROR is not set here.
    if (curl_easy_perform(curl) != CURLE_OK) {
        return std::nullopt;
    }
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    return response;
}

} // namespace

Http::~Http() {
    // The futures of std::async wait for their workers when destroyed. The flag makes those
    // transfers stop soon instead of running to their time-outs, and it is declared before the two
    // lists so that it outlives them.
    abandoned = true;
}

Reply<Http::Body> Http::Get(const std::string& url, int timeoutSeconds) {
    // Files are read on this thread, so that a game on the shipped files repeats frame for frame.
    if (!IsWebAddress(url)) {
        return dispatcher.Answer(
            [=, this] { return IsPlainFile(url) ? Fetch(url, timeoutSeconds, &abandoned) : Body(); });
    }
    if (!IsReachable()) {
        return dispatcher.Answer([] { return Body(); });
    }
    transfers.push_back({std::async(std::launch::async, Fetch, url, timeoutSeconds, &abandoned), {}});
    return transfers.back().reply;
}

Reply<Http::Answer> Http::Send(Request request) {
    if (!IsWebAddress(request.url) || !IsReachable()) {
        return dispatcher.Answer([] { return Answer(); });
    }
    calls.push_back({std::async(std::launch::async, Exchange, std::move(request), &abandoned), {}});
    return calls.back().reply;
}

void Http::Update() {
    for (Call& call : calls) {
        if (call.answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            call.reply.Give(call.answer.get());
        }
    }
    // A future can be read only once, so an answered entry must leave the list before the next
    // Update asks it again.
    std::erase_if(calls, [](const Call& call) { return call.reply.Ready(); });
    for (Transfer& transfer : transfers) {
        if (transfer.body.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            transfer.reply.Give(transfer.body.get());
        }
    }
    std::erase_if(transfers, [](const Transfer& transfer) { return transfer.reply.Ready(); });
}

std::string FileUrl(const std::filesystem::path& path) {
    std::string url = "file://";
    for (const unsigned char letter : std::filesystem::absolute(path).string()) {
        const bool plain = std::isalnum(letter) || std::string_view("/-_.").find(letter) != std::string_view::npos;
        url += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return url;
}

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}
