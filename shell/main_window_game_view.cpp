// How the main window shows what the game tells it.
#include "platform/widgets/user_dialogs.h"
#include "shell/main_window.h"
#include "shell/pause_slot.h"

namespace padanka {

void TForm1::ShowScore(std::int32_t score) {
    digitDisplay_->ShowScore(score);
}

void TForm1::ShowLevel(std::int32_t level) {
    digitDisplay_->ShowLevel(level);
}

// PauseCaption is also what MeasurePauseSlot measures, so a caption written any other way would no
// longer match the width reported for a skin.
void TForm1::ShowPaused(bool paused) {
    pauza_->SetCaption(PauseCaption(paused));
}

void TForm1::ShowGameOver(bool over) {
    // False writes an empty caption, so the same call takes the notice down again.
    panel1_->SetCaption(over ? QStringLiteral("Konec hry") : QString());
}

void TForm1::AllowSaving(bool allowed) {
    ulozit_->SetEnabled(allowed);
}

void TForm1::ShowSound(bool offered, bool on) {
    zvuk1_->SetEnabled(offered);
    // The mark follows on even when offered is false, so a disabled item can still be checked.
    zvuk1_->SetChecked(on);
}

bool TForm1::ConfirmDiscardGame() {
    return services_.Dialogs.ConfirmWarning(this, QStringLiteral("Varování"),
                                            QStringLiteral("Hra není uložena pokračovat?"));
}

void TForm1::FindEarnedRank() {
    companions_->FindEarnedRank();
}

void TForm1::Quit() {
    close();
}

} // namespace padanka
