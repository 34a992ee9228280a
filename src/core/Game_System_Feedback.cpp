/*
 * Keeps the one listener that the rules report to. It is held weakly, so a destroyed screen drops
 * out by itself and a do-nothing object answers instead.
 */
#include "core/Game_System.h"

#include "core/Game_Feedback.h"

namespace {

class NoFeedback : public Game_Feedback {
public:
    void playSound(std::string_view) override {}
    void showAchievement(int) override {}
    void floatObject(int, int, Point) override {}
    void floatMessage(std::string_view, Point) override {}
    double musicPosition() const override { return 0; }
};

std::weak_ptr<Game_Feedback> listener;

} // namespace

std::shared_ptr<Game_Feedback> Game_System::feedback() {
    // The lock shares ownership, so the screen lives on while the caller uses the result.
    if (auto screen = listener.lock())
        return screen;
    return std::make_shared<NoFeedback>();
}

void Game_System::setFeedback(std::weak_ptr<Game_Feedback> feedback) {
    listener = std::move(feedback);
}
