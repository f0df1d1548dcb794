#include "records/top_table.h"
#include "support/byte_files.h"
#include "support/game_fixture.h"
#include "support/unprivileged.h"

#include "platform/files/documents_folder.h"
#include "platform/files/file_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace padanka::test {
namespace {

namespace fs = std::filesystem;

// A game whose program folder the player cannot write, as when it is
// installed: the player's own files go to the per-user data folder.
class InstalledGameTest : public GameFixture {
protected:
    void TearDown() override {
        // Lets the temporary folder go with the test.
        fs::permissions(folder->Path(), fs::perms::owner_all);
    }
    void MakeProgramFolderReadOnly() {
        fs::permissions(folder->Path(), fs::perms::owner_read | fs::perms::owner_exec);
    }
    // A game that ends with points + 5 and enters name at the place it earns.
    void EarnPlaceAs(std::int32_t points, const QString& name) {
        NewGame({SquareDraw, 0, SquareDraw, 0});
        State().Scores.AddPoints(points);
        EndGameAtTheNextTick();
        TForm6& entry = program->Form6();
        ASSERT_TRUE(entry.isVisible()) << dialogs.errors.join('\n').toStdString();
        entry.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(name);
        entry.findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        EXPECT_FALSE(entry.isVisible()) << dialogs.errors.join('\n').toStdString();
    }
    QString TopTableDialogName(int place) {
        Choose(QStringLiteral("Top10"));
        return program->Form5()
            .findChild<QLabel*>(QStringLiteral("Label%1").arg(TopPlaces + place))
            ->text();
    }
    QStringList SkinEntries() {
        Choose(QStringLiteral("Vybrat skin"));
        QStringList entries;
        for (int row = 0; row < program->Form3().DirList().count(); ++row) {
            entries.push_back(program->Form3().DirList().item(row)->text());
        }
        return entries;
    }
    // Where the save and the open dialog start, in that order.
    std::vector<fs::path> FileDialogFolders() {
        NewGame({SquareDraw, 0, SquareDraw, 0});
        Choose(QStringLiteral("Uložit hru"));
        dialogs.warningAnswers = {true};
        Choose(QStringLiteral("Otevřít hru"));
        std::vector<fs::path> folders;
        for (const FileDialogOptions& options : dialogs.fileDialogs) {
            folders.emplace_back(options.Folder.toStdString());
        }
        return folders;
    }
    fs::path ShippedTable() const { return folder->Path() / "Top10.sco"; }
    fs::path PlayersTable() const { return folder->UserDataPath() / "Top10.sco"; }
};

TEST_F(InstalledGameTest, AHighScoreIsKeptInThePlayersOwnTableAsUnprivilegedUser) {
    PADANKA_SKIP_WHEN_ROOT();
    const Bytes shipped = ReadBytes(ShippedTable());
    MakeProgramFolderReadOnly();
    StartProgram();
    EXPECT_FALSE(fs::exists(PlayersTable())) << "copied only when first needed";

    EarnPlaceAs(395, QStringLiteral("Věra"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(ReadBytes(ShippedTable()), shipped) << "the shipped table stays as shipped";
    const TopTable own = ReadTopTable(PlayersTable());
    EXPECT_EQ(TopEntryName(own[3]), "Věra");
    EXPECT_EQ(own[3].Score, 400);
    EXPECT_EQ(own[4].Score, 300);

    // A later run of the game goes on with the player's table, not a fresh copy.
    program.reset();
    random = ScriptedRandom();
    StartProgram();
    EarnPlaceAs(445, QStringLiteral("Ota"));
    const TopTable again = ReadTopTable(PlayersTable());
    EXPECT_EQ(TopEntryName(again[1]), "Ota");
    EXPECT_EQ(TopEntryName(again[4]), "Věra");
    EXPECT_EQ(TopTableDialogName(2), "Ota") << "the Top10 dialog shows the player's table";
}

TEST_F(InstalledGameTest, FileDialogsStartInThePlayersDocumentsAsUnprivilegedUser) {
    PADANKA_SKIP_WHEN_ROOT();
    MakeProgramFolderReadOnly();
    StartProgram();
    const fs::path documents = AsFolder(PlayersDocumentsFolder());
    EXPECT_EQ(FileDialogFolders(), (std::vector<fs::path>{documents, documents}));
}

TEST_F(InstalledGameTest, ThePlayersSkinsAreListedAndWinOverTheShippedOnesAsUnprivilegedUser) {
    PADANKA_SKIP_WHEN_ROOT();
    WriteTestSkin(folder->Path() / "skins" / "Shared", 10);
    WriteTestSkin(folder->UserDataPath() / "skins" / "Shared", 90);
    WriteTestSkin(folder->UserDataPath() / "skins" / "Mine", 60);
    MakeProgramFolderReadOnly();
    StartProgram();
    EXPECT_EQ(SkinEntries(), (QStringList{"[Mine]", "[Shared]", "[SpacePadanka 2001]"}));
    program->Form3().DirList().setCurrentRow(1);
    program->Form3().OK().click();
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(Form().CurrentSkin().Folder(), AsFolder(folder->UserDataPath() / "skins" / "Shared"));
    EXPECT_EQ(QColor(View().BoardCell(0).Picture().pixel(0, 0)).red(), 90);
}

// Installed, the game never writes its program folder, even where the player
// could (root): the high score goes into the player's table and the file
// dialogs start in the player's documents. Run as root and as an ordinary account.
TEST_F(InstalledGameTest, AnInstalledGameKeepsThePlayersFilesWhoeverPlays) {
    const Bytes shipped = ReadBytes(ShippedTable());
    installed = true;
    StartProgram();
    EarnPlaceAs(395, QStringLiteral("Věra"));
    EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
    EXPECT_EQ(ReadBytes(ShippedTable()), shipped);
    EXPECT_EQ(TopEntryName(ReadTopTable(PlayersTable())[3]), "Věra");
    const fs::path documents = AsFolder(PlayersDocumentsFolder());
    EXPECT_EQ(FileDialogFolders(), (std::vector<fs::path>{documents, documents}));
}

// Nothing of the player's folder is used while the program folder is writable.
TEST_F(InstalledGameTest, AWritableProgramFolderKeepsEverythingInIt) {
    WriteTestSkin(folder->UserDataPath() / "skins" / "Mine", 60);
    StartProgram();
    EarnPlaceAs(395, QStringLiteral("Věra"));
    EXPECT_EQ(TopEntryName(ReadTopTable(ShippedTable())[3]), "Věra");
    EXPECT_FALSE(fs::exists(PlayersTable()));
    EXPECT_EQ(SkinEntries(), (QStringList{"[SpacePadanka 2001]"}));
    const fs::path program = AsFolder(folder->Path());
    EXPECT_EQ(FileDialogFolders(), (std::vector<fs::path>{program, program}));
}

} // namespace
} // namespace padanka::test
