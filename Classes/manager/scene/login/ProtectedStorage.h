#pragma once
// The platform's protected storage, reached through the host's tool class:
// values kept by key outside the game's own files. The remembered password of
// the account login lives only here.
#include <string>

namespace ProtectedStorage {

// False when the host has no such storage.
bool put(const std::string& key, const std::string& value);
// The stored value; empty when nothing is stored or the host has no storage.
std::string get(const std::string& key);
bool remove(const std::string& key);

} // namespace ProtectedStorage
