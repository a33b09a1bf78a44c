#pragma once

#include "platform/dispatcher.h"
#include "platform/files.h"

struct Account {
    std::string userId;
    std::string displayName;
};

enum class SnapshotStatus { Success, Timeout, InternalError, Unreachable };

struct SnapshotRead {
    SnapshotStatus status = SnapshotStatus::Success;
    /// Empty, with success, when no snapshot was ever committed.
    std::string bytes;
};

/// Sign-in, and the signed-in account's saved-game snapshots.
class Accounts {
public:
    virtual ~Accounts() = default;

    /// Answers with nothing when the sign-in fails or is cancelled.
    virtual Reply<std::optional<Account>> SignIn(bool interactive) = 0;
    virtual Reply<SnapshotRead> ReadSnapshot(const std::string& name) = 0;
    virtual Reply<SnapshotStatus> CommitSnapshot(const std::string& name, std::string description,
                                                 std::string bytes) = 0;
    virtual Reply<SnapshotStatus> DeleteSnapshot(const std::string& name) = 0;
};

/// One account kept in a folder of its own. A silent sign-in fails until the player has signed in once.
class LocalAccounts : public Accounts {
public:
    LocalAccounts(Dispatcher& dispatcher, const Conditions& conditions, std::filesystem::path folder)
        : dispatcher(dispatcher), conditions(conditions), folder(std::move(folder)) {}

    Reply<std::optional<Account>> SignIn(bool interactive) override;
    Reply<SnapshotRead> ReadSnapshot(const std::string& name) override;
    Reply<SnapshotStatus> CommitSnapshot(const std::string& name, std::string description, std::string bytes) override;
    Reply<SnapshotStatus> DeleteSnapshot(const std::string& name) override;

private:
    SnapshotStatus Attempt(ServiceCall call, const std::function<void()>& work) const;
    std::filesystem::path SnapshotPath(const std::string& name) const { return folder / "snapshots" / name; }

    Dispatcher& dispatcher;
    const Conditions& conditions;
    std::filesystem::path folder;
    Files files;
};
