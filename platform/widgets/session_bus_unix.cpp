/*
 * Probes the buses named in the environment and rewrites the environment so that a silent one is
 * not used. An address is reduced to the unix socket of its first entry, which is sent the opening
 * of the D-Bus handshake and must react before one deadline that covers both sending and waiting.
 * An address that yields no such socket is not probed and stays as it was. The environment belongs
 * to the whole process, so changing it while another thread reads it would be a race.
 */
#include "platform/widgets/session_bus_unix.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace padanka {
namespace {

using Clock = std::chrono::steady_clock;

// The socket of a D-Bus address's first unix entry: a path, or a name in the
// abstract namespace (written with a leading NUL). Other transports are left
// to libdbus.
struct UnixSocketName {
    std::string Name;
    bool Abstract = false;
};

// Values in D-Bus addresses escape bytes as %XX.
std::string Unescaped(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Two characters must follow the sign: "%2Ftmp" gives "/tmp", while a '%' with fewer
        // behind it is copied as it stands.
        if (value[i] == '%' && i + 2 < value.size()) {
            text += char(std::strtol(std::string(value.substr(i + 1, 2)).c_str(), nullptr, 16));
            i += 2;
        } else {
            text += value[i];
        }
    }
    return text;
}

std::optional<UnixSocketName> FirstUnixSocket(std::string_view address) {
    const std::string_view entry = address.substr(0, address.find(';'));
    constexpr std::string_view transport = "unix:";
    if (entry.substr(0, transport.size()) != transport) {
        return std::nullopt;
    }
    std::string_view keys = entry.substr(transport.size());
    while (!keys.empty()) {
        const std::string_view pair = keys.substr(0, keys.find(','));
        // The + 1 also removes the comma; the last pair has none, and min keeps the prefix within
        // what is left.
        keys.remove_prefix(std::min(keys.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            continue;
        }
        const std::string_view key = pair.substr(0, equals);
        const std::string value = Unescaped(pair.substr(equals + 1));
        if (key == "path") {
            return UnixSocketName{value, false};
        }
        if (key == "abstract") {
            return UnixSocketName{value, true};
        }
        if (key == "runtime" && value == "yes") {
            const char* runtime = std::getenv("XDG_RUNTIME_DIR");
            if (runtime == nullptr || *runtime == '\0') {
                return std::nullopt;
            }
            return UnixSocketName{std::string(runtime) + "/bus", false};
        }
    }
    return std::nullopt;
}

int MsLeft(Clock::time_point deadline) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // Never negative, since poll takes a negative timeout as waiting without end.
    return left > 0 ? int(left) : 0;
}

bool WaitFor(int socket, short events, Clock::time_point deadline) {
    pollfd watched{socket, events, 0};
    for (;;) {
        // A signal ends poll early with EINTR. The time left is worked out anew each round, so
        // repeated signals cannot stretch the deadline.
        const int ready = ::poll(&watched, 1, MsLeft(deadline));
        // Errors and hang-ups also make poll return a positive count; the caller's send or recv
        // then reports them.
        if (ready > 0) {
            return true;
        }
        if (ready == 0 || errno != EINTR) {
            return false;
        }
    }
}

// Whether a server listens there and does not answer the first line of the
// D-Bus handshake in time. A socket nobody listens on is not that: libdbus
// finds it refused at once.
bool ListensWithoutAnswering(const UnixSocketName& name) {
    sockaddr_un peer{};
    peer.sun_family = AF_UNIX;
    const std::size_t offset = name.Abstract ? 1 : 0;
    if (name.Name.empty() || name.Name.size() + offset >= sizeof(peer.sun_path)) {
        return false;
    }
    std::memcpy(peer.sun_path + offset, name.Name.data(), name.Name.size());
    // In an abstract name each byte counted belongs to the name, so the length must be exact:
    // "bus" counts 1 + 3 bytes after the offset. A path counts its closing NUL instead: "/run/bus"
    // counts 8 + 1.
    const auto length = socklen_t(offsetof(sockaddr_un, sun_path) + offset + name.Name.size() +
                                  (name.Abstract ? 0 : 1));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(BusAnswerWaitMs);
    bool silent = false;
    // EAGAIN means that the listener's queue is full: a server is there but is not accepting, so
    // the probe goes on. A refused connection skips it and leaves silent false.
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&peer), length) == 0 ||
        errno == EINPROGRESS || errno == EAGAIN) {
        // The credentials byte, then the authentication a bus answers at once
        // with OK or REJECTED.
        const std::string uid = std::to_string(::getuid());
        std::string hello(1, '\0');
        hello += "AUTH EXTERNAL ";
        // The identity is sent as the hex codes of the decimal digits: uid 1000 becomes 31303030.
        for (const char digit : uid) {
            constexpr char hex[] = "0123456789abcdef";
            hello += hex[(unsigned char)digit >> 4];
            hello += hex[(unsigned char)digit & 0xf];
        }
        hello += "\r\n";
        if (WaitFor(socket, POLLOUT, deadline) &&
            ::send(socket, hello.data(), hello.size(), MSG_NOSIGNAL) == ssize_t(hello.size())) {
            char answer = 0;
            // Any byte counts as an answer, whatever it says. So does a closed connection, where
            // recv returns 0, because nobody would be left waiting on it.
            silent = !WaitFor(socket, POLLIN, deadline) || ::recv(socket, &answer, 1, 0) < 0;
        } else {
            silent = errno != EPIPE && errno != ECONNRESET && errno != ECONNREFUSED;
        }
    }
    ::close(socket);
    return silent;
}

bool Unanswering(const char* address) {
    const std::optional<UnixSocketName> name = FirstUnixSocket(address);
    return name && ListensWithoutAnswering(*name);
}

} // namespace

void LeaveOutAnUnansweringSessionBus() {
    const char* accessibilityBus = std::getenv("AT_SPI_BUS_ADDRESS");
    if (accessibilityBus != nullptr && *accessibilityBus != '\0' && Unanswering(accessibilityBus)) {
        ::unsetenv("AT_SPI_BUS_ADDRESS");
    }
    const char* sessionBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // An empty value counts as unnamed. libdbus knows no transport called "disabled", so
    // connecting fails at once and no bus is started.
    if (sessionBus == nullptr || *sessionBus == '\0' || Unanswering(sessionBus)) {
        ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    }
}

} // namespace padanka
