#pragma once
// Checks that a window speaks English whole once English is chosen: every
// text it shows in Turkish is a source text of its translation files, each
// translated and finished, and none of the Turkish shows in English.

#include "platform/window_language.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <functional>

namespace platform::testing {

/** A translation file: its source texts with their translations, and those not finished. */
struct Translations {
    QHash<QString, QString> english;
    QStringList unfinished;
};

inline Translations readTranslations(const QString& path) {
    Translations t;
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText();
            if (unfinished || text.isEmpty())
                t.unfinished << source;
            t.english.insert(source, text);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << " at line "
                                 << xml.lineNumber();
    return t;
}

/**
 * Every text a user can see in a window or its menus: captions, labels,
 * buttons, tooltips, placeholder texts, list items, actions and their menus.
 */
inline QStringList visibleTexts(QWidget& window) {
    QStringList texts{window.windowTitle(), window.toolTip()};
    const auto addActions = [&texts](const QList<QAction*>& actions, const auto& self) -> void {
        for (QAction* a : actions) {
            texts << a->text() << a->toolTip();
            if (a->menu())
                self(a->menu()->actions(), self);
        }
    };
    addActions(window.actions(), addActions);
    for (QWidget* w : window.findChildren<QWidget*>()) {
        texts << w->toolTip() << w->windowTitle();
        addActions(w->actions(), addActions);
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->placeholderText();
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        else if (auto* combo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
    }
    QStringList words;
    for (const QString& t : texts)
        if (t.contains(QRegularExpression(QStringLiteral("[A-Za-zÇĞİÖŞÜçğıöşü]"))))
            words << t;
    words.removeDuplicates();
    return words;
}

/**
 * Shows `window` in Turkish and in English and expects: no translation
 * unfinished; every Turkish text with letters either a source text of the
 * files or accepted by `stays` (names, units and data that read the same in
 * both languages); in English no Turkish letter and no source text whose
 * translation differs, but for what `stays` accepts.
 */
inline void expectSpeaksEnglishWhole(QWidget& window, const QStringList& translationFiles,
                                     const std::function<bool(const QString&)>& stays) {
    QHash<QString, QString> english;
    for (const QString& path : translationFiles) {
        const Translations t = readTranslations(path);
        EXPECT_TRUE(t.unfinished.isEmpty())
            << path.toStdString() << ": " << t.unfinished.join(" | ").toStdString();
        english.insert(t.english);
    }
    // Texts a window puts together from translated parts count through their parts.
    const auto fromSources = [&english](const QString& text) {
        if (english.contains(text))
            return true;
        for (auto it = english.cbegin(); it != english.cend(); ++it)
            if (it.key().contains(QLatin1String("%1"))) {
                QString pattern = QRegularExpression::escape(it.key());
                // Escaping has put a backslash before each "%".
                pattern.replace(QRegularExpression(QStringLiteral("\\\\%\\d")),
                                QStringLiteral(".*"));
                if (QRegularExpression(QStringLiteral("^(?:%1)$").arg(pattern),
                                       QRegularExpression::DotMatchesEverythingOption)
                        .match(text)
                        .hasMatch())
                    return true;
            }
        return false;
    };
    setLanguage(Language::Turkish);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    for (const QString& text : visibleTexts(window))
        EXPECT_TRUE(fromSources(text) || stays(text))
            << "not in the translation files: \"" << text.toStdString() << "\"";

    setLanguage(Language::English);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QRegularExpression turkishLetters(QStringLiteral("[ÇĞİÖŞÜçğıöşü]"));
    for (const QString& text : visibleTexts(window)) {
        if (stays(text))
            continue;
        EXPECT_FALSE(text.contains(turkishLetters))
            << "Turkish in English: \"" << text.toStdString() << "\"";
        const auto it = english.constFind(text);
        EXPECT_TRUE(it == english.cend() || it.value() == text)
            << "left in Turkish: \"" << text.toStdString() << "\"";
    }
    setLanguage(Language::Turkish);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

} // namespace platform::testing
