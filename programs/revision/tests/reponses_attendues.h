#pragma once
// The expected answers of an exercise given to its player, item after item,
// as a pupil who makes no mistake gives them.
#include "associer.h"
#include "groupmot.h"
#include "lignes.h"
#include "naturmot.h"
#include "ordralph.h"
#include "orthusag.h"
#include "qtexte.h"
#include "remplacer.h"
#include "repqcm.h"
#include "selectionner.h"
#include "termine.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace revision::test {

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

} // namespace revision::test
