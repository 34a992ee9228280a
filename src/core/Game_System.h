#pragma once

#include "runtime/Geometry.h"

#include <memory>
#include <string_view>
#include <vector>

class Clip;
class Game_Feedback;
class Game_Hero;
class Game_Hero_Data;
class Node;

/// The hub that every part of the game reaches directly: the party, the options, the saves, the current scene and
/// the sound channels. The last two are defined in screens/, so rules that called them would not link.
class Game_System {
public:
    Game_System() = delete;

    static constexpr std::string_view VER = "v 2.3 m";
    static constexpr double VERNUM = 2.3;
    static constexpr bool SYS_ISDEBUG = ORVANTA_DEBUG;

    static constexpr int GAME_PIXEL_WIDTH = 800;
    static constexpr int GAME_PIXEL_HEIGHT = 448;
    static constexpr int GAME_PIXEL_WIDTH_HALF = GAME_PIXEL_WIDTH / 2;
    static constexpr int GAME_PIXEL_HEIGHT_HALF = GAME_PIXEL_HEIGHT / 2;
    static constexpr int ROOM_PIXEL_WIDTH = 736;
    static constexpr int ROOM_PIXEL_HEIGHT = 480;
    static constexpr int ROOM_PIXEL_WIDTH_HALF = ROOM_PIXEL_WIDTH / 2;
    static constexpr int ROOM_PIXEL_HEIGHT_HALF = ROOM_PIXEL_HEIGHT / 2;
    static constexpr int GAME_BUTTON_MIN = 64;
    /// What the dungeon's and the snowboard's units snap to.
    static constexpr int GRID = 8;

    // The game being played. DB_Data::runInit() and loadData() replace all of it.

    using Party = std::vector<std::shared_ptr<Game_Hero>>;

    /// The places on a battlefield. The story benches someone before a guest would make it more.
    static constexpr int MAX_PARTY = 4;
    /// Those who fight, in order.
    static inline Party Hero;
    /// The bench.
    static inline Party Hero_Inactive;
    static inline std::shared_ptr<Game_Hero_Data> Hero_Data;
    /// The counters, by achievement id.
    static inline std::vector<int> Achievements;

    /// Counts toward an achievement, and shows its toast on reaching it.
    static void addAchievement(int id, int val = 1);
    static bool achieved(int id);
    static int getAchievementCount(int id);

    // Saves, by slot from 1 to 6. Save_Slot tells what a slot holds without loading it.

    /// Answers whether the game was saved. If not, the slot keeps what it had.
    static bool saveData(int slot);
    static bool autoSave();
    /// Answers whether the slot held a sound game. If not, nothing changes.
    static bool loadData(int slot);

    /// The rules' way to the screen. Never null: while no screen listens, it does nothing.
    static std::shared_ptr<Game_Feedback> feedback();
    static void setFeedback(std::weak_ptr<Game_Feedback> feedback);

    // Options. Every slot saves them, and loading a slot replaces them.

    /// The stored volumes, in percent. Play reads them through opVolMus() and its like, which heed the mute flag.
    static inline double _opVolMus = 80;
    static inline double _opVolSnd = 100;
    static inline double _opVolVce = 100;
    static inline int opMsgSpd = 3;
    static inline int opEffects = 1;
    static inline int opResolution = 0;
    static inline int opCamera = 0;
    static inline int opZoom = 0;

    /// The characters that a text reveals per frame at the current message speed.
    static double opMsgSpdVal();

    // Screens only: the scene.

    /// Holds the current scene and any pop-up lying on it.
    static Node& scene();
    /// Replaces all that scene() holds by `next`. The music carries over.
    static void sceneChange(Node& next);
    /// Effects and cutscenes may ask for a shake, but the screen stays still.
    static void shakeScene(int /*frames*/ = 5, int /*magnitude*/ = 3) {}
    static void stopShake() {}
    /// Scales `target`, or the scene, about a point. Does nothing while opZoom is 0.
    static void zoomIn(Point point, double scale, Node* target = nullptr);
    static void zoomInClip(const Node& mc, double scale, Node* target = nullptr);
    static void zoomOut(Node* target = nullptr);

    /// Opens the page of a DB_Links id in the browser, if it has an address. For screens only, too.
    static void runLink(int id);

    // Screens only: sound, by library name.

    /// Replaces the music. Started at `time` (in milliseconds), a looping tune plays its rest and then loops whole.
    static void playMusic(std::string_view name, bool once = false, double time = 0);
    static void playIntroMusic(std::string_view intro, std::string_view loop);
    static void stopMusic();
    static double getMusicPosition();
    static void playSound(std::string_view name);
    static void playSoundClick() { playSound("Sound_Click"); }
    static void playSoundCancel() { playSound("Sound_Cancel"); }
    static void playSoundWrong() { playSound("Sound_Wrong"); }
    static void playSoundBuy() { playSound("Sound_Buy"); }
    /// An empty name says nothing.
    static void playVoice(std::string_view name);
    static void playVoiceResponse(std::string_view line, std::string_view reply);
    /// Silences music, effects and voices alike.
    static void stopAllSounds();

    static bool isMute();
    static void setMute(bool mute);
    static void toggleMute() { setMute(!isMute()); }
    static void setMuteButton(Clip& mc);

    static double opVolMus() { return isMute() ? 0 : _opVolMus; }
    static double opVolSnd() { return isMute() ? 0 : _opVolSnd; }
    static double opVolVce() { return isMute() ? 0 : _opVolVce; }
    /// Applies to the playing tune at once, whereas the other two apply to sounds started afterwards.
    static void setOpVolMus(double percent);
    static void setOpVolSnd(double percent) { _opVolSnd = percent; }
    static void setOpVolVce(double percent) { _opVolVce = percent; }
};

/// All that the party of the game being played owns and has done.
inline Game_Hero_Data& party() {
    return *Game_System::Hero_Data;
}
