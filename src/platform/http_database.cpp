// The league host that players share: velloran-host, over http or https.

#include <fmt/format.h>
#include <sys/stat.h>

#include <cctype>

#include "engine/data/log.h"
#include "engine/data/value.h"
#include "engine/scene/time.h"
#include "platform/files.h"
#include "platform/realtime_database.h"

namespace {

constexpr int kTimeoutSeconds = 15;
/// What the host lays over the configuration is a few values; anything much larger is no such answer.
constexpr size_t kLargestOverlayBytes = 64 * 1024;
constexpr size_t kMostOverlayMembers = 64;
// HTTP's Unauthorized status; Forget answers it by dropping the identity.
constexpr long kUnknownIdentity = 401;

double NowMs() {
    return Time::Utc() * 1000;
}

/// Percent-encodes all but letters, digits, "-_.~" and the slashes between keys.
std::string EscapePath(std::string_view path) {
    std::string escaped;
    for (const unsigned char letter : path) {
        // Slashes stay as they are, so "a b/c" becomes "a%20b/c" and still names two levels.
        const bool plain = std::isalnum(letter) || std::string_view("-_.~/").find(char(letter)) != std::string::npos;
        escaped += plain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

// Null for a member that is missing or of another kind, so callers can use AsString or AsInt
// without a check of their own.
const Value* Member(const Value& record, std::string_view name, Value::Kind kind) {
    const Value* found = record.Find(name);
    return found && found->GetKind() == kind ? found : nullptr;
}

// A database client that answers its calls through replies. A method sends its request and hands
// the rest of the work to Await; Update runs that work once the answer is there, so Http::Update
// has to run too for answers from the network to come in. The identity is a uid and a token, set
// and cleared together, and kept in session.json between runs.
class HttpDatabase : public RealtimeDatabase {
public:
    HttpDatabase(Http& http, std::string address, std::filesystem::path folder)
        : http(http), address(std::move(address)), sessionFile(std::move(folder) / "session.json") {
        // Paths are joined on with a leading slash, so trailing ones are removed here. This has to
        // come before LoadSession, which compares the address with the saved one, itself saved in
        // this trimmed form.
        while (this->address.ends_with('/')) {
            this->address.pop_back();
        }
        LoadSession();
    }

    std::optional<std::string> CurrentUser() const override { return uid; }

    Reply<std::optional<std::string>> SignInAnonymously() override {
        // The league and the contest may both ask at once: they share one identity.
        if (signingIn && !signingIn->Ready()) {
            return *signingIn;
        }
        Reply<std::optional<std::string>> reply;
        // Copies of a Reply share one answer, so a second caller gets the same identity. Once that
        // answer is given, even a failed one, the next call sends a new request.
        signingIn = reply;
        const Reply<Http::Answer> answer = http.Send({.method = "POST", .url = address + "/auth/anonymous"});
        Await(answer, [this, reply](const Http::Answer& got) {
            std::optional<std::string> signedIn;
            if (got && got->status == 200) {
                try {
                    const Value session = Value::Parse(got->body);
                    const Value* newUid = Member(session, "uid", Value::Kind::String);
                    const Value* newToken = Member(session, "token", Value::Kind::String);
                    if (newUid && newToken) {
                        uid = newUid->AsString();
                        token = newToken->AsString();
                        SaveSession();
                        signedIn = uid;
                    }
                } catch (const DataError&) {
                }
            }
            // Reached after a failed status and after malformed JSON too; otherwise `signingIn`
            // would never be ready and later sign-ins would wait on it for ever.
            reply.Give(signedIn);
        });
        return reply;
    }

    Reply<bool> SetRawJson(const std::string& path, const std::string& json) override {
        return Write("PUT", path, json);
    }
    Reply<bool> UpdateChildren(const std::string& path, const std::string& json) override {
        return Write("PATCH", path, json);
    }
    Reply<bool> RemoveValue(const std::string& path) override { return Write("DELETE", path, ""); }

    Reply<DatabaseValue> GetValue(const std::string& path) override {
        Reply<DatabaseValue> reply;
        if (path == ".info/serverTimeOffset") {
            const double sentAt = NowMs();
            Await(http.Send({.url = address + "/time", .timeoutSeconds = kTimeoutSeconds}),
                  [reply, sentAt](const Http::Answer& got) {
                      DatabaseValue value;
                      try {
                          const Value clock = got && got->status == 200 ? Value::Parse(got->body) : Value();
                          if (const Value* now = Member(clock, "now", Value::Kind::Int)) {
                              // The server read its clock halfway through the round trip, near enough.
                              const double halfway = (sentAt + NowMs()) / 2;
                              // Sent at 1000 and handled at 1200 gives a halfway point of 1100; if
                              // the host says 5100, the offset is "4000", to be added to local
                              // time.
                              value = {true, true, std::to_string(int64_t(double(now->AsInt()) - halfway))};
                          }
                      } catch (const DataError&) {
                      }
                      reply.Give(value);
                  });
            return reply;
        }
        Await(http.Send(Authorised("GET", path, "")), [this, reply](const Http::Answer& got) {
            DatabaseValue value;
            if (got && got->status == 200) {
                try {
                    const Value read = Value::Parse(got->body);
                    const Value* exists = Member(read, "exists", Value::Kind::Bool);
                    const Value* found = read.Find("value");
                    if (exists && found) {
                        // The first field says that the read worked, the second whether there is a
                        // value. A path with nothing there is thus told apart from a failed read,
                        // which leaves `value` at its default.
                        value = {true, exists->AsBool(), found->Json()};
                    }
                } catch (const DataError&) {
                }
            }
            // Forget runs before Give, so that whoever acts on the reply finds CurrentUser already
            // cleared.
            Forget(got);
            reply.Give(value);
        });
        return reply;
    }

    Reply<std::optional<std::string>> ConfigurationOverlay() override {
        Reply<std::optional<std::string>> reply;
        Await(
            http.Send(
                {.url = address + "/contest", .timeoutSeconds = kTimeoutSeconds, .largestBody = kLargestOverlayBytes}),
            [reply](const Http::Answer& got) {
                std::optional<std::string> overlay;
                try {
                    if (got && got->status == 200) {
                        const Value laid = Value::Parse(got->body);
                        // The body is parsed only to check it and is handed over as text. It must
                        // be a record, and 64 members pass where 65 do not.
                        if (laid.GetKind() == Value::Kind::Record && laid.Members().size() <= kMostOverlayMembers) {
                            overlay = got->body;
                        }
                    }
                } catch (const DataError&) {
                }
                reply.Give(overlay);
            });
        return reply;
    }

    bool IsLocal() const override { return false; }

    void Update() override {
        // Each check runs once per pass, and one that returns true has done its work and is
        // dropped. The functions given to Await must not call Await themselves: push_back could
        // move the list while erase_if walks it.
        std::erase_if(waiting, [](const std::function<bool()>& check) { return check(); });
    }

private:
    /// Calls `then` on the main thread once the answer has come.
    void Await(Reply<Http::Answer> answer, std::function<void(const Http::Answer&)> then) {
        waiting.push_back([answer, then = std::move(then)] {
            if (!answer.Ready()) {
                return false;
            }
            then(answer.Get());
            return true;
        });
    }

    Http::Request Authorised(std::string method, const std::string& path, std::string body) const {
        return {.method = std::move(method),
                .url = address + "/db/" + EscapePath(path),
                .body = std::move(body),
                .headers = {"Authorization: Bearer " + token, "Content-Type: application/json"},
                .timeoutSeconds = kTimeoutSeconds};
    }

    Reply<bool> Write(std::string method, const std::string& path, std::string body) {
        Reply<bool> reply;
        Await(http.Send(Authorised(std::move(method), path, std::move(body))), [this, reply](const Http::Answer& got) {
            Forget(got);
            // A status other than 200, or no answer at all, counts as a failed write.
            reply.Give(got && got->status == 200);
        });
        return reply;
    }

    /// A host that no longer knows the token has lost the identity; the next sign-in makes a new one.
    void Forget(const Http::Answer& got) {
        // With no uid held a 401 changes nothing, so of several that come back together only the
        // first warns and removes the file.
        if (got && got->status == kUnknownIdentity && uid) {
            Log::Warning("The league host no longer knows this device; it will sign in again.");
            uid.reset();
            token.clear();
            Files().Remove(sessionFile);
        }
    }

    void LoadSession() {
        const Files files;
        if (!files.Exists(sessionFile)) {
            return;
        }
        // An exception here leaves uid and token unset, since both are assigned only after the
        // checks. The file stays in place until the next sign-in replaces it.
        try {
            const Value session = Value::Parse(files.Read(sessionFile, kLargestSettingsBytes));
            const Value* savedUid = Member(session, "uid", Value::Kind::String);
            const Value* savedToken = Member(session, "token", Value::Kind::String);
            const Value* savedAddress = Member(session, "address", Value::Kind::String);
            // A token belongs to the host that gave it.
            if (savedUid && savedToken && savedAddress && savedAddress->AsString() == address) {
                uid = savedUid->AsString();
                token = savedToken->AsString();
            }
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("The league session cannot be read: {}", error.what()));
        }
    }

    // Called only after a sign-in has set `uid`, which it reads without a check. A failure to save
    // costs only the next run its identity; this run keeps using it.
    void SaveSession() const {
        Value session = Value::Record();
        session.Set("address", address);
        session.Set("uid", *uid);
        session.Set("token", token);
        try {
            const Files files;
            files.CreateFolder(sessionFile.parent_path());
            files.Replace(sessionFile, session.Json());
            // The token lets anyone act as this player.
            chmod(sessionFile.c_str(), S_IRUSR | S_IWUSR);
        } catch (const std::exception& error) {
            Log::Warning(fmt::format("The league session cannot be kept: {}", error.what()));
        }
    }

    Http& http;
    std::string address;
    const std::filesystem::path sessionFile;
    std::optional<std::string> uid;
    std::string token;
    std::vector<std::function<bool()>> waiting;
    // The latest sign-in, kept after it has ended; Ready tells whether it is still under way.
    std::optional<Reply<std::optional<std::string>>> signingIn;
};

} // namespace

// The database keeps a reference to `http`, which must outlive it.
std::unique_ptr<RealtimeDatabase> MakeHttpDatabase(Http& http, std::string address, std::filesystem::path folder) {
    return std::make_unique<HttpDatabase>(http, std::move(address), std::move(folder));
}
