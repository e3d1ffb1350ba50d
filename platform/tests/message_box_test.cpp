/*
 * Checks that makeMessageBox builds a plain-text box with only OK and no icon, and that
 * MessageRecorder scopes nest, each one taking the showMessage calls made while it is the
 * innermost live recorder.
 */
#include "platform/message_box.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <gtest/gtest.h>

TEST(MessageBox, showsTheExactTextWithOkAndNoIcon) {
    const QString text = QString::fromUtf8("pay ve payda arasına  /  işareti kullanın");
    auto box = platform::makeMessageBox(nullptr, text);
    EXPECT_EQ(box->text(), text);
    EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
}

TEST(MessageBox, aRecorderTakesTheMessagesOfItsScope) {
    {
        platform::MessageRecorder outer;
        {
            platform::MessageRecorder inner;
            platform::showMessage(nullptr, "one");
            // The inner recorder takes "one"; the outer one gets only "two", shown after the inner
            // one has left scope.
            EXPECT_EQ(inner.messages, QStringList{"one"});
        }
        platform::showMessage(nullptr, "two");
        EXPECT_EQ(outer.messages, QStringList{"two"});
    }
}
