/*
 * Turns a script into a Screenplay, line by line: a line that starts with a dash is a topic, any
 * other a page. For a page, readPage() takes the spoken part, then the directions in their written
 * order, and finishPage() settles the staging and stores the result. myPage and mySpeaking start
 * afresh on each page, while myBackdrop and myBlocking carry over, so that place and figures stay
 * until a direction changes them. Faulty input is thrown as an error from wherever it is noticed.
 */
#include "cutscenes/Screenplay_Reader.h"

#include "cutscenes/Story_Names.h"

#include <algorithm>
#include <utility>

using namespace Story_Source;

namespace {

using Cue = Screenplay::Cue;
using Effect = Screenplay::Effect;
using Move = Screenplay::Move;
using Page = Screenplay::Page;

constexpr std::string_view MOODS[] = {"happy", "angry", "sad", "shocked", "smug", "rest"};
/// More buttons than this would run into the name plate.
constexpr std::size_t MOST_TOPICS = 4;

// Ties a staging command to what it does to the list of actors and to the movement shown, so that
// readStaging() needs no branch for each command.
struct MoveRow {
    enum Action { ENTER, LEAVE, SLIDE };

    std::string_view command;
    Action action;
    Move move;
};

constexpr MoveRow MOVES[] = {
    {"stand", MoveRow::ENTER, Move::None},    {"inL", MoveRow::ENTER, Move::InL},
    {"inR", MoveRow::ENTER, Move::InR},       {"inN", MoveRow::ENTER, Move::InN},
    {"outL", MoveRow::LEAVE, Move::OutL},     {"outR", MoveRow::LEAVE, Move::OutR},
    {"outN", MoveRow::LEAVE, Move::OutN},     {"split", MoveRow::LEAVE, Move::Split},
    {"slideL", MoveRow::SLIDE, Move::SlideL}, {"slideR", MoveRow::SLIDE, Move::SlideR},
};

/// The words after a command, once there are seen to be as many as it takes.
const Words& exactly(std::size_t wanted, const Words& words) {
    if (words.size() != wanted)
        throw Story_Error("this direction takes " + std::to_string(wanted) + " word(s) after it");
    return words;
}

// The result refers into `words`, so the list has to outlive it.
const std::string& only(const Words& words) {
    return exactly(1, words).front();
}

const Words& some(const Words& words) {
    if (words.empty())
        throw Story_Error("this direction names nobody");
    return words;
}

std::string moodOf(const std::string& word) {
    if (std::ranges::find(MOODS, word) == std::end(MOODS))
        throw unknown("mood", word);
    return word;
}

// Cuts the mark off the word itself; a word without it stays whole.
bool takeEnding(std::string& word, char ending) {
    const bool found = word.ends_with(ending);
    if (found)
        word.pop_back();
    return found;
}

// "NAME<" becomes "NAME" and gives LEFT. Without a mark the answer is NONE, which leaves the
// choice to the caller.
Screenplay::Side takeSide(std::string& word) {
    if (takeEnding(word, '<'))
        return Screenplay::LEFT;
    return takeEnding(word, '>') ? Screenplay::RIGHT : Screenplay::NONE;
}

} // namespace

Screenplay Screenplay_Reader::read(std::string_view source, const Story_Cast& cast) {
    Screenplay_Reader reader(cast);
    eachLine(source, [&](std::string_view line, int number) {
        if (line.starts_with('-'))
            reader.readTopic(line.substr(1), number);
        else
            reader.readPage(line);
    });
    if (reader.myPlay.pages.empty())
        throw Story_Error("there is no page");
    // myPlay is a member, so a plain return would copy it.
    return std::move(reader.myPlay);
}

void Screenplay_Reader::readTopic(std::string_view line, int number) {
    constexpr std::string_view ARROW = "->";
    const std::size_t arrow = line.find(ARROW);
    if (arrow == std::string_view::npos)
        throw Story_Error("expected: - Label -> SCENE");
    // Together with the check in readPage() this keeps a talk menu to one page, whichever order
    // the lines come in.
    if (myPlay.pages.size() != 1 || myPlay.pages.front().kind != Page::LINE)
        throw Story_Error("topics follow a single line, the greeting");
    if (myPlay.topics.size() == MOST_TOPICS)
        throw Story_Error("a talk menu holds " + std::to_string(MOST_TOPICS) + " topics at most");
    // "- News -> ONE TWO" makes the label "News" with two scenes to pick from.
    myPlay.topics.push_back({.label = Story_Names::checked(trimmed(line.substr(0, arrow))),
                             .scenes = some(split(line.substr(arrow + ARROW.size()))),
                             .sourceLine = number});
}

