#include <QApplication>

#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Starts a private X server of one 1600 x 1000 screen; it picks a free display itself and
// writes its number to the pipe. Returns the server's process id (0: none started).
pid_t StartServer(std::string& display) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return 0;
    const pid_t server = fork();
    if (server == 0) {
        close(pipeFds[0]);
        // The server goes with the tests, however they end.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const std::string fd = std::to_string(pipeFds[1]);
        // Its notices about the displays it found taken are of no use here.
        freopen("/dev/null", "w", stderr);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(pipeFds[1]);
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') display += c;
    close(pipeFds[0]);
    return server;
}

}  // namespace

// The tests of this program run on a real X server through Qt's xcb platform, where the window
// system decides about focus and activation as it does on a desktop.
int main(int argc, char** argv) {
    std::string display;
    const pid_t server = StartServer(display);
    if (server <= 0 || display.empty()) {
        std::fprintf(stderr, "Xvfb could not be started\n");
        return 1;
    }
    setenv("DISPLAY", (":" + display).c_str(), 1);
    qputenv("QT_QPA_PLATFORM", "xcb");
    int result = 1;
    {
        QApplication application(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Kairova"));
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    kill(server, SIGTERM);
    waitpid(server, nullptr, 0);
    return result;
}
