// The sections from the level-11 board on (arena, sacrifice, friends, hard stages, exploration) register here; until
// they do, a step of theirs logs that it is not built and the road rests.
#include "game/tutorial/guide.h"

void installLaterSteps(Guide&) {}
