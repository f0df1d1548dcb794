#include "layout/program_folder.h"
#include "layout/window_layout.h"
#include "platform/pictures/bitmap.h"
#include "platform/widgets/fonts.h"
#include "shell/skin.h"
#include "support/game_fixture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <vector>

namespace padanka::test {
namespace {

const std::filesystem::path ShippedSkins = std::filesystem::path(PADANKA_PROGRAM_DIR) / "skins";

QImage Rendered(QWidget& window, int scale) {
    QImage picture(window.size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    window.render(&picture);
    return picture;
}

// The label drawn alone where it lies, on the window's black: what each
// see-through pixel of the background must show.
QImage CaptionAlone(const QString& caption, int scale) {
    const QFont font = WindowFont();
    const QSize size =
        layout::PauseLabel.size().expandedTo(QFontMetrics(font).size(Qt::TextSingleLine, caption));
    QImage picture(layout::Form * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(layout::PauseLabel.topLeft(), size), Qt::AlignLeft | Qt::AlignTop,
                     caption);
    return picture;
}

bool IsInk(QRgb pixel) {
    return QColor(pixel).lightness() > 128;
}

struct Look {
    long artworkChanged = 0; // opaque background pixels that are not the skin's own
    long slotWrong = 0;      // see-through pixels that are not the caption drawn alone
    long inkShown = 0;       // of the caption, inside the see-through pixels
    long inkHidden = 0;      // of the caption, behind the artwork
    int rightmostInkShown = -1;
};

class PauseSlotTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        StartProgram();
    }

    void Use(const std::filesystem::path& skinFolder) {
        Form().ApplySkin(Skin::Open(skinFolder), TForm1::Remember::No);
        background = WithKeyColourRemoved(LoadBitmap(skinFolder / files::Background));
        ASSERT_FALSE(background.isNull());
    }

    void Pause(bool paused) {
        if (State().Paused != paused) {
            PressKey(Qt::Key_F3);
        }
        ASSERT_EQ(State().Paused, paused);
    }

    // The controls that draw over the background by design: the digits, the
    // buttons and the shown cells of the board.
    std::vector<QRect> DrawnOnTop() {
        std::vector<QRect> areas{View().Volby().Geometry(), View().About().Geometry(),
                                 View().Mini().Geometry(), View().Koncos().Geometry()};
        for (int digit = 0; digit < 8; ++digit) {
            areas.push_back(View().Digit(digit).Geometry());
        }
        for (int cell = 0; cell < 200; ++cell) {
            if (View().BoardCell(cell).Visible()) {
                areas.push_back(View().BoardCell(cell).Geometry());
            }
        }
        return areas;
    }

    Look LookAt(int scale) {
        const QImage shot = Rendered(Form(), scale).convertToFormat(QImage::Format_RGB32);
        const QImage alone =
            CaptionAlone(View().Pauza().Caption(), scale).convertToFormat(QImage::Format_RGB32);
        const std::vector<QRect> onTop = DrawnOnTop();
        Look look;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QPoint at(x / scale, y / scale);
                const QRgb skin = background.pixel(at);
                const bool seeThrough = qAlpha(skin) == 0;
                const bool ink = IsInk(alone.pixel(x, y));
                if (seeThrough) {
                    look.slotWrong += shot.pixel(x, y) != alone.pixel(x, y);
                    look.inkShown += ink;
                    if (ink) {
                        look.rightmostInkShown = std::max(look.rightmostInkShown, at.x());
                    }
                    continue;
                }
                look.inkHidden += ink;
                const bool covered = std::ranges::any_of(
                    onTop, [&](const QRect& area) { return area.contains(at); });
                look.artworkChanged += !covered && shot.pixel(x, y) != (skin | 0xff000000u);
            }
        }
        return look;
    }

    QImage background;
};

// Running and paused, at scale 1 and 2, the background is the skin's own
// wherever it is not see-through, and its see-through pixels show the caption
// and nothing else: whole in each shipped skin's slot; cut at the slot's edge
// in a skin made for the old game, whose slot is 45 pixels wide.
TEST_F(PauseSlotTest, TheCaptionShowsOnlyThroughTheSlotWholeInTheShippedSkins) {
    const std::filesystem::path narrow = folder->Path() / "skins" / "Narrow";
    WriteTestSkin(narrow, 90, 30);
    NarrowPauseSlot(narrow, 45);
    const struct {
        std::filesystem::path skin;
        bool whole;
    } cases[] = {
        {ShippedSkins / "Klasik", true},
        {ShippedSkins / "SpacePadanka 2001", true},
        {narrow, false},
    };
    NewGame({SquareDraw, 0, SquareDraw, 0});
    for (const auto& entry : cases) {
        Use(entry.skin);
        for (const bool paused : {false, true}) {
            Pause(paused);
            for (const int scale : {1, 2}) {
                SCOPED_TRACE(entry.skin.filename().string() + (paused ? ", paused" : ", running") +
                             ", scale " + std::to_string(scale));
                const Look look = LookAt(scale);
                EXPECT_EQ(look.artworkChanged, 0);
                EXPECT_EQ(look.slotWrong, 0);
                EXPECT_GT(look.inkShown, 0);
                if (entry.whole) {
                    EXPECT_EQ(look.inkHidden, 0) << "the caption is cut by the slot";
                    EXPECT_GE(look.rightmostInkShown, paused ? 226 + 60 : 226 + 40)
                        << "the caption's ink reaches far";
                } else {
                    EXPECT_GT(look.inkHidden, 0) << "the caption reaches beyond the slot";
                    EXPECT_LE(look.rightmostInkShown, 226 + 44);
                }
            }
        }
    }
}

} // namespace
} // namespace padanka::test
