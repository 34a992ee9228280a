#pragma once

#include <exception>
#include <iosfwd>
#include <string>

class Rig;

/// Plays a script, one command a line; README.md lists them. A failure is thrown as PlaytestFailure, with its line.
void playScript(Rig& rig, std::istream& script, const std::string& scriptName);

/// The visible texts with their boxes, one a line.
std::string describeTexts(Rig& rig);
/// What went wrong, in which frame, and the texts that are on the screen.
std::string describeFailure(Rig& rig, const std::exception& failure);
