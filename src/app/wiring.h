#pragma once
// Fills the slots that the framework offers the game: the frame's steps, activation and exit, the dispatch table.
void wireProgram();
