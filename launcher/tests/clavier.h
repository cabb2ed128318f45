#pragma once
// Typing into a text box as a pupil does, accented letters included: each
// character is a key press and release carrying its text, through the
// platform's key handling (KeyPress filters, then the box).
#include "platform/controls.h"

#include <QString>
#include <QTest>

namespace vantelo::test {

inline void tape(platform::TextBox& boîte, const QString& texte) {
  for (const QChar c : texte) {
    const QChar capitale = c.toUpper();
    const Qt::Key touche = capitale.unicode() < 128 ? Qt::Key(capitale.unicode()) : Qt::Key_unknown;
    QTest::sendKeyEvent(QTest::Press, boîte.widget(), touche, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, boîte.widget(), touche, QString(c), Qt::NoModifier);
  }
}

inline void entrée(platform::TextBox& boîte) { QTest::keyClick(boîte.widget(), Qt::Key_Return); }

} // namespace vantelo::test
