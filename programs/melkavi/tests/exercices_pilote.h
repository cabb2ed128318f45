/*
 * Plays each exercise through to its end box by reading the right answers from the form's own
 * state and sending them as clicks and key presses. A function that takes a Pilote only registers
 * a handler under a form's name; the play happens later, when that form is shown and the handler
 * casts it to its class. Handlers audit the screen between steps and close the answer and end
 * boxes as they come up. The two that take a `faute` pointer write through it during the play, so
 * the string must still exist then. The phonetic exercise is split in two, a loop over the words
 * and a helper that plays one word.
 */
#pragma once
// A pupil at the exercises of letters and words, for the road tests on the
// real event loop: real clicks and real keys, each screen through the form
// audit.
#include "jeux_pilote.h"

#include "exercises/chutemot.h"
#include "exercises/confetti.h"
#include "exercises/kimmots.h"
#include "exercises/moexplos.h"
#include "exercises/phonetiq.h"
#include "exercises/motcroix.h"
#include "exercises/pyramid1.h"
#include "exercises/rayures.h"
#include "exercises/recapitu.h"
#include "letters/chercdif.h"
#include "letters/coullett.h"
#include "letters/difforth.h"
#include "letters/dernlett.h"
#include "letters/letmanqu.h"
#include "letters/lettmuet.h"
#include "letters/quellett.h"

#include <QTimer>

