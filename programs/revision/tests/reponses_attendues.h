#pragma once
// The expected answers of an exercise given to its player, item after item,
// as a pupil who makes no mistake gives them.
#include "associer.h"
#include "calcment.h"
#include "clavier.h"
#include "encadre.h"
#include "etat.h"
#include "groupmot.h"
#include "lignes.h"
#include "naturmot.h"
#include "ordralph.h"
#include "orthusag.h"
#include "pecheauxmots.h"
#include "qplusrep.h"
#include "qtexte.h"
#include "remplacer.h"
#include "repqcm.h"
#include "routines.h"
#include "selectionner.h"
#include "tableau.h"
#include "termine.h"
#include "tri.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace revision::test {

// The player of an exercise line, loaded as the sequencer loads it; null
// for a kind that has none.
inline std::unique_ptr<Joueur> ouvreJoueur(const QString& ligne) {
  const int type = TypeDeLigne(ligne);
  Etat& e = état();
  e.LigneExercice = ligne;
  e.TypeEnCours = int16_t(type - 1);
  std::unique_ptr<Joueur> j;
  switch (type) {
  case 1: j = std::make_unique<OrdrAlph>(); break;
  case 2: j = std::make_unique<GroupMot>(); break;
  case 3: j = std::make_unique<NaturMot>(); break;
  case 4: j = std::make_unique<Termine>(); break;
  case 5: j = std::make_unique<CalcMent>(); break;
  case 6: j = std::make_unique<RépQCM>(); break;
  case 7: j = std::make_unique<OrthUsag>(); break;
  case 8: j = std::make_unique<Encadre>(); break;
  case 9: j = std::make_unique<QPlusRép>(); break;
  case 10: j = std::make_unique<PêcheAuxMots>(); break;
  case 11: j = std::make_unique<Tri>(); break;
  case 12: j = std::make_unique<Clavier>(); break;
  case 13: j = std::make_unique<Remplacer>(); break;
  case 14: j = std::make_unique<Associer>(); break;
  case 15: j = std::make_unique<Sélectionner>(); break;
  case 16: j = std::make_unique<Tableau>(); break;
  case 17: j = std::make_unique<QTexte>(); break;
  default: return nullptr;
  }
  j->Load();
  return j;
}

// Types `texte` into the box and presses Enter through its key handler.
template <class KeyPress>
void tapeEtValide(platform::TextBox& boîte, const QString& texte, KeyPress keyPress) {
  boîte.setText(texte);
  int entrée = 13;
  keyPress(entrée);
}

// A number as the pupil types it: with a decimal comma.
inline QString avecVirgule(QString n) { return n.replace(u'.', u','); }

// The value of a drawn operation as the calculation player shows it:
// "13,5 + 2", "7 x 8", "120 : 6", worked from left to right.
inline double valeurAffichée(QString opération) {
  const QStringList t = opération.replace(u',', u'.').split(u' ', Qt::SkipEmptyParts);
  double v = nombre(t.value(0));
  for (qsizetype i = 1; i + 1 < t.size(); i += 2) {
    const double n = nombre(t[i + 1]);
    if (t[i] == QStringLiteral("+"))
      v += n;
    else if (t[i] == QStringLiteral("-"))
      v -= n;
    else if (t[i] == QStringLiteral("x"))
      v *= n;
    else
      v /= n;
  }
  return v;
}

// Picks the first row of the list that shows `texte`, as a click does.
inline bool choisitLigne(platform::ListBox& liste, const QString& texte) {
  for (int i = 0; i < liste.ListCount(); ++i)
    if (liste.List(i).trimmed() == texte) {
      liste.setListIndex(i);
      return true;
    }
  ADD_FAILURE() << "no row " << texte.toStdString();
  return false;
}

