#pragma once
// A pupil at the games, for the road tests on the real event loop: real
// clicks and real keys, each screen through the form audit.
#include "games/cascade.h"
#include "games/chenille.h"
#include "games/cherchmo.h"
#include "games/correcto.h"
#include "games/dephenph.h"
#include "games/ecrirmot.h"
#include "games/genparti.h"
#include "games/mocommun.h"
#include "games/quelleph.h"
#include "games/trimots.h"
#include "games/ziriditt.h"

#include "roadpilot.h"
#include "route.h"
#include "validateur.h"

namespace melkavi::test {

// The box's first button, once the box is up.
inline void ferme(CadreExercice& f, const QString& titre) {
  ASSERT_TRUE(f.fraBox.Visible());
  EXPECT_EQ(f.fraBox.Caption(), titre);
  auditeJeu(f);
  testing_support::clique(f.lblCmdBoxOui);
}

// The missing word: typed (with `faute`, a wrong letter first in the first
// word, which is then recorded) or picked in the list, and the end box; in
// the revision the form ends on the results by itself.
inline void joueEcrirMot(testing_support::Pilote& p, bool faute = false) {
  p.quandMontrée("EcrirMot", [faute](platform::Form& forme) {
    auto& f = dynamic_cast<EcrirMot&>(forme);
    const bool révision = état().ModeRévision == 1;
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (const QString& mot : QStringList(f.MotsAEcrire)) {
      auditeJeu(f);
      if (état().JeuEcrire == 3) {
        cliqueEntrée(f.lstMots, int(état().MotsModule.indexOf(mot)));
      } else {
        if (faute && mot == f.MotsAEcrire.first()) {
          tapeTouches(f.txtRép, mot.left(1) == "w" ? "k" : "w");
          ferme(f, "Erreur");
        }
        tapeTouches(f.txtRép, mot);
        entrée(f.txtRép);
      }
      ferme(f, "Exact");
    }
    if (!révision)
      ferme(f, QString::fromUtf8("Terminé"));
  });
}

// The cascade, row after row from the top.
inline void joueCascade(testing_support::Pilote& p) {
  p.quandMontrée("Cascade", [](platform::Form& forme) {
    auto& f = dynamic_cast<Cascade&>(forme);
    for (const QString& mot : QStringList(f.MotsCascade)) {
      auditeJeu(f);
      cliqueEntrée(f.lstMots, int(état().MotsModule.indexOf(mot)));
    }
    ferme(f, "Bravo");
  });
}

// The common word: the word clicked in each sentence, then typed.
inline void joueMoCommun(testing_support::Pilote& p) {
  p.quandMontrée("MoCommun", [](platform::Form& forme) {
    auto& f = dynamic_cast<MoCommun&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (std::size_t k = 0; k < f.Items.size(); ++k) {
      const QString mot = f.Items[k].mot;
      auditeJeu(f);
      for (int i = 0; i < f.MotsPh.size() && !f.txtRép.Visible(); ++i)
        if (f.lblMot(i).Caption().toLower().startsWith(mot))
          testing_support::clique(f.lblMot(i));
      ASSERT_TRUE(f.txtRép.Visible()) << mot.toStdString();
      auditeJeu(f);
      tapeTouches(f.txtRép, mot);
      entrée(f.txtRép);
    }
    ferme(f, "Bravo");
  });
}

// The riddles: a wrong word and the help for the first, then each answer
// clicked once its riddle is shown, and "Suite" to the end box.
inline void joueZiriditt(testing_support::Pilote& p) {
  p.quandMontrée("Ziriditt", [](platform::Form& forme) {
    auto& f = dynamic_cast<Ziriditt&>(forme);
    const QStringList& mots = état().MotsModule;
    for (int i = 0; i < f.NbZiridittes(); ++i) {
      auditeJeu(f);
      testing_support::clique(f.picSuite);
      EXPECT_FALSE(f.picSuite.Visible());   // until the riddle is answered
      const QString réponse = f.RéponsesZiridittes[i];
      if (i == 0) {
        cliqueEntrée(f.lstMots, int(mots.indexOf(réponse)) == 0 ? 1 : 0);
        testing_support::clique(f.picAide);
      }
      auditeJeu(f);
      cliqueEntrée(f.lstMots, int(mots.indexOf(réponse)));
      ASSERT_TRUE(f.lblCom.Caption().startsWith("\nEn effet, ")) << réponse.toStdString();
      EXPECT_EQ(f.lblScore.Caption(), QStringLiteral(" %1 /  %2").arg(i + 1).arg(f.NbZiridittes()));
    }
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    ferme(f, "Bravo");
  });
}

// From general to particular: a wrong word and the help for the first clue,
// then each answer once its clue is shown.
inline void joueGénParti(testing_support::Pilote& p) {
  p.quandMontrée(QString::fromUtf8("GénParti"), [](platform::Form& forme) {
    auto& f = dynamic_cast<GénParti&>(forme);
    const QStringList& mots = état().MotsModule;
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (int i = 0; i < f.NbIndices(); ++i) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return f.lblIndice.Caption() == "Indice : " + f.Indices[i]; }));
      const int juste = int(mots.indexOf(f.Réponses[i]));
      if (i == 0) {
        cliqueEntrée(f.lstMots, juste == 0 ? 1 : 0);
        ferme(f, "Attention");
        testing_support::clique(f.picAide);
        EXPECT_EQ(f.lblAide.Caption(), f.Aides[0]);
      }
      auditeJeu(f);
      cliqueEntrée(f.lstMots, juste);
    }
    ferme(f, "Bravo");
  });
}

