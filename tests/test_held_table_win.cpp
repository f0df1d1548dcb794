// A high-score table that another program holds open, as an editor or a backup
// tool does without sharing it for deleting, cannot be replaced.
#include "support/game_fixture.h"
#include "support/held_file_win.h"

#include <gtest/gtest.h>

namespace padanka::test {
namespace {

class HeldTable : public GameFixture {};

TEST_F(HeldTable, IsReportedAtGameOverAndNoNameIsAsked) {
    StartProgram();
    const std::filesystem::path table = folder->Path() / "Top10.sco";
    HeldFile held(table, std::chrono::seconds(30));
    ASSERT_TRUE(held.Held()) << "the table was not held within 10 s";
    dialogs.errors.clear();
    NewGame({SquareDraw, 0, SquareDraw, 0});
    State().Scores.AddPoints(395);
    EndGameAtTheNextTick();
    ASSERT_EQ(dialogs.errors.size(), 1);
    EXPECT_TRUE(dialogs.errors.front().contains("Top10.sco"))
        << dialogs.errors.front().toStdString();
    EXPECT_TRUE(dialogs.errors.front().contains(QStringLiteral("soubor používá jiný program")))
        << dialogs.errors.front().toStdString();
    EXPECT_FALSE(program->Form6().isVisible()) << "no name is asked that could not be kept";
}

} // namespace
} // namespace padanka::test
