#pragma once

#include "runtime/Store.h"

#include <map>
#include <string>

/// While it lives, the game saves here and not to disk.
class MemoryStore : public Store {
public:
    Entry read(const std::string& name) const override {
        const auto found = entries.find(name);
        return found == entries.end() ? Entry{} : found->second;
    }

    bool write(const std::string& name, const StoreRecord& record) override {
        if (!failing)
            entries[name] = {State::Good, record};
        return !failing;
    }

    std::map<std::string, Entry> entries;
    bool failing = false;

private:
    Injected<Store> myInjection{*this};
};