inline void répondCalcul(CalcMent& j, const QString& ligne) {
  const LigneExercice5 l = LigneExercice5::lis(ligne);
  if (l.estModèle()) {
    for (int n = 0; !j.Fini() && n < 200; ++n)
      tapeEtValide(j.txtRépTyp2, avecVirgule(QString::number(valeurAffichée(j.lblOpTyp2.Caption()), 'g', 10)),
                   [&j](int& k) { j.txtRépTyp2_KeyPress(k); });
    return;
  }
  for (int i = 0; i < l.opérations.size(); ++i) {
    if (l.aléatoire == 0) {
      j.choisit(i);
      tapeEtValide(j.txtRép, avecVirgule(l.opérations[i].résultat), [&j](int& k) { j.txtRép_KeyPress(k); });
      continue;
    }
    // One at a time, in the drawn order.
    const QString montrée = j.lblOp.Caption().trimmed();
    for (const LigneExercice5::Opération& o : l.opérations)
      if (CalcMent::texteOpération(o.opération).trimmed() == montrée) {
        tapeEtValide(j.txtRépAléa, avecVirgule(o.résultat), [&j](int& k) { j.txtRépAléa_KeyPress(k); });
        break;
      }
  }
}

inline void répondTri(Tri& j, const QString& ligne) {
  const LigneExercice11 l = LigneExercice11::lis(ligne);
  for (int c = 0; c < l.catégories.size(); ++c)
    for (const QString& élément : l.catégories[c].éléments)
      if (choisitLigne(j.grandeListe(), élément))
        j.lblTri_Click(c);
  j.lblCmdTerminéTri_Click();
}

inline void répondTableau(Tableau& j, const QString& ligne) {
  const LigneExercice16 l = LigneExercice16::lis(ligne);
  const int nc = int(l.colonnes.size()), nr = int(l.rangées.size());
  const auto tape = [&j](const QString& texte) {
    tapeEtValide(j.txtRép, texte, [&j](int& k) { j.txtRép_KeyPress(k); });
  };
  switch (l.typeQuestion) {
  case 0:
    for (const LigneExercice16::Question& q : l.questions)
      j.lblCases_Click(q.cellule);
    return;
  case 1:
    for (int k = 0; k < nc * nr; ++k)
      if (choisitLigne(j.lstChoixRép, l.cellules[k]))
        j.lblCases_Click(k);
    return;
  case 3:
    for (int c = 0; c < nc; ++c) {
      j.lblColonnes_Click(c);
      tape(l.colonnes[c]);
    }
    for (int r = 0; r < nr; ++r) {
      j.lblLignes_Click(r);
      tape(l.rangées[r]);
    }
    return;
  default:
    // The asked cells, or those the pupil picks while some are empty.
    for (int n = 0; !j.Fini() && n <= nc * nr; ++n) {
      if (j.courante() < 0)
        for (int k = 0; k < nc * nr; ++k)
          if (!j.montrée(k)) {
            j.lblCases_Click(k);
            break;
          }
      if (j.courante() >= 0)
        tape(l.cellules[j.courante()]);
    }
  }
}

