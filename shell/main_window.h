#pragma once

#include "flow/game_flow.h"
#include "flow/game_state.h"
#include "flow/game_view.h"
#include "flow/sound_step.h"
#include "platform/files/player_folders.h"
#include "platform/files/settings_store.h"
#include "platform/timer/fall_timer.h"
#include "platform/widgets/picture_button.h"
#include "platform/widgets/picture_control.h"
#include "platform/widgets/popup_menu.h"
#include "platform/widgets/surface.h"
#include "platform/widgets/text_label.h"
#include "shell/digit_display.h"
#include "shell/services.h"
#include "shell/skin.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace padanka {

// What the main window asks of the program's other windows. Until they exist
// (while the main window is made) a command goes nowhere: this class itself
// does nothing.
class MainWindowCompanions {
public:
    virtual ~MainWindowCompanions() = default;
    virtual void ShowAboutBox() {}
    virtual void ShowTopTable() {}
    virtual void SwitchPreview() {}
    virtual void ChooseSkin() {}
    // The last step of a game over: a place in the high-score table, if earned.
    virtual void FindEarnedRank() {}
    // A drag step takes the preview off the screen and brings it back beside
    // the moved window, if it is on.
    virtual void HidePreview() {}
    virtual void ShowPreview() {}
    virtual void ReloadPreviewPictures() {}
};

// The main window: the whole game in a borderless window whose look comes from
// the current skin. It owns the game state, the fall timer and the board
// cells, hands the player's commands to the game flow and shows what the game
// tells it.
class TForm1 final : public Surface, private GameView {
public:
    // Sets the program up as the start of a run does; throws PlatformError
    // naming the file when neither the stored nor the default skin is complete.
    explicit TForm1(const ShellServices& services);
    ~TForm1() override;

    // The other windows exist only after this one; until then no command
    // reaches them.
    void SetCompanions(MainWindowCompanions& companions) { companions_ = &companions; }

    GameState& State() { return *state_; }
    FallTimer& Casovac() { return casovac_; }
    UserDialogs& Dialogs() { return services_.Dialogs; }
    // The game's folders as decided at start-up, kept for the whole run.
    const PlayerFolders& Folders() const { return folders_; }

    const Skin& CurrentSkin() const { return *skin_; }
    enum class Remember { No, Yes };
    // Shows the skin: the background, the options button, the preview's
    // pictures, the digits and every cell, each keeping its shown state, so a
    // game goes on as it was. With Remember::Yes its folder becomes the stored
    // setting; a setting that cannot be written is reported and the skin is
    // applied all the same.
    void ApplySkin(const Skin& skin, Remember remember);

    // A key of the game goes down (also each repeat of a held key) or up,
    // from the keyboard or a gamepad.
    void GameKeyDown(int key);
    void GameKeyUp(int key);

    // A saved game given to the program opens as soon as the event loop runs,
    // as "Otevřít hru" opens it; a refusal is reported over the shown window
    // and the program waits as after a plain start.
    void OpenGivenGame(const std::filesystem::path& file);

    // A click on the background: the keys come back to this window.
    void PozadiClick();
    void SetPreviewChecked(bool checked) { prew_->SetChecked(checked); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class MainWindowView;

    void CreateMenu();
    void CreateControls();
    void CreateBoardCells();
    // Opens the options menu at this place on the screen: the pointer's for a
    // click, the button's own for a key.
    void VolbyClick(const QPoint& screenPosition);
    void UlozitClick();
    void OtevritClick();
    void OpenGameFile(const std::filesystem::path& file);
    void MiniClick();
    void PozadiMouseDown(const PointerEvent& event);
    void PozadiMouseMove(const PointerEvent& event);
    void PozadiMouseUp(const PointerEvent& event);

    // What the game tells the window (main_window_game_view.cpp).
    void ShowScore(std::int32_t score) override;
    void ShowLevel(std::int32_t level) override;
    void ShowPaused(bool paused) override;
    void ShowGameOver(bool over) override;
    void AllowSaving(bool allowed) override;
    void ShowSound(bool offered, bool on) override;
    bool ConfirmDiscardGame() override;
    void FindEarnedRank() override;
    void Quit() override;

    // Runs a command; a failure is reported in a message box with its text and
    // the program goes on. The fall timer is held off while the box is open.
    void Guarded(const std::function<void()>& command);
    void Report(const QString& text);

    ShellServices services_;
    PlayerFolders folders_;
    SettingsStore settings_;
    FallTimer casovac_;
    MainWindowCompanions noCompanions_;
    MainWindowCompanions* companions_ = &noCompanions_;
    std::optional<Skin> skin_;
    std::unique_ptr<PopupMenu> menu_;
    MenuItem* otevrit_ = nullptr;
    MenuItem* ulozit_ = nullptr;
    MenuItem* prew_ = nullptr;
    MenuItem* zvuk1_ = nullptr;

    std::unique_ptr<TextLabel> pauza_;
    std::unique_ptr<PictureControl> pozadi_;
    std::unique_ptr<DigitDisplay> digitDisplay_; // Sc0..Sc5, Sp0, Sp1
    std::unique_ptr<PictureButton> volby_;
    std::unique_ptr<PictureButton> about_;
    std::unique_ptr<PictureButton> mini_;
    std::unique_ptr<PictureButton> koncos_;
    std::unique_ptr<TextLabel> panel1_;
    std::vector<std::unique_ptr<PictureControl>> boardCells_;

    std::unique_ptr<GameState> state_;
    std::unique_ptr<SoundStep> sounds_;
    std::unique_ptr<GameFlow> flow_;
    bool centred_ = false;
};

} // namespace padanka
