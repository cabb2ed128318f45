#pragma once
// What the course's road tests share: the two screens they play on, and the
// keys and clicks of a pupil or a teacher on the real event loop.
#include "melkavi_fixture.h"

#include "formaudit.h"
#include "platform/controls.h"
#include "platform/screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QTest>

#include <ostream>

namespace melkavi::test {

struct Écran {
  const char* nom;
  double largeur, hauteur;
};
inline void PrintTo(const Écran& e, std::ostream* os) { *os << e.nom; }

// Each character as the keyboard gives it, accented letters included.
inline void tapeTouches(platform::Control& c, const QString& texte) {
  for (QChar ch : texte) {
    const int touche = ch.isLetter() && ch.unicode() < 128 ? Qt::Key_A + (ch.toUpper().unicode() - 'A') : 0;
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, QString(ch));
    QKeyEvent relâche(QEvent::KeyRelease, touche, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(c.widget(), &appui);
    QApplication::sendEvent(c.widget(), &relâche);
  }
}
inline void entrée(platform::Control& c) { QTest::keyClick(c.widget(), Qt::Key_Return); }

inline void auditeJeu(platform::Form& f) {
  EXPECT_EQ(testing_support::auditForm(f), testing_support::AuditFindings{}) << f.Name().toStdString();
}

// A real click on an entry of a list box, scrolled into view first.
inline void cliqueEntrée(const platform::ListBox& liste, int index) {
  auto* vue = qobject_cast<QListWidget*>(liste.widget());
  if (!vue)
    vue = liste.widget()->findChild<QListWidget*>();
  ASSERT_NE(vue, nullptr);
  ASSERT_GE(index, 0);
  ASSERT_LT(index, vue->count());
  vue->scrollToItem(vue->item(index));
  QTest::mouseClick(vue->viewport(), Qt::LeftButton, {}, vue->visualItemRect(vue->item(index)).center());
}

// A road on one of the two screens, with the shipped files it reads.
class RouteTest : public MelkaviTest, public testing::WithParamInterface<Écran> {
protected:
  void SetUp() override {
    MelkaviTest::SetUp();
    platform::Screen::set(GetParam().largeur * 15, GetParam().hauteur * 15, 15);
    for (const char* nom : {"systeme.mlk", "titres.mlk", "data01.mlk", "lexique1.mlk", "lexique2.mlk", "lexique3.mlk",
                            "lexique4.mlk", "image01.mlk", "image02.mlk", "enseignant.mlk", "iconesfl.bmp"})
      copieLivré(QString::fromLatin1(nom));
  }
  void TearDown() override {
    platform::Screen::reset();
    MelkaviTest::TearDown();
  }
  static void audit(platform::Form& f) { auditeJeu(f); }
};

} // namespace melkavi::test
