#include "shell/main_window.h"

#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/files/file_names.h"
#include "platform/system/error.h"
#include "platform/widgets/centre_on_screen.h"
#include "platform/widgets/fonts.h"
#include "platform/widgets/owned_windows.h"
#include "platform/widgets/user_dialogs.h"
#include "platform/widgets/window_system.h"
#include "shell/key_codes.h"
#include "shell/skin_setting.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QTimer>
#include <QWindow>

namespace padanka {

TForm1::TForm1(const ShellServices& services)
    // Borderless, yet with what Windows needs to minimise it from the taskbar
    // and to open its system menu with Alt+Space.
    : Surface(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowSystemMenuHint),
      services_(services),
      folders_(services.ProgramDir, services.UserDataDir, services.InstalledGame),
      settings_(GameSettings()), casovac_(services.Clock) {
    // Window lists and taskbars on Linux show the window title, not an application title.
    setWindowTitle(QStringLiteral("Padanka 2000"));
    setFixedSize(layout::Form);
    setFocusPolicy(Qt::StrongFocus);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(false);

    state_ = std::make_unique<GameState>(static_cast<GameView&>(*this), casovac_);
    state_->ProgramDir = AsFolder(services.ProgramDir);
    // The skin, opened ahead on a thread of its own (main) as the system's
    // font list is, comes first: the pause label's caption is the first text
    // measured, once the font list is there.
    const SkinSettingResult skin =
        ReadSkinSetting(settings_, state_->ProgramDir, services.OpenStartSkin);
    CreateMenu();
    CreateControls();

    sounds_ = std::make_unique<SoundStep>(
        services_.Player, state_->ProgramDir, static_cast<GameView&>(*this),
        [this](const std::string& message) { Report(QString::fromStdString(message)); });
    sounds_->CheckAtStartup();

    for (const std::string& failure : {skin.SkinFailure, skin.WriteFailure}) {
        if (!failure.empty()) {
            Report(QString::fromStdString(failure));
        }
    }
    CreateBoardCells();
    state_->Scores.Level = 0;
    state_->Scores.Score = 0;
    ApplySkin(skin.Chosen, Remember::No);

    flow_ = std::make_unique<GameFlow>(*state_, casovac_, *sounds_, services_.Random,
                                       static_cast<GameView&>(*this));
    casovac_.SetTickHandler([this] { Guarded([this] { flow_->CasovacTimer(); }); });
}

TForm1::~TForm1() {
    casovac_.SetEnabled(false);
    casovac_.SetTickHandler(nullptr);
}

void TForm1::CreateMenu() {
    menu_ = std::make_unique<PopupMenu>(services_.Dialogs);
    menu_->Menu().setAccessibleName(QStringLiteral("Volby"));
    menu_->AddItem(QStringLiteral("Nová hra"), [this] { Guarded([this] { flow_->NovaClick(); }); });
    otevrit_ = &menu_->AddItem(QStringLiteral("Otevřít hru"),
                               [this] { Guarded([this] { OtevritClick(); }); });
    ulozit_ = &menu_->AddItem(QStringLiteral("Uložit hru"),
                              [this] { Guarded([this] { UlozitClick(); }); });
    ulozit_->SetEnabled(false);
    menu_->AddItem(QStringLiteral("Top10"),
                   [this] { Guarded([this] { companions_->ShowTopTable(); }); });
    prew_ = &menu_->AddItem(QStringLiteral("Preview"),
                            [this] { Guarded([this] { companions_->SwitchPreview(); }); });
    prew_->SetChecked(false);
    menu_->AddItem(QStringLiteral("Vybrat skin"),
                   [this] { Guarded([this] { companions_->ChooseSkin(); }); });
    zvuk1_ = &menu_->AddItem(QStringLiteral("Zvuk"), [this] { sounds_->SwitchSound(); });
    menu_->AddSeparator();
    menu_->AddItem(QStringLiteral("Konec"), [this] { Guarded([this] { flow_->KonecClick(); }); });
}

void TForm1::CreateControls() {
    // The pause label lies beneath the background: the skin's see-through
    // pixels decide how much of it shows, so it never covers the artwork.
    pauza_ = std::make_unique<TextLabel>(*this, layout::PauseLabel);
    pauza_->SetFont(WindowFont());
    // The label sits on black; the light window-text colour keeps the pause state readable.
    pauza_->SetColour(QColor(255, 255, 255));
    pauza_->SetBackground(Qt::black);
    ShowPaused(false);
    // As wide as its caption, whatever the font; measured once its font and caption are set.
    pauza_->FitCaption();

    pozadi_ = std::make_unique<PictureControl>(*this, QRect(QPoint(0, 0), layout::Form));
    pozadi_->OnPress = [this](const PointerEvent& event) { PozadiMouseDown(event); };
    pozadi_->OnMove = [this](const PointerEvent& event) { PozadiMouseMove(event); };
    pozadi_->OnRelease = [this](const PointerEvent& event) { PozadiMouseUp(event); };
    pozadi_->OnClick = [this] { PozadiClick(); };

    digitDisplay_ = std::make_unique<DigitDisplay>(*this);

    volby_ = std::make_unique<PictureButton>(*this, layout::OptionsButton,
                                             PictureButton::Frame::OnHover);
    volby_->SetAccessibleName(QStringLiteral("Volby"));
    volby_->SetHint(QStringLiteral("Změny nastavení"));
    volby_->OnClick = [this] { Guarded([this] { VolbyClick(QCursor::pos()); }); };
    about_ =
        std::make_unique<PictureButton>(*this, layout::AboutButton, PictureButton::Frame::OnHover);
    about_->SetAccessibleName(QStringLiteral("Informace"));
    about_->SetHint(QStringLiteral("Informace o hře Padanka 2000"));
    about_->OnClick = [this] { Guarded([this] { companions_->ShowAboutBox(); }); };
    mini_ = std::make_unique<PictureButton>(*this, layout::MinimiseButton,
                                            PictureButton::Frame::OnHover);
    mini_->SetAccessibleName(QStringLiteral("Minimalizovat"));
    mini_->SetHint(QStringLiteral("Minimalizuje Padanka 2000"));
    mini_->OnClick = [this] { MiniClick(); };
    koncos_ =
        std::make_unique<PictureButton>(*this, layout::CloseButton, PictureButton::Frame::OnHover);
    koncos_->SetAccessibleName(QStringLiteral("Konec"));
    koncos_->SetHint(QStringLiteral("Ukončí Padanka 2000"));
    koncos_->OnClick = [this] { Guarded([this] { flow_->KonecClick(); }); };

    panel1_ = std::make_unique<TextLabel>(*this, layout::GameOverLabel);
    panel1_->SetFont(PixelFont(QStringLiteral("Courier New"), 27, true));
    panel1_->SetColour(QColor(0, 128, 128));
    panel1_->SetAlignment(Qt::AlignCenter);
}

// The cells are made after every other control, so they lie on top.
void TForm1::CreateBoardCells() {
    boardCells_.reserve(BoardCells::CellCount);
    for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
        for (int row = 1; row <= BoardCells::RowCount; ++row) {
            auto cell = std::make_unique<PictureControl>(*this, layout::BoardCell(column, row));
            cell->Hide();
            state_->Board.Attach(BoardCells::IndexOf(column, row), *cell);
            boardCells_.push_back(std::move(cell));
        }
    }
}

