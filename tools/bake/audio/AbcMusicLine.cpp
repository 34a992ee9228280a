/*
 * Adds up the lengths on a line of ABC music, bar by bar, in whole ticks. measure calls readSymbol
 * until the text is used up, and each reader takes what it understands from the front of myRest.
 * Notes collect in myFilled and whole-bar rests in myRestingBars, until endBar turns both into
 * entries of myBars and clears them.
 */
#include "bake/audio/AbcMusicLine.h"

#include "bake/audio/Recording.h"

#include <string>

namespace {

constexpr std::string_view ACCIDENTALS = "^_=";
constexpr std::string_view NOTES_AND_RESTS = "ABCDEFGabcdefgzx";
constexpr std::string_view OCTAVE_MARKS = ",'";
constexpr std::string_view DIGITS = "0123456789";
/// Spaces, ties, the ends of slurs, and one-letter ornaments.
constexpr std::string_view TIMELESS = " \t-).~T";
constexpr int LARGEST_NUMBER = 999;

class BarMeasurer {
public:
    BarMeasurer(std::string_view line, int unitNote, int barLength)
        : myRest(line), myUnitNote(unitNote), myBarLength(barLength) {}

    std::vector<int> measure() {
        while (!myRest.empty())
            readSymbol();
        // Anything still collected here belongs to a bar that was never closed.
        if (myFilled > 0 || myRestingBars > 0)
            throw SoundFault("a line of music must end with a bar line");
        return myBars;
    }

private:
    bool take(std::string_view anyOf) {
        if (myRest.empty() || anyOf.find(myRest.front()) == std::string_view::npos)
            return false;
        myRest.remove_prefix(1);
        return true;
    }

    void skip(std::string_view anyOf) {
        while (take(anyOf)) {
        }
    }

    void skipPast(char closer) {
        const std::size_t end = myRest.find(closer);
        if (end == std::string_view::npos)
            throw SoundFault(std::string("missing closing ") + closer);
        myRest.remove_prefix(end + 1);
    }

    int readNumber(int otherwise) {
        const std::string digits(myRest.substr(0, myRest.find_first_not_of(DIGITS)));
        myRest.remove_prefix(digits.size());
        // Read as a double, so that a number too large for an int meets the range check instead of
        // overflowing.
        const double number = digits.empty() ? otherwise : std::stod(digits);
        if (number < 1 || number > LARGEST_NUMBER)
            throw SoundFault(digits + " is no length");
        return static_cast<int>(number);
    }

    int readLength(int unit) {
        // With a unit of 144, "3/2" gives 216, a lone "/" gives 72 and "//" gives 36.
        int length = unit * readNumber(1);
        while (take("/"))
            length /= readNumber(2);
        return length;
    }

    int readNote() {
        skip(ACCIDENTALS);
        if (!take(NOTES_AND_RESTS))
            throw SoundFault("expected a note at \"" + std::string(myRest.substr(0, 8)) + "\"");
        skip(OCTAVE_MARKS);
        return readLength(myUnitNote);
    }

    /// A chord is as long as its first note.
    int readChord() {
        // The opening bracket is already taken. The other notes are read only to get past them,
        // and a missing "]" ends in readNote's fault. A length after the bracket multiplies the
        // first note's: "[C2E2]3" at a unit of 144 is 288 * 3 = 864.
        const int first = readNote();
        for (skip(TIMELESS); !take("]"); skip(TIMELESS))
            readNote();
        return readLength(first);
    }

    void sound(int length) {
        // Three notes take the time of two: 144 becomes 96, and three of those make 288.
        // Multiplying first keeps the division from losing ticks early. A chord counts as one
        // note.
        myFilled += myTripletNotes > 0 ? length * 2 / 3 : length;
        myTripletNotes -= myTripletNotes > 0 ? 1 : 0;
    }

    void endBar() {
        // Takes in the rest of a double or final bar line, so "||" ends one bar, not two.
        skip("|]");
        if (myRestingBars > 0) {
            // "Z3|" yields three full bars; notes read since the last bar line are added to the
            // first of them.
            myBars.push_back(myFilled + myBarLength);
            myBars.insert(myBars.end(), static_cast<std::size_t>(myRestingBars - 1), myBarLength);
        } else if (myFilled > 0) {
            // A bar line with nothing before it, as at the start of a line, adds no bar.
            myBars.push_back(myFilled);
        }
        myFilled = myRestingBars = 0;
    }

    // A "(" without a 3 opens a slur and leaves a running triplet as it is. What no other branch
    // takes must be a chord or a note, and readNote reports it if it is neither.
    void readSymbol() {
        if (take(TIMELESS))
            return;
        if (take("|"))
            endBar();
        else if (take(":"))
            throw SoundFault("write repeats out in full");
        else if (take("!"))
            skipPast('!');
        else if (take("{"))
            skipPast('}');
        else if (take("("))
            myTripletNotes = take("3") ? 3 : myTripletNotes;
        else if (take("Z"))
            myRestingBars += readNumber(1);
        else
            sound(take("[") ? readChord() : readNote());
    }

    std::string_view myRest;
    int myUnitNote;
    int myBarLength;
    std::vector<int> myBars;
    // Ticks since the last bar line.
    int myFilled = 0;
    int myRestingBars = 0;
    // Notes still to come in the current triplet.
    int myTripletNotes = 0;
};

} // namespace

std::vector<int> measureBars(std::string_view line, int unitNote, int barLength) {
    return BarMeasurer(line, unitNote, barLength).measure();
}
