// A stand-in for a session bus that has hung: it accepts every connection on
// the socket named on its command line and never reads or answers, until it
// is ended.
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

int main(int argc, char** argv) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (argc != 2 || std::strlen(argv[1]) >= sizeof(address.sun_path)) {
        std::fprintf(stderr, "usage: silent_bus SOCKET_PATH\n");
        return 2;
    }
    std::strcpy(address.sun_path, argv[1]);
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    if (listening < 0 ||
        bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 16) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    std::vector<int> held;
    for (;;) {
        const int connection = accept(listening, nullptr, nullptr);
        if (connection >= 0) {
            held.push_back(connection);
        }
    }
}
