#pragma once
// The running client's lock in the runtime folder, which the updater waits on.
#include <QString>

class QLockFile;

// Takes the lock for as long as the client runs. Returns what the player who started
// this client is to be told when it cannot be taken (another client of this user holds
// it, or the lock file cannot be made), empty when it is taken.
QString takeClientLock(QLockFile& lock);
