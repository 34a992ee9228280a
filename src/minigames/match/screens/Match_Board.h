#pragma once

#include "minigames/match/Game_Match.h"
#include "runtime/display/Clip.h"
#include "ui/Sprite_Layer.h"
#include "ui/Window_Text.h"

/// The gem board on the screen, from its countdown on. It dispatches MATCH_SCORE with the gems of each removal.
class Match_Board : public Node {
public:
    static constexpr Point PLACE = {32, 8};

    explicit Match_Board(DB_Match::Mode mode);

    Game_Match& game() { return myGame; }
    bool started() const { return myStarted; }

private:
    class Sprite : public Node {
    public:
        explicit Sprite(const Game_Gem& gem);
        void show(const Game_Gem& gem);
        void leave();

    private:
        void showMark(Ref<Clip>& mark, std::string_view clip, bool shown);

        int myType;
        Ref<Clip> myGlow;
        Ref<Clip> mySelection;
    };

    void start(DB_Match::Mode mode);
    void click(Point onScreen);
    void play();

    Game_Match myGame;
    bool myStarted = false;
    Ref<Sprite_Layer<Sprite>> myGems;
    Ref<Node> myEndNotice;
    Ref<Window_Text> myTimerText;
};