// Answers every item of the exercise with its expected answer.
inline void répondJuste(Joueur& joueur, const QString& ligne) {
  switch (TypeDeLigne(ligne)) {
  case 1: {
    auto& j = static_cast<OrdrAlph&>(joueur);
    for (const QString& attendu : LigneExercice1::lis(ligne).attendus)
      for (int i = 0; i < j.lstMots.ListCount(); ++i)
        if (j.lstMots.List(i).trimmed() == attendu) {
          j.choisit(i);
          break;
        }
    break;
  }
  case 2:
    for (const LigneExercice2::Groupe& g : LigneExercice2::lis(ligne).groupes)
      static_cast<GroupMot&>(joueur).juge(g.position, g.mots);
    break;
  case 3:
    for (const int16_t r : LigneExercice3::lis(ligne).rangs)
      static_cast<NaturMot&>(joueur).lblMot_Click(r);
    break;
  case 4:
    for (const LigneExercice4::Trou& t : LigneExercice4::lis(ligne).trous)
      static_cast<Termine&>(joueur).répond(t.terminaison == QStringLiteral("RIEN") ? QString() : t.terminaison);
    break;
  case 5: répondCalcul(static_cast<CalcMent&>(joueur), ligne); break;
  case 6: {
    auto& j = static_cast<RépQCM&>(joueur);
    for (const QString& r : LigneExercice6::lis(ligne).réponses)
      for (int i = 0; i < j.lstQCM.ListCount(); ++i)
        if (j.lstQCM.List(i) == r) {
          j.choisit(i);
          break;
        }
    break;
  }
  case 7: {
    auto& j = static_cast<OrthUsag&>(joueur);
    QList<LigneExercice7::Mot> mots = LigneExercice7::lis(ligne).mots;
    std::sort(mots.begin(), mots.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    j.txtPh_Click();
    for (const LigneExercice7::Mot& m : mots)
      j.répond(m.mot);
    break;
  }
  case 8: {
    auto& j = static_cast<Encadre&>(joueur);
    for (const LigneExercice8::Encadrement& s : LigneExercice8::lis(ligne).séries)
      tapeEtValide(j.txtRép, s.possible, [&j](int& k) { j.txtRép_KeyPress(k); });
    break;
  }
  case 9: {
    auto& j = static_cast<QPlusRép&>(joueur);
    const LigneExercice9 l = LigneExercice9::lis(ligne);
    for (int i = 0; i < l.données.size(); ++i) {
      j.lstQ.setListIndex(i);
      tapeEtValide(j.txtQ, avecVirgule(l.données[i].réponse), [&j](int& k) { j.txtQ_KeyPress(k); });
    }
    break;
  }
  case 10: {
    auto& j = static_cast<PêcheAuxMots&>(joueur);
    for (const LigneExercice10::Question& q : LigneExercice10::lis(ligne).questions)
      choisitLigne(j.lstPAM, q.réponse);
    break;
  }
  case 11: répondTri(static_cast<Tri&>(joueur), ligne); break;
  case 12: {
    auto& j = static_cast<Clavier&>(joueur);
    for (const LigneExercice12::Question& q : LigneExercice12::lis(ligne).questions)
      tapeEtValide(j.txtRép, q.exactitude >= 2 ? q.réponse.section(u'/', 0, 0) : q.réponse,
                   [&j](int& k) { j.txtRép_KeyPress(k); });
    break;
  }
  case 13:
    for (const QString& r : LigneExercice13::lis(ligne).remplacements)
      static_cast<Remplacer&>(joueur).répond(r);
    break;
  case 14: {
    auto& j = static_cast<Associer&>(joueur);
    const LigneExercice14 l = LigneExercice14::lis(ligne);
    for (const LigneExercice14::Elément& el : l.éléments) {
      const qsizetype label = j.légendes().indexOf(el.texte);
      ASSERT_GE(label, 0) << el.texte.toStdString();
      j.lblMot_Click(int(label));
      j.lblCat_Click(int(l.catégories.indexOf(el.catégorie)));
    }
    break;
  }
  case 15:
    for (const LigneExercice15::Sélection& s : LigneExercice15::lis(ligne).sélections)
      static_cast<Sélectionner&>(joueur).juge(s.position - 1, s.texte);
    break;
  case 16: répondTableau(static_cast<Tableau&>(joueur), ligne); break;
  case 17: {
    auto& j = static_cast<QTexte&>(joueur);
    j.imaPrêt_Click();
    for (const LigneExercice17::Question& q : LigneExercice17::lis(ligne).questions) {
      switch (q.mode) {
      case 1:
        j.jugeSélection(q.index, q.attendu);
        j.sél.imaSuite.Click();
        break;
      case 2: {
        j.txtclavier.setText(q.tolérance == 4 ? q.réponses.first() : q.attendu);
        int entrée = 13;
        j.txtclavier_KeyPress(entrée);
        j.clavier.imaSuite.Click();
        break;
      }
      case 3:
        j.lstQcm.setListIndex(int(q.réponses.indexOf(q.attendu)));
        j.qcm.imaSuite.Click();
        break;
      default:
        for (int i = 0; i < j.lstVrac.ListCount(); ++i)
          if (j.lstVrac.List(i) == q.attendu)
            j.lstVrac.setListIndex(i);
        j.vrac.imaSuite.Click();
      }
    }
    break;
  }
  default: ADD_FAILURE() << ligne.toStdString();
  }
}

// Opens the exercise line, answers every item right and checks that it
// ends without a fault, each answer counted right.
inline void joueSansFaute(const QString& ligne) {
  SCOPED_TRACE(ligne.toStdString());
  const std::unique_ptr<Joueur> joueur = ouvreJoueur(ligne);
  ASSERT_TRUE(joueur);
  ASSERT_TRUE(joueur->isLoaded());
  répondJuste(*joueur, ligne);
  const Etat& e = état();
  EXPECT_TRUE(joueur->Fini());
  EXPECT_EQ(e.FautesExo, 0);
  EXPECT_GT(e.NbRépEx, 0);
  EXPECT_EQ(e.BonnesRépEx, e.NbRépEx);
}

} // namespace revision::test
