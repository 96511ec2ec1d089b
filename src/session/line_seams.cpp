/*
 * Shows each who-information, logout and filtered server line unchanged as plain text in the
 * server pane.
 */
#include "session/line_seams.h"

#include "base/terminal_sink.h"

void TerminalPlayerList::addPlayer(const WhoRecord& who)
{
    terminal_.showTerminal(who.line);
}

void TerminalPlayerList::removePlayer(const Logout& logout)
{
    terminal_.showTerminal(logout.line);
}

void TerminalFilter::processOutput(const ServerLine& line)
{
    terminal_.showTerminal(line.text());
}