void Screenplay_Reader::readPage(std::string_view line) {
    if (!myPlay.topics.empty())
        throw Story_Error("a talk menu has only one page");
    myPage = {};
    mySpeaking = {};
    // Has to come before the directions, because it wipes the moves and departures that they are
    // about to record.
    myBlocking.turnPage();

    const std::size_t bracket = line.find('[');
    // Read before the directions, since wingFor() asks who speaks and on which side the plate is.
    // Without a bracket, substr() takes the whole line.
    if (const std::string_view spoken = trimmed(line.substr(0, bracket)); !spoken.empty())
        readLine(spoken);
    if (bracket != std::string_view::npos) {
        if (!line.ends_with(']'))
            throw Story_Error("the directions must end the line, with a ]");
        // The 2 stands for both brackets: in "A: Hi [x]" the bracket is at 6 and the size is 9,
        // which leaves 1 character.
        for (const std::string& direction : split(line.substr(bracket + 1, line.size() - bracket - 2), ';'))
            readDirection(direction);
    }
    finishPage();
}

void Screenplay_Reader::readLine(std::string_view line) {
    const std::size_t colon = line.find(':');
    const Words head = split(line.substr(0, colon));
    // Only the first colon divides, so the text may hold more of them.
    if (colon == std::string_view::npos || head.empty() || head.size() > 2 || colon + 1 == line.size())
        throw Story_Error("expected: SPEAKER MOOD: The line. [DIRECTIONS]");

    // The marks come off from the outside in. "(NAME?)<" loses its side mark, then the
    // parentheses, then the question mark, and only the bare NAME is looked up.
    std::string name = head.front();
    myPage.line.side = takeSide(name);
    mySpeaking.unseen = name.starts_with('(') && takeEnding(name, ')');
    if (mySpeaking.unseen)
        name.erase(0, 1);
    const bool nameless = takeEnding(name, '?');

    const Story_Cast::Speaker& speaker = myCast.speaker(name);
    // A nameless speaker hides only the plate; the portrait is still the speaker's own.
    myPage.line.plate = nameless ? "???" : speaker.plate;
    myPage.line.text = Story_Names::checked(trimmed(line.substr(colon + 1)));
    mySpeaking.portrait = speaker.portrait;
    // Without a mood word the mood stays empty, and speak() then clears the expression the figure
    // had.
    if (head.size() == 2)
        mySpeaking.mood = moodOf(head.back());
}

void Screenplay_Reader::finishPage() {
    const bool hasLine = !myPage.line.text.empty();
    // Catches both mistakes at once: a page with neither text nor a kind, and a line spoken on a
    // page of another kind.
    if (hasLine != (myPage.kind == Page::LINE))
        throw Story_Error("a page is either a line or one of intro, outro, picture, rename, movie and cinematic");
    if (myBackdrop.empty() && myPage.kind != Page::PICTURE)
        throw Story_Error("the scene is nowhere yet: begin with [at PLACE]");

    // speak() may fetch or move the speaker, so it must precede arrange(), which copies the stage
    // into the page. An unseen speaker with a plate on one side counts as a voice from off stage.
    const bool seen = !mySpeaking.unseen && !mySpeaking.portrait.empty();
    if (seen)
        myBlocking.speak(mySpeaking.portrait, myPage.line.side, mySpeaking.mood);
    // The other kinds of page need the screen to themselves.
    if (hasLine || myPage.kind == Page::INTRO || myPage.kind == Page::OUTRO)
        myBlocking.arrange(myPage, !seen && myPage.line.side != Screenplay::NONE);
    // The outro page still gets its figures; the stage is emptied only for the page after it.
    if (myPage.kind == Page::OUTRO)
        myBlocking.clear();
    myPage.backdrop = myBackdrop;
    myPlay.pages.push_back(std::move(myPage));
}

void Screenplay_Reader::readDirection(std::string_view direction) {
    Words words = split(direction);
    const std::string command = words.front();
    words.erase(words.begin());
    // Each reader answers false to a command it does not know, so the next one is tried. Effects
    // come last because only they are bound to the first page.
    if (readPageKind(command, words) || readStaging(command, words) || readCue(command, words))
        return;
    if (!readEffect(command, words))
        throw unknown("command", command);
    // The current page is stored only in finishPage(), so the list is still empty while the first
    // page is being read.
    if (!myPlay.pages.empty())
        throw Story_Error("\"" + command + "\" belongs on the first page, where a skip cannot lose it");
}

bool Screenplay_Reader::readPageKind(const std::string& command, const Words& words) {
    const auto become = [this](Page::Kind kind) {
        // exchange() returns the former kind: "intro" alone finds LINE there, but "intro; outro"
        // finds INTRO the second time and throws.
        if (std::exchange(myPage.kind, kind) != Page::LINE)
            throw Story_Error("a page can be of one kind only");
    };
    if (command == "intro" || command == "outro") {
        exactly(0, words);
        become(command == "intro" ? Page::INTRO : Page::OUTRO);
    } else if (command == "rename") {
        myPage.hero = Story_Names::hero(only(words));
        become(Page::RENAME);
    } else if (command == "picture" || command == "movie" || command == "cinematic") {
        myPage.shown = myCast.picture(only(words));
        become(command == "picture" ? Page::PICTURE : command == "movie" ? Page::MOVIE : Page::CINEMATIC);
    } else {
        return false;
    }
    return true;
}

