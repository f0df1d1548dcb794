#include "shell/skin_preload.h"

#include <QApplication>
#include <QObject>
#include <QStringList>
#include <QThread>
#include <future>
#include <gtest/gtest.h>

namespace padanka::test {
namespace {

QStringList messages;

void Keep(QtMsgType, const QMessageLogContext&, const QString& message) {
    messages << message;
}

// The skin is opened ahead while the application is made, on a thread that
// may use Qt first and still be running. The thread that makes the application
// must stay Qt's main thread whatever that thread does, or Qt warns and the
// main window's events come late. No application exists in this program until
// the test makes it.
TEST(StartOrder, TheApplicationStaysOnTheMainThreadWhenTheSkinThreadUsesQtFirst) {
    std::promise<void> usedQt;
    std::promise<void> applicationMade;
    SkinPreload preload([&usedQt, made = applicationMade.get_future().share()] {
        const QObject usesQt;
        usedQt.set_value();
        made.wait();
        return std::filesystem::path();
    });
    usedQt.get_future().wait();
    const QtMessageHandler previous = qInstallMessageHandler(Keep);
    int argc = 1;
    char name[] = "start_order_tests";
    char* argv[] = {name, nullptr};
    {
        const QApplication application(argc, argv);
        applicationMade.set_value();
    }
    qInstallMessageHandler(previous);
    EXPECT_TRUE(messages.filter(QStringLiteral("main() thread")).isEmpty())
        << messages.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace padanka::test

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
