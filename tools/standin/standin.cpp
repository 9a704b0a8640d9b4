// Runs the stand-in world and the stand-in web services on free loopback
// ports and prints their addresses:
//   web-service 127.0.0.1:<port>
//   game-server 127.0.0.1:<port>
//   ready
// then what happens in the world, and with --verbose also one line per message and query. Its standard input
// drives the world's time: each line "tick <n>" moves it on by n ticks of 1/60 s and is answered with "ticked
// <total>" once what fell due is sent, so that the launcher's frames and the world's time keep step. It stops
// at the end of its standard input (the launcher that started it keeps the other end open), or on SIGTERM or
// SIGINT.
//
//   standin [--game-server host:port] [--verbose]
// With --game-server the web service lists that server and no world runs.
#include <poll.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "tools/standin/StandInWeb.h"
#include "tools/standin/StandInWorld.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int) {
    g_stop = 1;
}

std::mutex g_out;

void say(const std::string& line) {
    std::lock_guard<std::mutex> lock(g_out);
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    std::string gameServer;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--game-server") == 0 && i + 1 < argc) {
            gameServer = argv[++i];
        } else if (std::strcmp(argv[i], "--verbose") == 0) {
            verbose = true;
        } else {
            std::fprintf(stderr, "usage: standin [--game-server host:port] [--verbose]\n");
            return 2;
        }
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);

    std::unique_ptr<standin::StandInWorld> world;
    if (gameServer.empty()) {
        standin::StandInWorld::Options options;
        options.answersOnTicks = true;
        options.logMessages = verbose;
        world = std::make_unique<standin::StandInWorld>(options, say);
        gameServer = world->address();
    }
    standin::StandInWeb web(gameServer, verbose ? say : standin::StandInWeb::LogSink());
    say("web-service " + web.address());
    say("game-server " + gameServer);
    say("ready");

    std::string pending;
    long ticked = 0;
    char buffer[256];
    while (!g_stop) {
        pollfd entry{STDIN_FILENO, POLLIN, 0};
        const int ready = ::poll(&entry, 1, 200);
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0)
            break;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            int ticks = 0;
            if (line.rfind("tick ", 0) != 0 || (ticks = std::atoi(line.c_str() + 5)) <= 0 || ticks > 3600)
                continue;
            if (world)
                world->advance(ticks);
            ticked += ticks;
            say("ticked " + std::to_string(ticked));
        }
    }
    say("stopped");
    return 0;
}
