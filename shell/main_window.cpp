#include "shell/main_window.h"

#include "platform/centre_on_screen.h"
#include "platform/error.h"
#include "platform/file_names.h"
#include "platform/user_dialogs.h"
#include "shell/fonts.h"
#include "shell/key_codes.h"
#include "shell/skin_setting.h"

#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>

namespace padanka {
namespace {

// Score digits Sc0 (units) to Sc5, then the level digits Sp0 and Sp1.
constexpr std::array<QPoint, 8> DigitPlaces{{{305, 105},
                                             {289, 105},
                                             {273, 105},
                                             {257, 105},
                                             {241, 105},
                                             {225, 105},
                                             {303, 187},
                                             {289, 187}}};
constexpr QSize DigitSize(16, 22);
constexpr int CellSize = 20;

QRect BoardCellRect(int column, int row) {
    return QRect(20 * column - 13, 20 * row + 25, CellSize, CellSize);
}

} // namespace

TForm1::TForm1(const ShellServices& services)
    : Surface(nullptr, Qt::Window | Qt::FramelessWindowHint), services_(services),
      settings_(QStringLiteral("Vorlak"), QStringLiteral("P2000")), casovac_(services.clock) {
    setWindowTitle(QStringLiteral("Padanka"));
    setFixedSize(ClientWidth, ClientHeight);
    setFocusPolicy(Qt::StrongFocus);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);
    setAutoFillBackground(false);

    CreateMenu();
    CreateControls();
    DigitControls digits;
    for (int place = 0; place < 6; ++place) {
        digits.score[place] = digits_[place].get();
    }
    digits.level = {digits_[6].get(), digits_[7].get()};
    state_ = std::make_unique<GameState>(digits, casovac_);
    state_->ProgramDir = AsFolder(services.programDir);

    sounds_ = std::make_unique<SoundStep>(
        services_.player, state_->ProgramDir, *zvuk1_,
        [this](const std::string& message) { Report(QString::fromStdString(message)); });
    sounds_->CheckAtStartup();

    const SkinSettingResult skin = ReadSkinSetting(settings_, state_->ProgramDir);
    state_->SkinDir = skin.skinDir;
    if (!skin.writeFailure.empty()) {
        Report(QString::fromStdString(skin.writeFailure));
    }
    LoadSkinPictures();
    CreateBoardCells();
    state_->Scores.Level = 0;
    state_->Scores.Score = 0;
    state_->Scores.ShowLevel();
    state_->Scores.ShowScore();

    flow_ =
        std::make_unique<GameFlow>(*state_, casovac_, *sounds_, services_.random, services_.dialogs,
                                   FlowControls{*pauza_, *panel1_, *ulozit_}, this);
    flow_->onQuit = [this] { close(); };
    flow_->onGameOver = [this] {
        if (onGameOver) {
            onGameOver();
        }
    };
    casovac_.SetTickHandler([this] { Guarded([this] { flow_->CasovacTimer(); }); });
}

TForm1::~TForm1() {
    casovac_.SetEnabled(false);
    casovac_.SetTickHandler(nullptr);
}

void TForm1::CreateMenu() {
    menu_ = std::make_unique<PopupMenu>(services_.dialogs);
    menu_->Menu().setAccessibleName(QStringLiteral("Volby"));
    auto command = [this](std::function<void()>& handler) {
        return [this, &handler] {
            Guarded([&handler] {
                if (handler) {
                    handler();
                }
            });
        };
    };
    nova_ = &menu_->AddItem(QStringLiteral("Nová hra"),
                            [this] { Guarded([this] { flow_->NovaClick(); }); });
    otevrit_ = &menu_->AddItem(QStringLiteral("Otevřít hru"),
                               [this] { Guarded([this] { OtevritClick(); }); });
    ulozit_ = &menu_->AddItem(QStringLiteral("Uložit hru"),
                              [this] { Guarded([this] { UlozitClick(); }); });
    ulozit_->SetEnabled(false);
    top10_ = &menu_->AddItem(QStringLiteral("Top10"), command(onTop10));
    prew_ = &menu_->AddItem(QStringLiteral("Preview"), command(onPreview));
    prew_->SetChecked(false);
    selSkin_ = &menu_->AddItem(QStringLiteral("Vybrat skin"), command(onSelectSkin));
    zvuk1_ =
        &menu_->AddItem(QStringLiteral("Zvuk"), [this] { zvuk1_->SetChecked(!zvuk1_->Checked()); });
    zvuk1_->SetChecked(true);
    menu_->AddSeparator();
    konec_ = &menu_->AddItem(QStringLiteral("Konec"),
                             [this] { Guarded([this] { flow_->KonecClick(); }); });
}

