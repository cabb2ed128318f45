#pragma once
// What the teacher's road tests share: a click on a list's line, a text
// typed with Enter, and the way into the teacher's area through the start
// form's code box.
#include "revisio1.h"
#include "roadpilot.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

namespace revision::test {

inline QListWidget* vueDe(const platform::ListBox& l) {
  auto* vue = qobject_cast<QListWidget*>(l.widget());
  return vue ? vue : l.widget()->findChild<QListWidget*>();
}

// A real click on the list's first line that reads so.
inline void cliqueLigne(const platform::ListBox& l, const QString& texte) {
  QListWidget* vue = vueDe(l);
  ASSERT_NE(vue, nullptr);
  const auto trouvées = vue->findItems(texte, Qt::MatchExactly);
  ASSERT_FALSE(trouvées.isEmpty()) << texte.toStdString();
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(trouvées.first()).center());
}
inline void cliqueLigne(const platform::ListBox& l, int index) {
  QListWidget* vue = vueDe(l);
  ASSERT_TRUE(vue && index >= 0 && index < vue->count()) << l.Name().toStdString();
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->item(index)).center());
}

// Types the text into the box, then Enter.
inline void saisit(platform::TextBox& boîte, const QString& texte) {
  QTest::keyClicks(boîte.widget(), texte);
  QTest::keyClick(boîte.widget(), Qt::Key_Return);
}

// The text typed key by key, the accented letters too.
inline void tape(platform::TextBox& boîte, const QString& texte) {
  for (const QChar c : texte) {
    QKeyEvent appui(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QKeyEvent relâche(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QCoreApplication::sendEvent(boîte.widget(), &appui);
    QCoreApplication::sendEvent(boîte.widget(), &relâche);
  }
}

// The same, then Enter.
inline void tapeEtEntrée(platform::TextBox& boîte, const QString& texte) {
  tape(boîte, texte);
  QTest::keyClick(boîte.widget(), Qt::Key_Return);
}

// The start form already shown opens the teacher's area once the road runs.
inline void entreParLeCode(testing_support::Pilote& pilote, Revisio1& accueil) {
  pilote.quand([] { return true; }, [&accueil] {
    accueil.mnuEnseignant_Click();
    saisit(accueil.txtEcrisCode, QStringLiteral("PROF"));
  });
}

} // namespace revision::test
