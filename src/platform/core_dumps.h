#pragma once
// The client holds the player's password while it logs in: a core dump of a crash would
// write it to the disk for anyone who reads the dump. Called once at the very start.

// Turns core dumps off for this process (and the engines it starts): no core file is
// written, and the process cannot be dumped or attached to by another of the user's
// programs. True when both took effect.
bool keepMemoryOutOfCoreDumps();