bool Screenplay_Reader::readStaging(const std::string& command, const Words& words) {
    if (command == "at") {
        // Holds for this whole page, wherever it stands in the brackets, since finishPage() reads
        // it last.
        myBackdrop = myCast.backdrop(only(words));
        return true;
    }
    if (command == "turn") {
        // turn and pose need a figure that is already on stage, so an entrance on the same page
        // must be written before them. A speaker who is fetched only by the line itself comes too
        // late for this.
        myBlocking.turn(subject(only(words)).picture);
        return true;
    }
    if (command == "pose") {
        exactly(2, words);
        myBlocking.pose(subject(words[0]).picture, moodOf(words[1]));
        return true;
    }
    const auto* row = std::ranges::find(MOVES, command, &MoveRow::command);
    if (row == std::end(MOVES))
        return false;
    // Handled in the order written: of two newcomers to one wing, the first stands nearer the
    // middle.
    for (const std::string& word : some(words)) {
        const Subject who = subject(word);
        if (row->action == MoveRow::ENTER)
            myBlocking.enter(who.picture, wingFor(who, row->move), row->move);
        else if (row->action == MoveRow::SLIDE)
            myBlocking.slide(who.picture, wingFor(who, row->move), row->move);
        else
            myBlocking.leave(who.picture, row->move);
    }
    return true;
}

bool Screenplay_Reader::readCue(const std::string& command, const Words& words) {
    std::vector<Cue>& cues = myPage.cues;
    if (command == "music") {
        cues.push_back({Cue::MUSIC, myCast.music(only(words))});
    } else if (command == "voice" || command == "sound") {
        cues.push_back({command == "voice" ? Cue::VOICE : Cue::SOUND, myCast.sound(only(words))});
    } else if (command == "silence" || command == "steady") {
        exactly(0, words);
        cues.push_back({command == "silence" ? Cue::SILENCE : Cue::STEADY});
    } else if (command == "shake" && words.empty()) {
        // Takes the defaults of Cue, 5 frames at magnitude 3.
        cues.push_back({Cue::SHAKE});
    } else if (command == "shake") {
        exactly(2, words);
        cues.push_back({.kind = Cue::SHAKE, .frames = count(words[0]), .magnitude = count(words[1])});
    } else {
        return false;
    }
    return true;
}

bool Screenplay_Reader::readEffect(const std::string& command, const Words& words) {
    std::vector<Effect>& effects = myPlay.effects;
    // One effect for each name: "join A B" adds two JOIN effects in that order.
    const auto forEach = [&](Effect::Kind kind, int (*idOf)(std::string_view)) {
        for (const std::string& name : some(words))
            effects.push_back({kind, idOf(name)});
    };
    if (command == "join" || command == "leave") {
        forEach(command == "join" ? Effect::JOIN : Effect::LEAVE, Story_Names::hero);
    } else if (command == "guest" || command == "dismiss") {
        forEach(command == "guest" ? Effect::GUEST : Effect::DISMISS, Story_Names::guest);
    } else if (command == "heal" && words.empty()) {
        effects.push_back({Effect::HEAL_PARTY});
    } else if (command == "heal") {
        forEach(Effect::HEAL_HERO, Story_Names::hero);
    } else if (command == "give") {
        exactly(2, words);
        effects.push_back({Effect::GIVE, Story_Names::item(words[0]), count(words[1])});
    } else if (command == "startingParty") {
        exactly(0, words);
        effects.push_back({Effect::STARTING_PARTY});
    } else if (command == "tutorial") {
        exactly(0, words);
        // This and wakeUpTown are set on the play and are not effects, yet readDirection() holds
        // them to the first page too.
        myPlay.isTutorial = true;
    } else if (command == "wake") {
        myPlay.wakeUpTown = Story_Names::town(only(words));
    } else {
        return false;
    }
    return true;
}

// Pictures are tried first, with the word whole, so a name declared as both means the picture.
// `word` is a copy because takeSide() shortens it.
Screenplay_Reader::Subject Screenplay_Reader::subject(std::string word) const {
    if (myCast.hasPicture(word))
        return {.picture = word, .isPortrait = false};
    const Screenplay::Side side = takeSide(word);
    const std::string& portrait = myCast.speaker(word).portrait;
    if (portrait.empty())
        throw Story_Error(word + " is only a voice, and has no portrait");
    return {portrait, side};
}

// The script's own mark wins, then the plate if this figure is the speaker, then the wing it
// already stands in. Thus "slideL NAME" without a mark only nudges a silent figure.
Screenplay::Side Screenplay_Reader::wingFor(const Subject& who, Move move) const {
    if (!who.isPortrait)
        return Screenplay::NONE;
    const Screenplay::Side plate = who.picture == mySpeaking.portrait ? myPage.line.side : Screenplay::NONE;
    for (const Screenplay::Side side : {who.side, plate, myBlocking.sideOf(who.picture)})
        if (side != Screenplay::NONE)
            return side;
    // InR travels to the right, so it comes in from the left edge and belongs in the left wing.
    // Every other move falls back on the right.
    return move == Move::InR ? Screenplay::LEFT : Screenplay::RIGHT;
}
