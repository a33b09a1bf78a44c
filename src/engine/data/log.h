#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

/// The game's log. Errors and failures also go to the terminal.
namespace Log {

enum class Level { Info, Warning, Error, Failure };

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);
/// An exception that ended a callback or a routine. Crash reports record these, and tests fail on them.
void Failure(std::string_view line);

/// Hears every line, from any thread, for as long as it lives.
class Listener {
public:
    explicit Listener(std::function<void(Level, std::string_view)> hear);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    const std::function<void(Level, std::string_view)> hear;
};

} // namespace Log

/// Something without which the game cannot run, such as a display or an asset. It passes through the frame loop and
/// ends the program with its message.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// For a catch block: logs the exception in flight as a failure, or rethrows it if it is fatal.
void ReportFailure(std::string_view where);

/// Runs a callback, so that its failure ends that callback alone.
template <class Callback>
void Guarded(std::string_view where, Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportFailure(where);
    }
}
