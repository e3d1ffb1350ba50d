/*
 * Checks that an exception thrown by a click handler becomes exactly one message and that the
 * window keeps taking events afterwards. Each case throws a different kind of value on the first
 * click only, so the handler never reaches its setText. The message must be the intro line
 * followed by the error's own text, or "?" when the value is not a std::exception. A second click
 * and some typing must then work normally, with no further messages.
 */
#include "platform/message_box.h"
#include "platform/window_application.h"
#include "runtime/numbers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// An error thrown by a handler ends up in one message, and the next event is
// handled as if nothing had happened.
TEST(WindowApplication, anErrorInAHandlerBecomesAMessageAndTheWindowGoesOn) {
    // The handler errors are caught only by WindowApplication's notify override, so the running
    // application must be one.
    ASSERT_NE(qobject_cast<platform::WindowApplication*>(QCoreApplication::instance()), nullptr);
    struct Case {
        const char* name;
        std::function<void()> fail;
        QString error;
    };
    const Case cases[] = {
        {"runtime error", [] { runtime::toInt16(1e20); },
         QStringLiteral("overflow: 1e+20 outside the 16-bit range")},
        {"standard error", [] { throw std::out_of_range("pitch index outside 1..229"); },
         QStringLiteral("pitch index outside 1..229")},
        {"anything else", [] { throw 42; }, QStringLiteral("?")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* box = new QLineEdit(QStringLiteral("before"), &window);
        auto* button = new QPushButton(QStringLiteral("go"), &window);
        button->move(0, 40);
        int calls = 0;
        QObject::connect(button, &QPushButton::clicked, [&] {
            // Only the first call throws, and it throws before setText, so the box must still read
            // "before" after it.
            if (++calls == 1)
                c.fail();
            box->setText(QStringLiteral("after"));
        });
        window.show();
        platform::MessageRecorder messages;
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_EQ(messages.messages.size(), 1);
        EXPECT_EQ(messages.messages[0].toStdString(),
                  (QString::fromUtf8("Beklenmeyen bir hata oluştu; işlem yapılamadı:\n") + c.error)
                      .toStdString());
        EXPECT_EQ(box->text(), "before");
        // The press and release were both delivered despite the throw, so the button is not left
        // held down.
        EXPECT_FALSE(button->isDown());

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(box->text(), "after");
        QTest::keyClicks(box, "!");
        EXPECT_EQ(box->text(), "after!");
        EXPECT_EQ(messages.messages.size(), 1);
    }
}

} // namespace
