#pragma once
// Whether a restore after a lost context rebuilds the top bar: once it has been built, and while it holds a player.
// A logout leaves the bar's built flag set but empties its record; the login road then restores its own screen,
// and a bar rebuilt there would show no one and ask for the picture of avatar 0.
bool topBarToRestore();