// Pictures first, then the stored setting, then the cells: each cell keeps its
// shown state, so the board, the piece and the next piece stay as they were.
void TForm1::ApplySkin(const Skin& skin, Remember remember) {
    skin_ = skin;
    digitDisplay_->UseSkin(skin);
    pozadi_->ShowPicture(skin_->Background());
    volby_->SetBitmap(skin_->OptionsButton());
    state_->Scores.ShowScore();
    state_->Scores.ShowLevel();
    if (remember == Remember::Yes) {
        try {
            WriteSkinSetting(settings_, skin_->Folder());
        } catch (const PlatformError& error) {
            Report(QString::fromStdString(error.what()));
        }
    }
    const QImage cube = skin_->Cube();
    for (auto& cell : boardCells_) {
        cell->ShowPicture(cube);
    }
    companions_->ReloadPreviewPictures();
}

void TForm1::Guarded(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        Report(QString::fromStdString(error.what()));
    }
}

void TForm1::Report(const QString& text) {
    TimerHold hold(casovac_);
    services_.Dialogs.ReportError(this, text);
}

void TForm1::VolbyClick(const QPoint& screenPosition) {
    TimerHold hold(casovac_);
    menu_->Popup(screenPosition);
    volby_->SetEnabled(false);
    volby_->SetEnabled(true);
}

