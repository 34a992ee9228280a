#pragma once

#include "battle/Battle_Voice.h"
#include "runtime/display/Clip.h"
#include "ui/Window_Text.h"
#include "units/Unit_View.h"

#include <memory>
#include <optional>

class Game_Unit;

/// One unit's body on the battle screen, with all that is drawn around it. It plays poses by label, and makes do
/// with a fade or a box where the body has no such label.
class Game_Battler : public Node, public Unit_View {
public:
    struct Place {
        Point home;
        /// Around `home`. A body too large for it is drawn smaller.
        std::optional<Rect> room{};
    };

    /// `heroID` chooses the voice.
    Game_Battler(Game_Unit& unit, int heroID, Place place);

    Game_Unit& getUnit() const { return myUnit; }
    /// Its home, which it leaves only to strike.
    Point getPos() const { return myPlace.home; }
    /// What the body covers at rest, around its home.
    Rect bodyBounds() const { return myBodyBounds; }

    /// Takes on the look of the unit's next form.
    void changeBattler();
    /// Gives it a thin HP bar, which heroes and bosses do without.
    void showHP();

    // Asking for the pose that it already holds does nothing.

    void animStand();
    void animIdle();
    void animCharge() { strike(Pose::Charge, "charge"); }
    void animCast();
    /// A melee fighter runs up to `target` and back.
    void animAttack(Point target);
    void animDeath() override;
    void animVictory() { strike(Pose::Victory, "victory"); }
    void animHit();
    void fadeIn(double seconds);

    /// Marks it as a target, with the number that it goes by.
    void offer(int key);
    void withdraw();

    void speak(Battle_Voice::Occasion occasion);

    void showStatusEffects(const std::vector<Game_Inventory>& statuses) override;
    void addCombatText(const std::string& text, TextKind kind, int posX, int posY) override;
    void addEffect(std::string_view clip) override;
    bool isShowingHP() const override { return static_cast<bool>(myHP); }
    void updateHP(int percent, int hp) override;

private:
    enum class Pose { Stand, Attack, Charge, Cast, Death, Victory, Select, SelectDeath, Idle };

    void takeBody();
    void fitBody(const Rect& room);
    void addTargetBox();
    void addKey(int key);
    /// Answers whether the pose is new and the body has no label for it.
    bool strike(Pose pose, std::string_view label);
    void attackEnemy();
    void waitAttack();
    Tween runTo(Point goal, std::string_view label);
    void vanish();
    void reappear();

    Game_Unit& myUnit;
    /// What the unit's weak link watches. It owns nothing, and ends the link when the battler goes.
    std::shared_ptr<Unit_View> myLink{this, [](Unit_View*) {}};
    Battle_Voice myVoice;
    Place myPlace;
    Rect myBodyBounds;
    Pose animStatus = Pose::Stand;
    int waitAttackCtr = 0;

    Ref<Node> myUnderEffect = add<Node>();
    /// What fades with the body. Texts and effects lie above it and stay readable.
    Ref<Node> myFigure = add<Node>();
    Ref<Clip> mcBattler;
    Ref<Node> mcStatusEffect = myFigure->add<Node>();
    Ref<Clip> myHP;
    Ref<Window_Text> myHPtext;
    Ref<Node> myKey;
    /// The tweens of a death without a pose, for as long as it hides the body.
    std::optional<std::pair<Tween, Tween>> myVanishing;
};
