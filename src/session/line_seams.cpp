#include "session/line_seams.h"

#include "base/terminal_sink.h"

void TerminalPlayerList::processPlayerLine(const QString& line, const QStringList&, Action)
{
    terminal_.showTerminal(line);
}

void TerminalTalk::showKibitz(const QString& text)
{
    terminal_.showTerminal(text);
}

void TerminalTalk::showShout(const QString& text)
{
    terminal_.showTerminal(text);
}

void TerminalTalk::openChat(const QString&, const QString& text)
{
    terminal_.showTerminal(text);
}

void TerminalBoardLines::processBoardOutput(const QString& text)
{
    terminal_.showTerminal(text);
}

void TerminalFilter::processOutput(const QString& line)
{
    terminal_.showTerminal(line);
}
