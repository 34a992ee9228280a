/*
 * Keeps saved records in a map, where a test can read or plant them, or have every write refused.
 */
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

    using Store::write;
    bool write(const std::string& name, const StoreRecord& record, const Check& check) override {
        const Entry entry{State::Good, record};
        // A check that answers true refuses the write, and the entry already stored stays as it
        // was.
        if (failing || (check && check(entry)))
            return false;
        entries[name] = entry;
        return true;
    }

    std::map<std::string, Entry> entries;
    bool failing = false;

private:
    Injected<Store> myInjection{*this};
};
