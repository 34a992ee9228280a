/*
 * Turns each line of a script into words, looks the first one up among the registered commands and
 * runs it on the rig with the rest as its arguments. Commands that check something throw a
 * PlaytestFailure when it does not hold, and playScript catches it to add the place in the script
 * and what the screen shows. The first failure ends the script, and no state but the rig's passes
 * from line to line.
 */
#include "playtest/Script.h"

#include "playtest/Rig.h"

#include <iostream>

namespace {

using Command = Registered<struct CommandTag, void(Rig&, const Arguments&)>;

/// Splits at spaces. Quotes keep a text whole, and inside them \n is a line break and \" a quote.
Arguments split(const std::string& line) {
    Arguments words;
    // A # starts a comment only where a word would begin, so a#b stays one word. Counting \r as a
    // space lets scripts with Windows line ends work.
    for (std::size_t i = 0; (i = line.find_first_not_of(" \t\r", i)) != std::string::npos && line[i] != '#';) {
        std::string& word = words.emplace_back();
        if (line[i] != '"') {
            const std::size_t end = std::min(line.find_first_of(" \t\r", i), line.size());
            word = line.substr(i, end - i);
            i = end;
            continue;
        }
        for (++i; i < line.size() && line[i] != '"'; ++i) {
            const bool escaped = line[i] == '\\' && i + 1 < line.size();
            // Steps over the backslash, so that an escaped quote cannot end the loop; any escaped
            // character but n stands for itself.
            i += escaped ? 1 : 0;
            word += escaped && line[i] == 'n' ? '\n' : line[i];
        }
        // Either the line ran out before the closing quote, or i now steps past it. An empty pair
        // of quotes has already added an empty word.
        if (i++ == line.size())
            throw PlaytestFailure("a quote is not closed");
    }
    return words;
}

Point pointIn(const Arguments& args) {
    return {args.real(0), args.real(1)};
}

void require(bool holds, const std::string& otherwise) {
    if (!holds)
        throw PlaytestFailure(otherwise);
}

// The count of words decides: click 10 20 goes to a point, while click "10 20" is one word and
// looks for that text.
void click(Rig& rig, const Arguments& args) {
    if (args.size() == 1)
        rig.click(args.word(0));
    else
        rig.click(pointIn(args));
}

void open(Rig& rig, const Arguments& args) {
    rig.open(args.word(0), args.rest(1));
}

void erase(Rig& rig, const Arguments& args) {
    for (int i = 0; i < args.number(0, 1); ++i)
        rig.erase();
}

// Stops at the first text that overflows, and passes when the screen shows none.
void fits(Rig& rig, const Arguments& /*args*/) {
    for (const auto& seen : rig.texts())
        require(!seen.overflows, "\"" + seen.text + "\" does not fit its box");
}

void hear(Rig& /*rig*/, const Arguments& args) {
    require(std::ranges::count(Mixer::get().playing(), args.word(0)) > 0, args.word(0) + " is not playing");
}

// clang-format off
const Command COMMANDS[] = {
    {"wait FRAMES", [](Rig& rig, auto& args) { rig.wait(args.number(0)); }},
    {"click X Y | \"TEXT\"", click},
    {"press X Y", [](Rig& rig, auto& args) { rig.press(pointIn(args)); }},
    {"move X Y", [](Rig& rig, auto& args) { rig.move(pointIn(args)); }},
    {"release", [](Rig& rig, auto&) { rig.release(); }},
    {"type \"TEXT\"", [](Rig& rig, auto& args) { rig.type(args.word(0)); }},
    {"erase [CHARACTERS]", erase},
    {"back", [](Rig& rig, auto&) { rig.back(); }},
    {"until \"TEXT\"", [](Rig& rig, auto& args) { rig.until(args.word(0)); }},
    {"expect \"TEXT\"", [](Rig& rig, auto& args) { require(rig.shows(args.word(0)), "it is not on the screen"); }},
    {"absent \"TEXT\"", [](Rig& rig, auto& args) { require(!rig.shows(args.word(0)), "it is on the screen"); }},
    {"fits", fits},
    {"hear SOUND", hear},
    {"ended", [](Rig& rig, auto&) { require(rig.hasQuit, "the game is still running"); }},
    {"texts", [](Rig& rig, auto&) { std::cout << describeTexts(rig) << std::flush; }},
    {"shot FILE.png", [](Rig& rig, auto& args) { rig.shot(args.word(0)); }},
    {"open NAME ARG...", open},
    {"later MINUTES", [](Rig& rig, auto& args) { rig.calendar.date += Date{60'000} * args.number(0); }},
    {"restart", [](Rig& rig, auto&) { rig.restart(); }},
};
// clang-format on

} // namespace

void playScript(Rig& rig, std::istream& script, const std::string& scriptName) {
    int lineNumber = 0;
    for (std::string line; std::getline(script, line);) {
        // Blank lines and comments count too, so that the number matches the script in an editor.
        ++lineNumber;
        try {
            // Splitting happens inside the try, so an unclosed quote is reported with its line as
            // well.
            if (const Arguments words = split(line); !words.empty())
                Command::named(words.front())(rig, words.rest(1));
        } catch (const PlaytestFailure& failure) {
            throw PlaytestFailure(scriptName + ":" + std::to_string(lineNumber) + ": " + line + "\n" +
                                  describeFailure(rig, failure));
        }
    }
}

std::string describeTexts(Rig& rig) {
    std::string lines;
    for (const auto& [text, box, overflows] : rig.texts()) {
        for (const double figure : {box.x, box.y, box.width, box.height})
            lines += std::to_string(std::lround(figure)) + " ";
        lines += '"';
        // Line breaks are written as \n, as a script would write them, which keeps each text on
        // one line.
        for (const char character : text)
            lines += character == '\n' ? std::string("\\n") : std::string(1, character);
        lines += overflows ? "\" (cut off)\n" : "\"\n";
    }
    return lines;
}

std::string describeFailure(Rig& rig, const std::exception& failure) {
    // The parentheses make a std::string first; without them two plain character pointers would be
    // added, which does not compile.
    return failure.what() + ("\nOn the screen in frame " + std::to_string(rig.frames())) + ":\n" + describeTexts(rig);
}
