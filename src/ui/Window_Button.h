#pragma once

#include "runtime/display/Clip.h"
#include "ui/Window_Text.h"

#include <string>
#include <string_view>

/// The game's one button: a skin in one of a few sizes, icons over it, a name and perhaps a second line.
/// Its state is only a look. A disabled button still reports clicks, so whoever listens decides whether it acts.
class Window_Button : public Node {
public:
    enum Size : int { MEDIUM = 0, SMALL = 1, LARGE = 2, LARGE2 = 3, NONE = 4, TAB = 6, TALENT = 7 };
    enum State : int { DISABLED = -1, OFF = 0, ON = 1, MEH = 2 };

    static constexpr int HEIGHT = 64;

    explicit Window_Button(std::string_view name, double posX = 0, double posY = 0, Size size = MEDIUM,
                           std::string_view icon = {});

    const std::string& getName() const { return txtName->text(); }
    void setName(std::string_view name) { txtName->setText(name); }

    // The second line. While there is one, the name stands higher.

    std::string getDescription() const { return txtDesc ? txtDesc->text() : ""; }
    /// An empty one only takes the second line away.
    void setDescription(std::string_view text, double boxWidth = -1);
    void addDescription(std::string_view text);
    void clearDescription();
    void setQuantity(int quantity) { setDescription("x" + std::to_string(quantity)); }
    void setLevel(int level) { setDescription("Lv " + std::to_string(level)); }
    void setMP(int cost) { setDescription("MP: " + std::to_string(cost)); }
    /// Goes on the second line after the badge already there, a blank between them: "x1 50 G".
    void setPrice(int gold);

    State getState() const { return myState; }
    void turnOn() { turn(ON, "on"); }
    void turnOff() { turn(OFF, "off"); }
    void turnMeh() { turn(MEH, "meh"); }
    void turnDisabled() { turn(DISABLED, "disabled"); }
    /// Off when `enabled`, else disabled.
    void turnEnabled(bool enabled) { enabled ? turnOff() : turnDisabled(); }
    /// Pulses until the next turn, without changing the state.
    void turnBlink();

    int getButtonWidth() const;
    int getButtonHeight() const { return HEIGHT; }
    void centreOn(double middleX, double middleY) { moveTo(middleX - getButtonWidth() / 2.0, middleY - HEIGHT / 2.0); }

    // Icons lie over the skin and under the texts, from the button's corner.

    void addIcon(std::string_view icon);
    void addIconMC(Node& icon) { layerIcon->addChild(icon); }
    /// A shade over the icons that keeps the second line readable.
    void addTextCover() { addIcon("mcIconTextCover"); }

    void removeBG() { layerBG->removeAllChildren(); }
    /// The bare row of the achievement list, and its golden form.
    void isAchievement();
    void achieve();

    /// Takes the label of a keyboard shortcut. Buttons do not show it.
    void setKey(std::string_view /*label*/) {}
    void destroy() { removeAllChildren(); }

private:
    void turn(State state, std::string_view label);
    void createDesc();

    Size mySize;
    State myState = OFF;
    Ref<Node> layerBG;
    Ref<Node> layerIcon;
    Ref<Clip> mcbg;
    Ref<Window_Text> txtName;
    Ref<Window_Text> txtDesc;
};
