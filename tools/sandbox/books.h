#pragma once
// The sandbox's books in a file: every account with its player, and what each feature keeps of it (the ladder, the
// camp war, the boss, the shop's records, exploration, the tower, tasks, events, friends, recruitment, chat, the
// all-server achievements, the bound phone and the energy packs bought), so that a later start goes on where the last
// stopped.
#include <map>
#include <string>

#include "sandbox/sandbox.h"

namespace sandbox {

std::string writeBooks(const std::map<std::string, Account>& accounts, Sandbox& world);
// The accounts of a books text, with the features' state put into the sandbox; throws std::runtime_error for a text
// that is cut, corrupt or of another format, so that nothing is taken from it by halves.
std::map<std::string, Account> readBooks(const std::string& text, Sandbox& world);
// The file, written whole to a neighbour and then renamed over it; throws std::runtime_error when it cannot.
void saveBooksFile(const std::string& path, const std::map<std::string, Account>& accounts, Sandbox& world);

}  // namespace sandbox
