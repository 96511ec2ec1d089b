#pragma once

// Waits the given milliseconds while the program goes on handling its events (socket
// data, timer ticks, clicks), so handlers can run inside the wait and must guard
// against re-entry. The wait sleeps in the event loop instead of spinning. 0 or less
// returns at once without handling any event.
void delayMs(int ms);

// Pauses the given milliseconds without handling any event: the window does not
// respond meanwhile. 0 or less returns at once.
void sleepMs(int ms);
