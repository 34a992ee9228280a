#pragma once

/// The values of Game_System::opCamera.
enum Camera : int {
    CAMERA_FIXED,
    /// In a dungeon, the view follows the hero.
    CAMERA_FOLLOW,
    /// It also shows the neighbouring rooms, and follows the party over the world map.
    CAMERA_WIDE,
};