void TForm1::CreateControls() {
    pauza_ = std::make_unique<TextLabel>(*this, QRect(226, 420, 45, 13));
    pauza_->SetFont(WindowFont());
    // The label sits on black; the light window-text colour keeps the pause state readable.
    pauza_->SetColour(QColor(255, 255, 255));
    pauza_->SetBackground(Qt::black);
    pauza_->SetCaption(PauseCaption);

    pozadi_ = std::make_unique<PictureControl>(*this, QRect(0, 0, ClientWidth, ClientHeight), true);
    pozadi_->onPress = [this](const PointerEvent& event) { PozadiMouseDown(event); };
    pozadi_->onMove = [this](const PointerEvent& event) { PozadiMouseMove(event); };
    pozadi_->onRelease = [this](const PointerEvent& event) { PozadiMouseUp(event); };
    pozadi_->onClick = [this] { PozadiClick(); };

    for (int index = 5; index >= 0; --index) {
        digits_[index] =
            std::make_unique<PictureControl>(*this, QRect(DigitPlaces[index], DigitSize));
    }
    digits_[7] = std::make_unique<PictureControl>(*this, QRect(DigitPlaces[7], DigitSize));
    digits_[6] = std::make_unique<PictureControl>(*this, QRect(DigitPlaces[6], DigitSize));

    volby_ = std::make_unique<PictureButton>(*this, QRect(220, 381, 80, 25),
                                             PictureButton::Frame::OnHover);
    volby_->SetHint(QStringLiteral("Změny nastavení"));
    volby_->onClick = [this] { Guarded([this] { VolbyClick(); }); };
    about_ = std::make_unique<PictureButton>(*this, QRect(280, 5, 16, 16),
                                             PictureButton::Frame::OnHover);
    about_->SetHint(QStringLiteral("Informace o hře Padanka 2000"));
    about_->onClick = [this] {
        if (onAbout) {
            Guarded(onAbout);
        }
    };
    mini_ = std::make_unique<PictureButton>(*this, QRect(296, 5, 16, 16),
                                            PictureButton::Frame::OnHover);
    mini_->SetHint(QStringLiteral("Minimalizuje Padanka 2000"));
    mini_->onClick = [this] { MiniClick(); };
    koncos_ = std::make_unique<PictureButton>(*this, QRect(312, 5, 16, 16),
                                              PictureButton::Frame::OnHover);
    koncos_->SetHint(QStringLiteral("Ukončí Padanka 2000"));
    koncos_->onClick = [this] { Guarded([this] { flow_->KonecClick(); }); };

    panel1_ = std::make_unique<TextLabel>(*this, QRect(32, 201, 149, 70));
    panel1_->SetFont(PixelFont(QStringLiteral("Courier New"), 27, true));
    panel1_->SetColour(QColor(0, 128, 128));
    panel1_->SetAlignment(Qt::AlignCenter);
}

void TForm1::LoadSkinPictures() {
    pozadi_->LoadPicture(FindNoCase(state_->SkinDir, "Form.bmp"));
    volby_->LoadBitmap(FindNoCase(state_->SkinDir, "Options.bmp"));
}

void TForm1::CreateBoardCells() {
    const std::filesystem::path cube = FindNoCase(state_->SkinDir, "Cube.bmp");
    boardCells_.reserve(BoardCells::CellCount);
    for (int column = 1; column <= BoardCells::ColumnCount; ++column) {
        for (int row = 1; row <= BoardCells::RowCount; ++row) {
            auto cell = std::make_unique<PictureControl>(*this, BoardCellRect(column, row));
            cell->LoadPicture(cube);
            cell->Hide();
            state_->Board.Attach(BoardCells::IndexOf(column, row), *cell);
            boardCells_.push_back(std::move(cell));
        }
    }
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
    services_.dialogs.ReportError(this, text);
}

void TForm1::VolbyClick() {
    TimerHold hold(casovac_);
    menu_->Popup(QCursor::pos());
    volby_->SetEnabled(false);
    volby_->SetEnabled(true);
}

void TForm1::MiniClick() {
    setWindowState(windowState() | Qt::WindowMinimized);
}

void TForm1::PozadiClick() {
    activateWindow();
    setFocus(Qt::MouseFocusReason);
}

void TForm1::PozadiMouseDown(const PointerEvent& event) {
    if (event.IsLeftButtonOnly()) {
        state_->DragX = event.position.x();
        state_->DragY = event.position.y();
    }
}

void TForm1::PozadiMouseMove(const PointerEvent& event) {
    if (!event.IsLeftButtonOnly() || state_->DragX == 0) {
        return;
    }
    TimerHold hold(casovac_);
    if (onHidePreview) {
        onHidePreview();
    }
    move(event.globalPosition.x() - state_->DragX, event.globalPosition.y() - state_->DragY);
    if (state_->PreviewOn && onShowPreview) {
        onShowPreview();
    }
}

void TForm1::PozadiMouseUp(const PointerEvent&) {
    state_->DragX = 0;
    state_->DragY = 0;
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    const int key = VirtualKeyOf(event->key());
    if (key != 0) {
        Guarded([&] { flow_->FormKeyDown(key); });
    }
}

// Qt turns a held key into release and press pairs: only a real release counts.
void TForm1::keyReleaseEvent(QKeyEvent* event) {
    const int key = VirtualKeyOf(event->key());
    if (key != 0 && !event->isAutoRepeat()) {
        Guarded([&] { flow_->FormKeyUp(key); });
    }
}

void TForm1::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        CentreOnScreen(*this);
    }
    Surface::showEvent(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    casovac_.SetEnabled(false);
    event->accept();
    if (onClosed) {
        onClosed();
    }
}

} // namespace padanka
