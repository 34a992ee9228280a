#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

class Rig;

/// What makes a playtest exit with status 1.
struct PlaytestFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The words after a verb or a script's command.
struct Arguments : std::vector<std::string> {
    using vector::vector;

    // These throw PlaytestFailure when the word is absent or is no number.
    const std::string& word(std::size_t index) const;
    double real(std::size_t index) const;
    int number(std::size_t index) const { return static_cast<int>(real(index)); }
    int number(std::size_t index, int otherwise) const { return index < size() ? number(index) : otherwise; }
    std::vector<int> numbers() const;

    /// Takes `--name VALUE` out of the words and answers the value.
    std::string takeOption(const std::string& name, const std::string& otherwise = {});
    Arguments rest(std::size_t from) const { return {begin() + static_cast<long>(from), end()}; }
};

/// A named function that enters itself in a table when it is defined, so that adding one touches no shared list.
template <class Tag, class Signature>
class Registered {
public:
    struct Entry {
        std::string usage;
        std::function<Signature> run;
    };

    /// `usage` is the name, then its arguments: "battle DUNGEON FLOOR TIER".
    Registered(const std::string& usage, std::function<Signature> run) {
        all()[usage.substr(0, usage.find(' '))] = {usage, std::move(run)};
    }

    static std::map<std::string, Entry>& all() {
        static std::map<std::string, Entry> table;
        return table;
    }

    /// Throws PlaytestFailure, listing what there is, for an unknown name.
    static const std::function<Signature>& named(const std::string& name) {
        if (const auto found = all().find(name); found != all().end())
            return found->second.run;
        std::string message = "unknown: \"" + name + "\". There are:";
        for (const auto& [known, entry] : all())
            message += "\n  " + entry.usage;
        throw PlaytestFailure(message);
    }
};

/// `playtest VERB ...`, in verbs/.
using Verb = Registered<struct VerbTag, void(Rig&, const Arguments&)>;

/// A script's `open NAME ...`, in openers/: puts up a scene or a window directly, or sets the party up for one.
using Opener = Registered<struct OpenerTag, void(Rig&, const Arguments&)>;

/// Plays a scene at its busiest, from the title on, for `playtest bench` to time; in openers/ too.
using BusyMoment = Registered<struct BusyMomentTag, void(Rig&)>;

/// The asset names that one of the game's tables refers to, for `playtest library`; in openers/ too.
using TableAssets = Registered<struct TableAssetsTag, std::vector<std::string>()>;
