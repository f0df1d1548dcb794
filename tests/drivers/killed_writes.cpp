// Saves games and enters high scores in a loop, for a script that kills it at
// random moments (run), and checks what a kill left behind (check).
//
// Version v of the saved game has score 5 * v; version v of the table is the
// shipped table after the names "H1" .. "Hv" with scores 1000 + k each took
// first place. The log holds "b v" before version v is written and "e v" after.
#include "platform/files/record_file.h"
#include "platform/files/save_temporary.h"
#include "records/saved_game.h"
#include "records/top_table.h"
#include "support/plain_game.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace padanka::test {
namespace {

constexpr std::int32_t FirstTableScore = 1000;

TopTable ShippedTable() {
    TopTable table;
    for (int place = 1; place <= TopPlaces; ++place) {
        table[place - 1].Rank = std::uint8_t(place);
        table[place - 1].NameLength = 1;
        table[place - 1].Name[0] = std::uint8_t('A' + place - 1);
        table[place - 1].Score = 110 - 10 * place;
    }
    return table;
}

QString Name(long version) {
    return QStringLiteral("H%1").arg(version);
}

TopTable TableVersion(long version) {
    TopTable table = ShippedTable();
    for (long k = std::max(1L, version - TopPlaces + 1); k <= version; ++k) {
        InsertTopEntry(table, 1, EncodeTopName(Name(k)), FirstTableScore + std::int32_t(k));
    }
    return table;
}

Bytes TableBytes(const TopTable& table, const std::filesystem::path& scratch) {
    WriteTopTable(scratch, table);
    std::ifstream input(scratch, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(input), {});
}

Bytes GameVersion(long version) {
    PlainGame game;
    game.State().Scores.Score = std::int32_t(5 * version);
    game.State().Piece = TPiece{.Row = 1, .Column = 4, .Orientation = 1, .Kind = PieceKind::Line};
    game.State().Piece.Draw(game.State().Board);
    const SavedGameBytes bytes = EncodeSavedGame(CaptureSavedGame(game.State()));
    return Bytes(bytes.begin(), bytes.end());
}

Bytes ReadAll(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(input), {});
}

void Log(int log, char what, long version) {
    const std::string line = std::string(1, what) + " " + std::to_string(version) + "\n";
    if (::write(log, line.data(), line.size()) != ssize_t(line.size())) {
        std::perror("log");
        std::exit(2);
    }
}

// Writes versions until killed, or count of them when count is not 0.
int Run(const std::filesystem::path& folder, const std::filesystem::path& log, long count) {
    const std::filesystem::path table = folder / "Top10.sco";
    if (!std::filesystem::exists(table)) {
        WriteTopTable(table, ShippedTable());
    }
    const int logFile = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::int32_t top = ReadTopTable(table)[0].Score;
    PlainGame game;
    game.State().Piece = TPiece{.Row = 1, .Column = 4, .Orientation = 1, .Kind = PieceKind::Line};
    game.State().Piece.Draw(game.State().Board);
    // The table is written last: the version it holds is complete, whatever
    // the log of a killed run says.
    const long complete = top >= FirstTableScore ? top - FirstTableScore : 0;
    Log(logFile, 'e', complete);
    for (long version = complete + 1; count == 0 || version <= complete + count; ++version) {
        Log(logFile, 'b', version);
        game.State().Scores.Score = std::int32_t(5 * version);
        SaveGameFile(folder / "hra.pds", game.State());
        EnterTopName(folder / "Top10.sco", Name(version), FirstTableScore + std::int32_t(version));
        Log(logFile, 'e', version);
    }
    return 0;
}

// The last version begun and the last one finished, from the log.
std::pair<long, long> Versions(const std::filesystem::path& log) {
    std::ifstream input(log);
    long begun = 0;
    long ended = 0;
    std::string what;
    long version = 0;
    while (input >> what >> version) {
        (what == "b" ? begun : ended) = version;
    }
    return {begun, ended};
}

// Answers what is wrong, or nothing; the temporary files left beside each file
// are counted in leftovers.
std::string Check(const std::filesystem::path& folder, const std::filesystem::path& log,
                  const std::filesystem::path& scratch, std::map<std::string, int>& leftovers) {
    const auto [begun, ended] = Versions(log);
    std::ostringstream fault;
    const struct {
        const char* name;
        std::function<Bytes(long)> version;
    } files[] = {
        {"hra.pds", GameVersion},
        {"Top10.sco", [&](long v) { return TableBytes(TableVersion(v), scratch); }},
    };
    for (const auto& file : files) {
        const std::filesystem::path path = folder / file.name;
        if (!std::filesystem::exists(path)) {
            if (ended > 0 || std::string(file.name) == "Top10.sco") {
                fault << file.name << " is missing; ";
            }
            continue;
        }
        const Bytes bytes = ReadAll(path);
        if (bytes != file.version(ended) && bytes != file.version(begun)) {
            fault << file.name << " is neither version " << ended << " nor " << begun << " ("
                  << bytes.size() << " bytes); ";
        }
    }
    leftovers = {{"hra.pds", 0}, {"Top10.sco", 0}};
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (leftovers.contains(name)) {
            continue;
        }
        const auto owner = std::ranges::find_if(
            leftovers, [&](const auto& file) { return IsSaveTemporaryOf(name, file.first); });
        if (owner == leftovers.end()) {
            fault << "unexpected file " << name << "; ";
            continue;
        }
        ++owner->second;
    }
    for (const auto& [file, count] : leftovers) {
        if (count > 1) {
            fault << count << " temporary files of " << file << " piled up; ";
        }
    }
    return fault.str();
}

} // namespace
} // namespace padanka::test

int main(int argc, char** argv) {
    using namespace padanka::test;
    QCoreApplication application(argc, argv);
    if ((argc == 4 || argc == 5) && std::string(argv[1]) == "run") {
        return Run(argv[2], argv[3], argc == 5 ? std::atol(argv[4]) : 0);
    }
    if (argc == 5 && std::string(argv[1]) == "check") {
        std::map<std::string, int> leftovers;
        const std::string fault = Check(argv[2], argv[3], argv[4], leftovers);
        std::printf("%stemporary hra.pds %d Top10.sco %d\n",
                    fault.empty() ? "whole, " : fault.c_str(), leftovers["hra.pds"],
                    leftovers["Top10.sco"]);
        return fault.empty() ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s run FOLDER LOG [VERSIONS] | check FOLDER LOG SCRATCH_FILE\n",
                 argv[0]);
    return 2;
}
