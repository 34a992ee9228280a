#pragma once

#include "world/Game_Map_Node.h"

#include <span>
#include <string>

/// The source of DB_Map for these nodes, to be pasted into MapIds.h and DB_Map.cpp. Ids are named after the labels.
std::string exportMapTable(std::span<const Game_Map_Node> nodes);
