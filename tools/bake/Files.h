#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The bake's dealings with the disk. Each throws when it fails.
namespace Files {

std::string read(const std::string& path);

/// Makes the folders on the way, and replaces the file in one step: no reader ever sees half of it.
void write(const std::string& path, std::string_view bytes);

/// Makes `to` a hard link to `from`, or failing that a copy, unless it is one already.
void mirror(const std::string& from, const std::string& to);

/// The files at any depth, relative to the folder and sorted; none when there is no such folder.
std::vector<std::string> list(const std::string& folder);

/// The file's size and time of change; empty when there is no such file.
std::string signature(const std::string& path);

/// "slime" of "art/monsters/slime.svg".
std::string stem(const std::string& path);

} // namespace Files
