/*
 * Hands each line, under one lock, to stderr if it is an error or failure and then to the living
 * listeners in the order they were made; ReportFailure turns a caught exception into such a line.
 */
#include "engine/data/log.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

// Recursive, so that a listener can itself log while it hears a line.
std::recursive_mutex mutex;
std::vector<const Listener*> listeners;

void Write(Level level, std::string_view line) {
    const std::lock_guard lock(mutex);
    if (level >= Level::Error) {
        std::fprintf(stderr, "%s: %.*s\n", level == Level::Error ? "error" : "failure", int(line.size()), line.data());
    }
    for (const Listener* listener : listeners) {
        listener->hear(level, line);
    }
}

} // namespace

void Info(std::string_view line) {
    Write(Level::Info, line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, line);
}

void Error(std::string_view line) {
    Write(Level::Error, line);
}

void Failure(std::string_view line) {
    Write(Level::Failure, line);
}

Listener::Listener(std::function<void(Level, std::string_view)> hear) : hear(std::move(hear)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(mutex);
    std::erase(listeners, this);
}

} // namespace Log

void ReportFailure(std::string_view where) {
    try {
        // Rethrows to learn the type, so an exception must be in flight. FatalError is caught
        // first because it is a std::exception too.
        throw;
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Failure(fmt::format("{}: {}", where, error.what()));
    }
}