namespace melkavi::test {

// A letter other than the one expected, and not its capital either.
inline QString autreLettre(const QString& attendue) { return attendue == "w" ? "k" : "w"; }

// The box's first button, once an answer or the end has put it up.
inline void suite(CadreExercice& f) {
  // A failure here leaves only this helper: the calling handler goes on with its next step, so one
  // missing box can bring further failures after it.
  ASSERT_TRUE(f.fraBox.Visible());
  auditeJeu(f);
  testing_support::clique(f.lblCmdBoxOui);
}

// Two kinds of box are closed here: one after each answer, then one more that comes up when the
// last answer's box is closed and carries the end message.
inline void joueChercDif(testing_support::Pilote& p) {
  p.quandMontrée("ChercDif", [](platform::Form& forme) {
    auto& f = dynamic_cast<ChercDif&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (const auto& m : f.mots) {
      EXPECT_EQ(f.lblMot.Caption(), m.mot);
      auditeJeu(f);
      // `bonne` counts from 1 and the choice buttons from 0, so a right answer of 2 clicks button
      // 1.
      testing_support::clique(f.lblCmdChoix(m.bonne - 1));
      EXPECT_EQ(f.lblBox.Caption(), "\n\nC'est la bonne réponse.");
      suite(f);
    }
    EXPECT_EQ(f.fraBox.Caption(), "Bravo");
    suite(f);
  });
}
// The whole word is typed, not just the letter that is missing from it, and it is judged on Enter.
// The last call closes the end box.
inline void joueLetManqu(testing_support::Pilote& p) {
  p.quandMontrée("LetManqu", [](platform::Form& forme) {
    auto& f = dynamic_cast<LetManqu&>(forme);
    testing_support::clique(f.picSuite);
    for (const QString& mot : f.mots) {
      auditeJeu(f);
      tapeTouches(f.txtRép, mot);
      entrée(f.txtRép);
      EXPECT_EQ(f.lblBox.Caption(), "\n\nC'est le bon mot.");
      suite(f);
    }
    suite(f);
  });
}
// One letter is the whole answer and the key press itself is judged, so no Enter follows. `places`
// counts from 1: for "chat" and place 3, mid(2, 1) gives "a".
inline void joueQuelLett(testing_support::Pilote& p) {
  p.quandMontrée("QuelLett", [](platform::Form& forme) {
    auto& f = dynamic_cast<QuelLett&>(forme);
    testing_support::clique(f.picSuite);
    for (int i = 0; i < f.mots.size(); ++i) {
      auditeJeu(f);
      EXPECT_EQ(f.lblMot.Caption(), "");   // shown, then erased
      tapeTouches(f.txtRép, f.mots[i].mid(f.places[i] - 1, 1));
      EXPECT_EQ(f.lblBox.Caption(), "\n\nC'est la bonne lettre.");
      suite(f);
    }
    suite(f);
  });
}
// The click on the black button runs the fall, and the steering has to happen meanwhile. A timer
// does it, sending arrow keys from inside the event loop while the click is still being handled.
inline void joueChuteMot(testing_support::Pilote& p) {
  p.quandMontrée("ChuteMot", [](platform::Form& forme) {
    auto& f = dynamic_cast<ChuteMot&>(forme);
    auditeJeu(f);
    testing_support::clique(f.imaBoutInf);
    auditeJeu(f);
    // The pupil steers each falling letter to a free column of its letter.
    QTimer guide;
    // The tests run in this order for a reason: the form must still be loaded before its label is
    // read, and a word must be left to find before MotsJeu is indexed.
    guide.callOnTimeout([&f] {
      if (!f.isLoaded() || !f.lblLet.Visible() || f.NbTrouvés >= f.MotsJeu.size())
        return;
      // Cells are numbered word by word: with five letters, column 2 of the second word is cell 5
      // * 1 + 2 = 7. A visible cell is already filled, so the second l of "belle" skips column 2
      // and goes to column 3.
      const QString mot = f.MotsJeu[f.NbTrouvés];
      for (int c = 0; c < mot.size(); ++c)
        if (mot.mid(c, 1) == f.lblLet.Caption() && !f.lblLetMot(f.NbLettres * f.NbTrouvés + c).Visible()) {
          // At most one column per tick, and the search ends at the first free match. Going on to
          // a second match could send the opposite arrow in the same tick.
          if (c != f.Colonne)
            QTest::keyClick(static_cast<QWidget*>(&f), c < f.Colonne ? Qt::Key_Left : Qt::Key_Right);
          return;
        }
    });
    // An interval of zero fires at each turn of the event loop, so the steering keeps ahead of the
    // fall.
    guide.start(0);
    // One click may not finish the list, so the button is clicked again until all words are found
    // or a box comes up.
    while (f.NbTrouvés < f.MotsJeu.size() && !f.fraBox.Visible())
      testing_support::clique(f.imaBoutonNoir);
    guide.stop();
    EXPECT_EQ(f.fraBox.Caption(), "Bravo");
    suite(f);
  });
}
// Tiles are mixed, so each expected letter is looked up by its caption among the tiles still
// visible. `PosLettre` counts from 1, hence the - 1. No box comes between words; the first one to
// show ends the loop.
inline void joueMoExplos(testing_support::Pilote& p) {
  p.quandMontrée("MoExplos", [](platform::Form& forme) {
    auto& f = dynamic_cast<MoExplos&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    while (!f.fraBox.Visible()) {
      auditeJeu(f);
      const QString mot = f.MotsJeu[f.NoMot];
      const QString lettre = mot.mid(f.PosLettre - 1, 1);
      bool cliqué = false;
      for (int k = 0; k < mot.size() && !cliqué; ++k)
        if (f.lblLetExpl(k).Visible() && f.lblLetExpl(k).Caption() == lettre) {
          testing_support::clique(f.lblLetExpl(k));
          cliqué = true;
        }
      // This leaves the handler. Without it, a letter with no tile would keep the loop running for
      // ever, since no click would change the form.
      ASSERT_TRUE(cliqué) << mot.toStdString();
    }
    suite(f);
  });
}
// The crossing words: the rules read, each word clicked and typed, with one
// wrong letter first in the first word (kept in `faute`).
inline void joueMotCroix(testing_support::Pilote& p, QString* faute) {
  p.quandMontrée("MotCroix", [faute](platform::Form& forme) {
    auto& f = dynamic_cast<MotCroix&>(forme);
    auditeJeu(f);
    testing_support::clique(f.imaRègleJeu);
    auditeJeu(f);
    testing_support::clique(f.picFermer);
    // Each digit in the grid stands for one word to write, and its first cell is enough to choose
    // it. In "0a0001une." digit 0 is found at cell 0 and digit 1 at cell 5; digits that are absent
    // are skipped.
    for (int chiffre = 0; chiffre < 10; ++chiffre) {
      const qsizetype k = f.Grille.indexOf(QChar(u'0' + chiffre));
      if (k < 0)
        continue;
      testing_support::clique(f.lblLet(int(k)));
      auditeJeu(f);
      if (chiffre == 0) {   // one wrong letter, then the word
        *faute = f.MotChoisi;
        tapeTouches(f.txtRép, autreLettre(f.MotChoisi.left(1)));
        EXPECT_EQ(f.lblBox.Caption(), "\n\nCe n'est pas la bonne lettre.");
        auditeJeu(f);
        testing_support::clique(f.lblCmdBoxOui);
      }
      // The refused letter was not kept in the field, so the word is typed whole from its first
      // letter, here as for the other words.
      tapeTouches(f.txtRép, f.MotChoisi);
      entrée(f.txtRép);
    }
    EXPECT_EQ(f.fraBox.Caption(), "Bravo");
    suite(f);
  });
}
// The recapitulation: one wrong letter (its word kept in `faute`), then each
// missing word typed.
inline void joueRécapitu(testing_support::Pilote& p, QString* faute) {
  // The text needs at least one hole. With none, the first click brings the end box at once and
  // the wrong letter has nowhere to go.
  p.quandMontrée(QString::fromUtf8("Récapitu"), [faute](platform::Form& forme) {
    auto& f = dynamic_cast<Récapitu&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    *faute = f.MotAttendu;
    tapeTouches(f.txtMot(f.TrouActuel), autreLettre(f.MotAttendu.left(1)));
    EXPECT_EQ(f.fraBox.Caption(), "Erreur");
    auditeJeu(f);
    testing_support::clique(f.lblCmdBoxOui);
    while (!f.fraBox.Visible()) {
      auditeJeu(f);
      // The hole and its word are read again at each turn, because Enter on a finished word moves
      // the form on to the next hole.
      tapeTouches(f.txtMot(f.TrouActuel), f.MotAttendu);
      entrée(f.txtMot(f.TrouActuel));
    }
    EXPECT_EQ(f.fraBox.Caption(), "Module fini");
    suite(f);
  });
}
// The whole word is typed, with the letters hidden under colours included, and Enter has it
// judged.
inline void joueCoulLett(testing_support::Pilote& p) {
  p.quandMontrée("CoulLett", [](platform::Form& forme) {
    auto& f = dynamic_cast<CoulLett&>(forme);
    testing_support::clique(f.picSuite);
    for (const QString& mot : f.mots) {
      auditeJeu(f);
      tapeTouches(f.txtRép, mot);
      entrée(f.txtRép);
      suite(f);
    }
    suite(f);
  });
}
// Just the last letter is typed. It is judged at the key press, so there is no Enter, unlike the
// exercises that ask for a whole word.
inline void joueDernLett(testing_support::Pilote& p) {
  p.quandMontrée("DernLett", [](platform::Form& forme) {
    auto& f = dynamic_cast<DernLett&>(forme);
    testing_support::clique(f.picSuite);
    for (const QString& mot : f.mots) {
      auditeJeu(f);
      tapeTouches(f.txtRép, mot.right(1));
      suite(f);
    }
    suite(f);
  });
}
// A '1' in the mask marks a silent letter: "table" with 00001 clicks letter 4, counted from 0. The
// answer box is expected once all the marked letters have been clicked.
inline void joueLettMuet(testing_support::Pilote& p) {
  p.quandMontrée("LettMuet", [](platform::Form& forme) {
    auto& f = dynamic_cast<LettMuet&>(forme);
    testing_support::clique(f.picSuite);
    for (int i = 0; i < f.mots.size(); ++i) {
      auditeJeu(f);
      for (int k = 0; k < f.masques[i].size(); ++k)
        if (f.masques[i][k] == u'1')
          testing_support::clique(f.lblLet(k));
      suite(f);
    }
    suite(f);
  });
}

// The letter pyramid: each definition read, the word's letters clicked
// in the pyramid.
inline void jouePyramid1(testing_support::Pilote& p) {
  p.quandMontrée("Pyramid1", [](platform::Form& forme) {
    auto& f = dynamic_cast<Pyramid1&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (const QString& mot : f.MotsJeu) {
      EXPECT_TRUE(f.lblConsigne.Caption().startsWith("\nDéfinition du mot à trouver : "));
      auditeJeu(f);
      testing_support::clique(f.picSuite);
      auditeJeu(f);
      // The search starts again from cell 0 for each letter and takes the first cell with that
      // caption; the break keeps it to one click per letter.
      for (QChar c : mot)
        for (int k = 0; k < f.NbCases; ++k)
          if (f.lblLet(k).Caption() == c) {
            testing_support::clique(f.lblLet(k));
            break;
          }
      EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé le mot.");
      suite(f);
    }
    EXPECT_EQ(f.fraBox.Caption(), "Fin de l'exercice");
    suite(f);
  });
}
// Confetti: each group slid with the arrow keys to its place and dropped.
inline void joueConfetti(testing_support::Pilote& p) {
  // The loops end only if each arrow key moves the group one place nearer and each drop on the
  // right place moves `NoGroupe` on. The keys go to the window itself, not to a field.
  p.quandMontrée("Confetti", [](platform::Form& forme) {
    auto& f = dynamic_cast<Confetti&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    auto* fenêtre = static_cast<QWidget*>(&f);
    while (f.NoGroupe < f.Groupes.size()) {
      auditeJeu(f);
      const int place = f.PlaceGroupe[f.NoGroupe];
      while (f.PosGroupe != place)
        QTest::keyClick(fenêtre, f.PosGroupe < place ? Qt::Key_Right : Qt::Key_Left);
      QTest::keyClick(fenêtre, Qt::Key_Space);
    }
    EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trouvé les mots.");
    suite(f);
  });
}
// The striped words: each word written at once with the pen.
inline void joueRayures(testing_support::Pilote& p) {
  p.quandMontrée("Rayures", [](platform::Form& forme) {
    auto& f = dynamic_cast<Rayures&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    // The loop runs over a copy, so it doesn't depend on MotsJeu staying unchanged while the
    // clicks run the form's own code.
    for (const QString& mot : QStringList(f.MotsJeu)) {
      auditeJeu(f);
      testing_support::clique(f.imaBoutonOeil);
      if (f.fraBox.Visible())   // the end of the free help
        suite(f);
      else
        testing_support::clique(f.imaBoutonStylo);
      tapeTouches(f.txtRép, mot);
      entrée(f.txtRép);
      EXPECT_EQ(f.fraBox.Caption(), "Bravo");
      suite(f);
    }
    EXPECT_EQ(f.fraBox.Caption(), "Fin de jeu");
    suite(f);
  });
}

// The spelling difficulty: in each series the words that hold it clicked
// in the yellow list.
inline void joueDiffOrth(testing_support::Pilote& p) {
  // Only the last series brings up a box; the others lead straight into the next one.
  p.quandMontrée("DiffOrth", [](platform::Form& forme) {
    auto& f = dynamic_cast<DiffOrth&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (const DiffOrth::Série& série : QVector<DiffOrth::Série>(f.séries)) {
      auditeJeu(f);
      // A word's index in the series serves as its row number. That holds as long as a found
      // word's row is emptied and not removed, which would shift the rows after it.
      for (int i = 0; i < série.mots.size(); ++i)
        if (série.drapeaux[i] == 1)
          cliqueEntrée(f.lstMots, i);
    }
    suite(f);
  });
}

// Kim's game of words: each set of words looked at, the missing one typed.
inline void joueKimMots(testing_support::Pilote& p) {
  // There is no opening click before the loop: each question takes two clicks on the same button,
  // one for the words and one for the question. Each answer has its own box, and the end has
  // another.
  p.quandMontrée("KimMots", [](platform::Form& forme) {
    auto& f = dynamic_cast<KimMots&>(forme);
    for (int q = 0; q < f.NbQuestions(); ++q) {
      auditeJeu(f);
      testing_support::clique(f.picSuite);   // the words
      auditeJeu(f);
      testing_support::clique(f.picSuite);   // the question
      tapeTouches(f.txtRép, f.Questions[q].MotCherché);
      entrée(f.txtRép);
      ferme(f, "Exact");
    }
    ferme(f, "Bravo");
  });
}

// Each word found shows whole in the list, on the screen as drawn.
inline void motsEntiers(const platform::ListBox& liste) {
  // The list's widget may be the QListWidget itself or a wrapper around it, so both are tried.
  auto* vue = qobject_cast<QListWidget*>(liste.widget());
  if (!vue)
    vue = liste.widget()->findChild<QListWidget*>();
  ASSERT_NE(vue, nullptr);
  for (int i = 0; i < vue->count(); ++i)
    EXPECT_GE(vue->visualItemRect(vue->item(i)).width(), vue->fontMetrics().horizontalAdvance(vue->item(i)->text()))
        << vue->item(i)->text().toStdString();
}

// The phonetic spelling: each word's signs asked, the word written (with
// `fauteDAbord`, in capitals first, which is refused).
inline void joueMotPhonétique(Phonétiq& f, bool fauteDAbord) {
  // Signs are asked from the first up to the last but one at most, stopping as soon as the help
  // frame opens. With four signs, that is signs 0, 1 and 2. The word is read first, before any
  // click can change `NoMot`.
  const QString mot = f.MotsJeu[f.NoMot];
  int signe = 0;
  while (signe + 1 < f.nombreDeSignes() && !f.fraAidePhon.Visible()) {
    testing_support::clique(f.picPhon(signe++));
  }
  EXPECT_TRUE(f.fraAidePhon.Visible()) << mot.toStdString();
  auditeJeu(f);
  testing_support::clique(f.imaBoutonStylo);
  if (fauteDAbord) {
    tapeTouches(f.txtRép, mot.toUpper());
    entrée(f.txtRép);
    ASSERT_EQ(f.fraBox.Caption(), "Erreur");
    auditeJeu(f);
    testing_support::clique(f.lblCmdBoxOui);
    // The refused capitals are still in the field and would stand in front of the right word.
    f.txtRép.setText(QString());
  }
  tapeTouches(f.txtRép, mot);
  entrée(f.txtRép);
  ASSERT_EQ(f.fraBox.Caption(), "C'est juste") << mot.toStdString();
  motsEntiers(f.lstMots);
  testing_support::clique(f.lblCmdBoxOui);
}

inline void jouePhonétique(testing_support::Pilote& p) {
  p.quandMontrée(QString::fromUtf8("Phonétiq"), [](platform::Form& forme) {
    auto& f = dynamic_cast<Phonétiq&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    bool premier = true;
    while (!f.fraBox.Visible() || f.EtatBox != 2) {
      // std::exchange hands over the old value and leaves false behind, so only the first word
      // goes through the refused attempt.
      joueMotPhonétique(f, std::exchange(premier, false));
      // A fatal failure returns from the helper only. Without this check the loop could turn for
      // ever on a word that is never finished.
      if (testing::Test::HasFatalFailure())
        return;
    }
    EXPECT_EQ(f.lstMots.ListCount(), f.NbMotsJeu());
    EXPECT_EQ(f.fraBox.Caption(), "Bravo");
    auditeJeu(f);
    testing_support::clique(f.lblCmdBoxOui);
  });
}

} // namespace melkavi::test
