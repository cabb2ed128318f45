#pragma once
// The real mouse and keys of Daribolt's road tests: a click on a list's
// entry where the list shows it, and a text typed into a box, then Enter.
#include "platform/controls.h"

#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace daribolt::test {

// A click on an entry of a list, where the list shows it.
inline void cliqueEntrée(const platform::ListBox& l, int index) {
  auto* liste = qobject_cast<QListWidget*>(l.widget());
  if (!liste)
    liste = l.widget()->findChild<QListWidget*>();
  ASSERT_TRUE(liste && index >= 0 && index < liste->count()) << l.Name().toStdString() << " " << index;
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(index)).center());
}

inline void tape(platform::TextBox& boîte, const QString& texte) {
  QWidget* w = boîte.widget();
  for (const QChar c : texte) {
    const Qt::Key touche = Qt::Key(c.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, w, touche, QString(c), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, w, touche, QString(c), Qt::NoModifier);
  }
  QTest::keyClick(w, Qt::Key_Return);
}

} // namespace daribolt::test
