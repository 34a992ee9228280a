#pragma once

#include "runtime/display/Clip.h"

#include <vector>

class Battle_Field;
class Game_Unit;
class Window_Text;

/// The upright track that everyone's marker climbs toward its turn. It doubles as a gauge of what an action costs.
class Window_Battle_Track : public Node {
public:
    explicit Window_Battle_Track(const Battle_Field& field);

    /// Moves every marker to its unit's counter.
    void showCounters();
    /// Marks a stretch down from the top, in hundredths of the track.
    void setBarTime(int percent) { mcTime->gotoAndStop(percent + 1); }
    /// Redraws an enemy's marker, after it has changed form.
    void dressMarker(const Game_Unit& enemy);

private:
    void tidyATB();
    void spaceNumbers();

    const Battle_Field& myField;
    Ref<Clip> mcTime;
    std::vector<Ref<Clip>> mcATB;
    std::vector<Ref<Clip>> mcENATB;
    /// Each enemy's place in the troop, beside its marker.
    std::vector<Ref<Window_Text>> txtENATB;
};
