// Windows finds a folder whatever the case of its name, and older
// installations stored the skin folder as "skins\" or "Skins\".
#include "platform/files/file_names.h"
#include "support/game_fixture.h"

#include <QListWidget>
#include <QPushButton>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

// Stores the skin folder in three spellings, restarts the program after each, and checks that the
// skin dialog selects [Other] and that OK closes it without an error. Marked returns the current
// row's text only if that row is also selected, otherwise an empty string, so a row that is merely
// current does not pass.
class SkinFolderCase : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        WriteTestSkin(folder->Path() / "skins" / "Other", 77, 40);
    }
    TForm3& Dialog() { return program->Form3(); }
    QString Marked() {
        const QListWidgetItem* item = Dialog().DirList().currentItem();
        return item != nullptr && item->isSelected() ? item->text() : QString();
    }
};

TEST_F(SkinFolderCase, AStoredFolderSpelledInAnotherCaseMarksItsEntry) {
    for (const char* spelled : {"SKINS/other", "Skins/OTHER", "skins/Other"}) {
        SCOPED_TRACE(spelled);
        ProgramFolder::StoreSkin(SkinSetting(folder->Path() / spelled));
        // The running program is destroyed first, so the next one has to load the spelling just
        // stored.
        program.reset();
        StartProgram();
        ASSERT_TRUE(SameFolder(Form().CurrentSkin().Folder(), folder->Path() / "skins" / "Other"))
            << "the stored skin was not loaded";
        Choose(QStringLiteral("Vybrat skin"));
        EXPECT_EQ(Marked().toStdString(), "[Other]");
        Dialog().OK().click();
        EXPECT_TRUE(dialogs.errors.isEmpty()) << dialogs.errors.join('\n').toStdString();
        EXPECT_FALSE(Dialog().isVisible());
    }
}

} // namespace
} // namespace padanka::test
