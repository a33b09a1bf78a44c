#pragma once

#include "platform/files.h"

/// Learns of sessions and of what each ad earned.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Connect() = 0;
    virtual void SendEvent(const std::string& name, int conversionValue, const std::string& coarseValue) = 0;
    virtual void ReportImpression(const std::string& json) = 0;
};

/// Keeps the records in a size-capped file; nothing leaves the machine.
class LocalAttribution : public Attribution {
public:
    explicit LocalAttribution(const std::filesystem::path& folder) : journal(folder / "attribution.log") {}

    void Connect() override { journal.Append("connect"); }
    void SendEvent(const std::string& name, int conversionValue, const std::string& coarseValue) override {
        journal.Append("event " + name + " " + std::to_string(conversionValue) + " " + coarseValue);
    }
    void ReportImpression(const std::string& json) override { journal.Append("impression " + json); }

private:
    Journal journal;
};
