#pragma once

#include "core/DB_Data.h"
#include "core/Game_Feedback.h"
#include "core/Game_Hero_Data.h"
#include "core/Game_System.h"
#include "runtime/Calendar.h"
#include "runtime/Random.h"
#include "support/MemoryStore.h"
#include "support/PlayedStory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// Notes all that the rules ask of the screen.
class RecordedFeedback : public Game_Feedback {
public:
    void playSound(std::string_view name) override { sounds.emplace_back(name); }
    void showAchievement(int id) override { toasts.push_back(id); }
    void floatObject(int id, int level, Point) override { objects.push_back({id, level}); }
    void floatMessage(std::string_view text, Point) override { messages.emplace_back(text); }
    double musicPosition() const override { return music; }

    std::vector<std::string> sounds;
    std::vector<int> toasts;
    std::vector<Game_Inventory> objects;
    std::vector<std::string> messages;
    double music = 0;
};

/// A new game with all four heroes in the party, seeded chance, a still calendar and saves in memory.
/// A ScriptedRandom declared in the test, or in a derived fixture, takes over the draws.
class FreshGame : public testing::Test {
protected:
    FreshGame() {
        Game_System::setFeedback(feedback);
        DB_Data::init();
        DB_Data::runInit();
    }

    /// By place in the party.
    static Game_Hero& hero(int place) { return *Game_System::Hero.at(place); }

    ManualCalendar calendar;
    MemoryStore store;
    std::shared_ptr<RecordedFeedback> feedback = std::make_shared<RecordedFeedback>();

private:
    SeededRandom myRandom{1};
    Injected<Random> myRandomInjection{myRandom};
    Injected<Calendar> myCalendarInjection{calendar};
};