// The caterpillar: a wrong box and the help, then each shared letter.
inline void joueChenille(testing_support::Pilote& p) {
  p.quandMontrée("Chenille", [](platform::Form& forme) {
    auto& f = dynamic_cast<Chenille&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    testing_support::clique(f.lblLet(f.LettreCommune + 1));
    testing_support::clique(f.picAide);
    while (f.NbTrouvés < f.MotsJeu.size() && !f.fraBox.Visible()) {
      auditeJeu(f);
      testing_support::clique(f.lblLet(f.LettreCommune));
    }
    ferme(f, "Bravo");
  });
}

// The word search: the help, then each word's first and last letters,
// the next once the flash of the last is over.
inline void joueCherchMo(testing_support::Pilote& p) {
  p.quandMontrée("CherchMo", [](platform::Form& forme) {
    auto& f = dynamic_cast<CherchMo&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    testing_support::clique(f.picAide);
    for (int i = 0; i < f.Mots.size(); ++i) {
      const QVector<int> cases = validateur::casesDuMot(f.Mots[i], f.NbColonnes, f.NbLignes);
      auditeJeu(f);
      testing_support::clique(f.lblLet(cases.front()));
      testing_support::clique(f.lblLet(cases.back()));
      ASSERT_TRUE(QTest::qWaitFor([&] { return f.lstMots.ListCount() == i + 1; })) << f.Mots[i].mot.toStdString();
    }
    ferme(f, "Bravo");
  });
}

// The changed word: each sentence read, then the look-alike clicked among
// the word labels.
inline void joueCorrecto(testing_support::Pilote& p) {
  p.quandMontrée("Correcto", [](platform::Form& forme) {
    auto& f = dynamic_cast<Correcto&>(forme);
    for (int paire = 0; paire < f.NbPaires(); ++paire) {
      auditeJeu(f);
      testing_support::clique(f.picSuite);   // the sentence
      auditeJeu(f);
      testing_support::clique(f.picSuite);   // its words, one changed
      auditeJeu(f);
      int changé = -1;
      for (int i = 0; i < f.MotsPh.size() && changé < 0; ++i)
        if (validateur::motDuJeton(f.lblMot(i).Caption()) == f.MotsChangés[paire])
          changé = i;
      ASSERT_GE(changé, 0) << f.MotsChangés[paire].toStdString();
      testing_support::clique(f.lblMot(changé));
      EXPECT_EQ(f.NoPaire, paire + 1);
    }
    ferme(f, "Bravo");
  });
}

// From sentence to sentence: in each sentence the word it shares with the
// next clicked, and OK between two.
inline void joueDePhEnPh(testing_support::Pilote& p) {
  p.quandMontrée("DePhEnPh", [](platform::Form& forme) {
    auto& f = dynamic_cast<DePhEnPh&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    while (f.NbTrouvés < f.NbPhrases - 1) {
      auditeJeu(f);
      const QString mot = f.Phrases[std::size_t(f.NbTrouvés)].mot;
      int label = -1;
      for (int i = f.PremierLabel; i < f.PremierLabel + f.MotsPh.size() && label < 0; ++i)
        if (validateur::motDuJeton(f.lblPrés(i).Caption()) == mot)
          label = i;
      ASSERT_GE(label, 0) << mot.toStdString();
      const int trouvés = f.NbTrouvés;
      testing_support::clique(f.lblPrés(label));
      ASSERT_EQ(f.NbTrouvés, trouvés + 1) << mot.toStdString();
      if (f.fraSuite.Visible()) {
        auditeJeu(f);
        testing_support::clique(f.imaOK);
      }
    }
    ferme(f, "Bravo");
  });
}

// Which sentence: the sentence that answers clicked at once, then the
// question's word typed.
inline void joueQuellePh(testing_support::Pilote& p) {
  p.quandMontrée("QuellePh", [](platform::Form& forme) {
    auto& f = dynamic_cast<QuellePh&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (std::size_t q = 0; q < f.Questions.size(); ++q) {
      auditeJeu(f);
      testing_support::clique(f.lblPh(f.Questions[q].juste));
      ASSERT_TRUE(f.txtRép.Visible()) << f.Questions[q].mot.toStdString();
      tapeTouches(f.txtRép, f.Questions[q].mot);
      entrée(f.txtRép);
      ferme(f, "Exact");
    }
    ferme(f, QString::fromUtf8("Terminé "));
  });
}

// The sorting game: each word sent down the arrow of its class.
inline void joueTriMots(testing_support::Pilote& p) {
  p.quandMontrée("TriMots", [](platform::Form& forme) {
    auto& f = dynamic_cast<TriMots&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    while (f.NoMot < f.MotsATrier.size()) {
      auditeJeu(f);
      testing_support::clique(f.picFlèches(f.ClasseMot[f.NoMot]));
    }
    EXPECT_EQ(f.lblBox.Caption(), "\n\nTu as trié les mots.");
    auditeJeu(f);
    testing_support::clique(f.lblCmdBoxOui);
  });
}

} // namespace melkavi::test
