// The high-score table's check and insertion as the game makes them at game
// over and at the name entry's OK, for scripts that run them as other accounts.
//   top_table_tool check FILE               the check made before a name is asked
//   top_table_tool enter FILE NAME SCORE    the insertion of a name
//   top_table_tool names FILE               prints the ten names, best first
// A failure prints the game's message and exits 1.
#include "file_tool_main.h"
#include "records/top_table.h"

#include <cstdio>

namespace {

int Run(const QStringList& arguments) {
    const QString command = arguments.value(1);
    const std::filesystem::path file = arguments.value(2).toStdString();
    if (command == QLatin1String("check") && arguments.size() == 3) {
        padanka::ReadTopTableForUpdate(file);
        return 0;
    }
    if (command == QLatin1String("enter") && arguments.size() == 5) {
        padanka::EnterTopName(file, arguments[3], arguments[4].toInt());
        return 0;
    }
    if (command == QLatin1String("names") && arguments.size() == 3) {
        for (const padanka::TTopEntry& entry : padanka::ReadTopTable(file)) {
            std::printf("%s\n", qPrintable(padanka::TopEntryName(entry)));
        }
        return 0;
    }
    std::fprintf(stderr, "usage: top_table_tool check|enter|names FILE [NAME SCORE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    return padanka::test::RunFileTool(argc, argv, Run);
}
