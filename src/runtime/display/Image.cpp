/*
 * Records what nodes draw as commands in sheet coordinates, and replays them under the image's own
 * state whenever it is drawn.
 */
#include "runtime/display/Image.h"

#include "runtime/display/Picture.h"

#include <span>

namespace {

void replay(DrawList& list, std::span<const DrawCommand> commands, const DrawState& state) {
    for (std::size_t i = 0; i < commands.size(); i += 1 + commands[i].members) {
        DrawCommand command = commands[i];
        // The group is rebuilt, because add() may now leave members out and the old count would be
        // wrong.
        if (command.kind == DrawCommand::Kind::Group) {
            const std::size_t first = list.size();
            replay(list, commands.subspan(i + 1, command.members), state);
            list.fade(first, command.state.look.alpha);
        } else {
            // The stored clip is in sheet coordinates, so it is applied before the command's own
            // matrix.
            command.state = state.clippedTo(command.state.clip).enter(command.state.matrix, command.state.look);
            list.add(std::move(command));
        }
    }
}

} // namespace

void Image::stamp(const Node& source, const Matrix& placement) {
    source.drawAt(myStamps, {.clip = mySheet}, placement);
}

void Image::stamp(std::string_view picture, const Matrix& placement) {
    stamp(*make<Picture>(picture), placement);
}

void Image::drawOwn(DrawList& list, const DrawState& state) const {
    replay(list, myStamps.commands(), state);
}
