#pragma once

#include <QObject>
#include <functional>
#include <memory>

namespace padanka {

// When the system asks the program to end other than through its windows
// (kill, logout, Ctrl+C), end is called on the event loop, where the program
// can end as it does when its window closes. Watched while the returned
// object lives; where every such request comes through the windows, nothing
// needs watching and none is returned.
std::unique_ptr<QObject> WatchEndRequests(std::function<void()> end);

} // namespace padanka
