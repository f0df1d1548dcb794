#pragma once

#include "flow/game_flow.h"
#include "flow/game_state.h"
#include "flow/sound_step.h"
#include "platform/fall_timer.h"
#include "platform/picture_button.h"
#include "platform/picture_control.h"
#include "platform/popup_menu.h"
#include "platform/settings_store.h"
#include "platform/surface.h"
#include "platform/text_label.h"
#include "shell/services.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace padanka {

// The main window: the whole game in a borderless 335 x 473 window whose look
// comes from the current skin. It owns the game state, the fall timer and the
// board cells, and hands the player's commands to the game flow.
class TForm1 final : public Surface {
public:
    static constexpr int ClientWidth = 335;
    static constexpr int ClientHeight = 473;

    // Sets the program up as the start of a run does; throws PlatformError
    // naming the file when the skin cannot be loaded.
    explicit TForm1(const ShellServices& services);
    ~TForm1() override;

    GameState& State() { return *state_; }
    FallTimer& Casovac() { return casovac_; }
    PopupMenu& Menu() { return *menu_; }
    UserDialogs& Dialogs() { return services_.dialogs; }
    SettingsStore& Settings() { return settings_; }

    TextLabel& Pauza() { return *pauza_; }
    TextLabel& Panel1() { return *panel1_; }
    PictureControl& Pozadi() { return *pozadi_; }
    PictureButton& Volby() { return *volby_; }
    PictureButton& About() { return *about_; }
    PictureButton& Mini() { return *mini_; }
    PictureButton& Koncos() { return *koncos_; }
    PictureControl& BoardCell(int index) { return *boardCells_.at(index); }
    PictureControl& Digit(int index) { return *digits_.at(index); } // Sc0..Sc5, Sp0, Sp1

    MenuItem& Nova() { return *nova_; }
    MenuItem& Otevrit() { return *otevrit_; }
    MenuItem& Ulozit() { return *ulozit_; }
    MenuItem& Top10() { return *top10_; }
    MenuItem& Prew() { return *prew_; }
    MenuItem& SelSkin() { return *selSkin_; }
    MenuItem& Zvuk1() { return *zvuk1_; }
    MenuItem& Konec() { return *konec_; }

    // Commands of the windows opened from here; set up by the program once they exist.
    std::function<void()> onAbout;
    std::function<void()> onTop10;
    std::function<void()> onPreview;
    std::function<void()> onSelectSkin;
    std::function<void()> onGameOver;
    // Hides the preview window and shows it again beside this window when it is on.
    std::function<void()> onHidePreview;
    std::function<void()> onShowPreview;
    std::function<void()> onClosed;

    void VolbyClick();
    void UlozitClick();
    void OtevritClick();
    void MiniClick();
    void PozadiClick();

    // Runs a command; a failure is reported in a message box with its text and
    // the program goes on. The fall timer is held off while the box is open.
    void Guarded(const std::function<void()>& command);
    void Report(const QString& text);

    // Holds the fall timer off while the player is away from the board; on for
    // a held timer again afterwards only if it ran before.
    class TimerHold {
    public:
        explicit TimerHold(FallTimer& timer) : timer_(timer), wasRunning_(timer.Enabled()) {
            timer_.SetEnabled(false);
        }
        ~TimerHold() {
            if (wasRunning_) {
                timer_.SetEnabled(true);
            }
        }
        TimerHold(const TimerHold&) = delete;
        TimerHold& operator=(const TimerHold&) = delete;

    private:
        FallTimer& timer_;
        bool wasRunning_;
    };

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenu();
    void CreateControls();
    void CreateBoardCells();
    void LoadSkinPictures();
    void PozadiMouseDown(const PointerEvent& event);
    void PozadiMouseMove(const PointerEvent& event);
    void PozadiMouseUp(const PointerEvent& event);

    ShellServices services_;
    SettingsStore settings_;
    FallTimer casovac_;
    std::unique_ptr<PopupMenu> menu_;
    MenuItem* nova_ = nullptr;
    MenuItem* otevrit_ = nullptr;
    MenuItem* ulozit_ = nullptr;
    MenuItem* top10_ = nullptr;
    MenuItem* prew_ = nullptr;
    MenuItem* selSkin_ = nullptr;
    MenuItem* zvuk1_ = nullptr;
    MenuItem* konec_ = nullptr;

    std::unique_ptr<TextLabel> pauza_;
    std::unique_ptr<PictureControl> pozadi_;
    std::array<std::unique_ptr<PictureControl>, 8> digits_;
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
