/*
 * Checks an ABC score before it is played, and works out how long it lasts. Tune::parse feeds the
 * lines in order to one ScoreReader, which remembers the metre, unit, tempo and voices met so far
 * and measures each bar against the metre. When the lines run out, finish compares the bar counts
 * of the voices and turns them into seconds. Faults in a line are thrown without a place, which
 * parse adds.
 */
#include "bake/audio/Tune.h"

#include "bake/Problems.h"
#include "bake/Text.h"
#include "bake/audio/AbcMusicLine.h"
#include "bake/audio/Recording.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace {

constexpr std::string_view ENDING = "%%ending";

double positiveNumber(const std::string& text) {
    // Text that is no number becomes 0, and so fails the same range test.
    const double number = Text::number(text).value_or(0);
    if (number < 1 || number > 999)
        throw SoundFault("expected a number from 1 to 999, not " + Text::quoted(text));
    return number;
}

/// The length of a fraction of a whole note, such as "6/8".
int ticksOf(const std::string& fraction) {
    const std::vector<std::string> terms = Text::split(fraction, "/ \t");
    if (terms.size() != 2)
        throw SoundFault("expected a fraction such as 3/4, not " + Text::quoted(fraction));
    // The cast drops any part of a tick that is left over.
    return static_cast<int>(WHOLE_NOTE * positiveNumber(terms[0]) / positiveNumber(terms[1]));
}

double ticksPerSecondOf(const std::string& tempo) {
    const std::vector<std::string> sides = Text::split(tempo, "= \t");
    if (sides.size() != 2)
        throw SoundFault("expected a tempo such as 1/4=120");
    // For 1/4=120, the ticks of a quarter note times 120 beats, over 60 seconds, come to half a
    // whole note per second.
    return ticksOf(sides[0]) * positiveNumber(sides[1]) / 60;
}

Tune::Ending endingOf(const std::vector<std::string>& words) {
    if (words.size() == 1 && words[0] == "cut")
        return Tune::Ending::Cut;
    if (words.size() == 1 && words[0] == "ring")
        return Tune::Ending::Ring;
    throw SoundFault("an ending is cut or ring");
}

/// Follows a score line by line, and counts each voice's bars.
class ScoreReader {
public:
    void read(const std::string& line, const Place& place) {
        const std::string content = line.substr(0, line.find('%'));
        // This looks at the whole line, not at the content before the %, so a line with a lone %
        // does not count as blank. Blank lines before the first voice are let through; after it
        // they end the tune, and only more blank lines may follow.
        if (Text::split(line).empty())
            myOver = !myVoices.empty();
        else if (myOver)
            throw SoundFault("a blank line above has ended the tune; put a % on it");
        else if (line.starts_with(ENDING))
            myEnding = endingOf(Text::split(line.substr(ENDING.size())));
        else if (content.size() > 1 && content[1] == ':' && std::isalpha(static_cast<unsigned char>(content[0])) != 0)
            readField(content[0], content.substr(2), place);
        else if (!Text::split(content).empty())
            readMusic(content);
    }

    Tune finish(std::string abc, const std::string& file) const {
        // Only the first voice needs this test, as the loop below catches another voice without
        // bars by its differing count.
        if (myVoices.empty() || myVoices.front().bars == 0)
            throw SourceError({file}, "the first voice has no music");
        const Voice& first = myVoices.front();
        for (const Voice& voice : myVoices) {
            if (voice.bars != first.bars)
                throw SourceError(voice.place, "voice " + voice.id + " has " + std::to_string(voice.bars) +
                                                   " bars, but voice " + first.id + " has " +
                                                   std::to_string(first.bars));
        }
        // Eight bars of 4/4 at 1/4=120 last 2 seconds each, which makes 16 seconds.
        return {std::move(abc), first.bars * myBarLength / myTicksPerSecond, myEnding};
    }

private:
    struct Voice {
        std::string id;
        Place place;
        int bars = 0;
    };

    void readField(char field, const std::string& value, const Place& place) {
        // One bar length and one tempo serve for the whole tune in finish, so a change partway
        // would make its sum wrong.
        if (!myVoices.empty() && (field == 'M' || field == 'L' || field == 'Q'))
            throw SoundFault("metre, unit and tempo are set once, before the first voice");
        switch (field) {
        case 'M': myBarLength = ticksOf(value); break;
        case 'L': myUnitNote = ticksOf(value); break;
        case 'Q': myTicksPerSecond = ticksPerSecondOf(value); break;
        case 'P': throw SoundFault("write parts out in full");
        case 'V': enterVoice(Text::split(value), place); break;
        default: break;
        }
    }

    void enterVoice(const std::vector<std::string>& words, const Place& place) {
        if (words.empty())
            throw SoundFault("a voice needs a number");
        // A voice that is entered again goes on with its old bar count. For a new one the search
        // ends at the size of the list, which is just the index that push_back then fills.
        myVoice = static_cast<std::size_t>(std::ranges::find(myVoices, words[0], &Voice::id) - myVoices.begin());
        if (myVoice == myVoices.size())
            myVoices.push_back({words[0], place});
    }

    void readMusic(const std::string& line) {
        // Zero stands for a field that has not been read yet.
        if (myBarLength == 0 || myUnitNote == 0 || myTicksPerSecond == 0 || myVoices.empty())
            throw SoundFault("M:, L:, Q: and V: must come before the music");
        const auto inUnits = [&](int ticks) { return Text::of(static_cast<double>(ticks) / myUnitNote); };
        for (const int length : measureBars(line, myUnitNote, myBarLength)) {
            // The bar is counted before it is checked, so the message numbers bars from 1 within
            // their own voice.
            const int number = ++myVoices[myVoice].bars;
            if (length != myBarLength)
                throw SoundFault("bar " + std::to_string(number) + " is " + inUnits(length) + " units long, not " +
                                 inUnits(myBarLength));
        }
    }

    int myBarLength = 0;
    int myUnitNote = 0;
    double myTicksPerSecond = 0;
    Tune::Ending myEnding = Tune::Ending::Loop;
    std::vector<Voice> myVoices;
    std::size_t myVoice = 0;
    bool myOver = false;
};

} // namespace

Tune Tune::parse(std::string abc, const std::string& file) {
    ScoreReader reader;
    // The stream reads from its own copy, which leaves abc whole to be moved into the result at
    // the end.
    std::istringstream lines(abc);
    Place place{file};
    for (std::string line; std::getline(lines, line); ++place.line) {
        try {
            reader.read(line, place);
        } catch (const SoundFault& fault) {
            throw SourceError(place, fault.what());
        }
    }
    return reader.finish(std::move(abc), file);
}