void TForm1::MiniClick() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TForm1::PozadiClick() {
    activateWindow();
    setFocus(Qt::MouseFocusReason);
    KeepDialogsAbove(*this);
}

void TForm1::PozadiMouseDown(const PointerEvent& event) {
    // Wayland lets no window move itself: the compositor drags it instead.
    if (event.IsLeftButtonOnly() && OnWayland() && windowHandle() != nullptr) {
        windowHandle()->startSystemMove();
        return;
    }
    if (event.IsLeftButtonOnly()) {
        state_->DragX = event.Position.x();
        state_->DragY = event.Position.y();
    }
}

void TForm1::PozadiMouseMove(const PointerEvent& event) {
    if (!event.IsLeftButtonOnly() || state_->DragX == 0) {
        return;
    }
    TimerHold hold(casovac_);
    companions_->HidePreview();
    move(event.GlobalPosition.x() - state_->DragX, event.GlobalPosition.y() - state_->DragY);
    if (state_->PreviewOn) {
        companions_->ShowPreview();
    }
}

void TForm1::PozadiMouseUp(const PointerEvent&) {
    state_->DragX = 0;
    state_->DragY = 0;
}

void TForm1::GameKeyDown(int key) {
    Guarded([&] { flow_->FormKeyDown(key); });
}

void TForm1::GameKeyUp(int key) {
    Guarded([&] { flow_->FormKeyUp(key); });
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (OpensOptionsMenu(event->key(), event->modifiers())) {
        const QPoint atButton = mapToGlobal(volby_->Geometry().center());
        Guarded([&] { VolbyClick(atButton); });
        return;
    }
    if (const int key = VirtualKeyOf(event->key()); key != 0) {
        GameKeyDown(key);
    }
}

// Qt turns a held key into release and press pairs: only a real release counts.
void TForm1::keyReleaseEvent(QKeyEvent* event) {
    if (const int key = VirtualKeyOf(event->key()); key != 0 && !event->isAutoRepeat()) {
        GameKeyUp(key);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(*this);
    }
    Surface::showEvent(event);
}

// Minimised, from "Mini" or the taskbar, the program leaves the screen as a
// whole, and comes back as a whole: the preview goes and comes with the
// window, which keeps the keys. The skin dialog and the table are not modal:
// the player may click the game, and they stay in sight above it, raised once
// the click that activated the window has been handled, its own activation
// included.
void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        QTimer::singleShot(0, this, [this] { KeepDialogsAbove(*this); });
    }
    Surface::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) {
        return;
    }
    if (isMinimized()) {
        companions_->HidePreview();
    } else if (state_->PreviewOn) {
        companions_->ShowPreview();
        PozadiClick();
    }
}

void TForm1::closeEvent(QCloseEvent* event) {
    casovac_.SetEnabled(false);
    event->accept();
    services_.End.MainWindowClosed();
}

} // namespace padanka
