#pragma once
// Completions of sockets, HTTP, files and sound arrive between frames, never inside the call that started them.
#include <functional>

// Queues work to run on the main thread at the next pump. Safe to call from any thread.
void postCompletion(std::function<void()> work);
// Runs queued completions until none is left or the budget is spent; newcomers queued by a completion wait for the
// next pump. Returns how many ran.
int pumpCompletions(double budgetMs);
size_t pendingCompletions();
