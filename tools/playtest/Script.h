#pragma once

#include <iosfwd>
#include <string>

class Rig;

/// Plays a script, one command a line; README.md lists them. A failure is thrown as PlaytestFailure, with its line.
void playScript(Rig& rig, std::istream& script, const std::string& scriptName);

/// The visible texts with their boxes, one a line.
std::string describeTexts(Rig& rig);
