// A stand-in for gnubg's "external" mode, for the tests of the engine's child process:
// a small compiled program, so that it starts at once even on a loaded machine. It is
// started as gnubg is (the command file after "-c" names the socket on its "external"
// line) behind a /bin/sh wrapper that puts its way of answering first:
//   silent            reads every request and never answers
//   spin              reads a request, then works the processor without ever answering
//   stream            reads a request, then sends bytes without a line end, endlessly
//   late MS           answers every request with one evaluation after MS milliseconds;
//                     with STAND_IN_STOPS_ONCE naming a file that does not exist yet, it
//                     makes that file and stops itself at its first request
//   answers FILE      answers the requests with the lines of FILE in turn, then ends
// Before any of them, "--starts FILE" appends a line to FILE at each start.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

std::string socketPath(const char* commandFile)
{
    std::ifstream in(commandFile);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("external ", 0) == 0)
            return line.substr(9);
    return {};
}

int serve(const std::string& path)
{
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (s < 0 || path.size() >= sizeof(address.sun_path))
        std::exit(2);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    if (::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(s, 1) != 0)
        std::exit(2);
    const int c = ::accept(s, nullptr, nullptr);
    if (c < 0)
        std::exit(2);
    return c;
}

// One request line; false once the client has gone.
bool readLine(int c)
{
    char ch = 0;
    while (true) {
        const ssize_t n = ::read(c, &ch, 1);
        if (n <= 0)
            return false;
        if (ch == '\n')
            return true;
    }
}

bool send(int c, const std::string& text)
{
    return ::write(c, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::size_t at = 0;
    if (args.size() > 1 && args[0] == "--starts") {
        std::ofstream(args[1], std::ios::app) << "start\n";
        at = 2;
    }
    if (at >= args.size())
        return 2;
    const std::string mode = args[at];
    const std::string argument = at + 1 < args.size() ? args[at + 1] : std::string();
    std::string commands;
    for (std::size_t i = at; i + 1 < args.size(); ++i)
        if (args[i] == "-c")
            commands = args[i + 1];
    const int c = serve(socketPath(commands.c_str()));

    if (mode == "silent") {
        while (readLine(c)) {
        }
        ::pause();
    } else if (mode == "spin") {
        readLine(c);
        volatile unsigned long work = 0;
        while (true)
            work = work + 1;
    } else if (mode == "stream") {
        readLine(c);
        const std::string chunk(65536, 'x');
        while (send(c, chunk)) {
        }
    } else if (mode == "late") {
        const int ms = std::atoi(argument.c_str());
        const char* marker = std::getenv("STAND_IN_STOPS_ONCE");
        while (readLine(c)) {
            struct stat seen;
            if (marker && *marker && ::stat(marker, &seen) != 0) {
                std::ofstream{marker};
                ::raise(SIGSTOP);
            }
            ::usleep(static_cast<useconds_t>(ms) * 1000);
            if (!send(c, "0.5 0.1 0.01 0.1 0.01 0.0\n"))
                break;
        }
    } else if (mode == "answers") {
        std::ifstream in(argument);
        for (std::string line; std::getline(in, line) && readLine(c);)
            if (!send(c, line + "\n"))
                break;
    } else {
        return 2;
    }
    return 0;
}
