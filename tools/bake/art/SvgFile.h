#pragma once

#include "bake/Sources.h"
#include "bake/art/Element.h"

/// Reads a drawing's source, and catches the slips that the renderer would pass over in silence.
namespace SvgFile {

/// The file's root, with its includes pasted in.
Element load(const Sources& sources, const std::string& file);

/// The ids that the element and all within it refer to.
std::vector<std::string> references(const Element& element);

} // namespace SvgFile
