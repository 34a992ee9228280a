#pragma once

/// Those who play cards against the party. A card king has no id here: he goes by that of his own card.
namespace DB_Card_Opponent {

enum Id : int { R1, R2, R3, R4, R5, R6, BOSS, DEZEDA, LINA, HIRO, DUZERAZ };

} // namespace DB_Card_Opponent
