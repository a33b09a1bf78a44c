/*
 * Stands in for an account service with files in a local folder. Each call hands the dispatcher a
 * function that holds its own copies of the arguments and does its file work through Attempt,
 * which first asks the conditions whether the call may work and turns file errors into a status.
 */
#include "platform/accounts.h"

#include "platform/device.h"

namespace {
constexpr const char* kDescriptionSuffix = ".description";
}

Reply<std::optional<Account>> LocalAccounts::SignIn(bool interactive) {
    return dispatcher.Answer([this, interactive] {
        std::optional<Account> account;
        Attempt(ServiceCall::SignIn, [&] {
            const std::filesystem::path idFile = folder / "user_id";
            // An identity that cannot be read is set aside, as the device's is, and signing in makes a new one.
            const KeptFile kept = files.ReadKept(idFile, kLargestSettingsBytes, folder.parent_path() / "Damaged");
            std::optional<std::string> id = kept.bytes;
            // A new id is made only on an interactive sign-in, and never over a damaged file that
            // could not be set aside.
            if (interactive && !id && (!kept.damaged || kept.setAside)) {
                id = NewUniqueId();
                // Written before the account is filled in, so a failed write answers with no
                // account.
                files.Replace(idFile, *id);
            }
            if (id) {
                account = Account{.userId = *id, .displayName = "Player"};
            }
        });
        return account;
    });
}

Reply<SnapshotRead> LocalAccounts::ReadSnapshot(const std::string& name) {
    return dispatcher.Answer([this, path = SnapshotPath(name)] {
        SnapshotRead read;
        read.status = Attempt(ServiceCall::ReadSnapshot, [&] {
            // A missing file is no error: the status stays Success and the bytes empty.
            if (files.Exists(path)) {
                read.bytes = files.Read(path, kLargestSaveBytes);
            }
        });
        return read;
    });
}

Reply<SnapshotStatus> LocalAccounts::CommitSnapshot(const std::string& name, std::string description,
                                                    std::string bytes) {
    return dispatcher.Answer([=, this, path = SnapshotPath(name)] {
        return Attempt(ServiceCall::CommitSnapshot, [&] {
            files.Replace(path, bytes);
            files.Replace(WithSuffix(path, kDescriptionSuffix), description);
        });
    });
}

Reply<SnapshotStatus> LocalAccounts::DeleteSnapshot(const std::string& name) {
    return dispatcher.Answer([this, path = SnapshotPath(name)] {
        return Attempt(ServiceCall::DeleteSnapshot, [&] {
            // The description goes first, so a failure in between leaves a snapshot without one,
            // not a description without its snapshot.
            files.Remove(WithSuffix(path, kDescriptionSuffix));
            files.Remove(path);
        });
    });
}

SnapshotStatus LocalAccounts::Attempt(ServiceCall call, const std::function<void()>& work) const {
    if (!conditions.Works(call)) {
        // A refused call counts as Timeout while online, and as Unreachable otherwise.
        return conditions.online ? SnapshotStatus::Timeout : SnapshotStatus::Unreachable;
    }
    try {
        work();
        return SnapshotStatus::Success;
    } catch (const std::system_error&) {
        return SnapshotStatus::InternalError;
    }
}
