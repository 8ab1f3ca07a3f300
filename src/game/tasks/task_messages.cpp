#include "game/tasks/task_messages.h"

#include "framework/net/command_config.h"

GameSettings readGameSettings(GBytesArray& in) {
    return {.music = in.readInt(), .effects = in.readInt(), .chat = in.readInt()};
}

void writeGameSettings(GBytesArray& out, const GameSettings& settings) {
    out.writeShort(CommandConfig::CMD_SET_GAMESET);
    out.writeInt(settings.music);
    out.writeInt(settings.effects);
    out.writeInt(settings.chat);
}
