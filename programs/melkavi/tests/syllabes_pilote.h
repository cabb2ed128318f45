#pragma once
// A pupil at the syllable games, for the road tests on the real event
// loop: real clicks, each screen through the form audit.
#include "jeux_pilote.h"

#include "exercises/syllamel.h"
#include "games/coupsyll.h"
#include "games/ordralph.h"

namespace melkavi::test {

// The alphabetical order: a word in its place clicked first (an error
// within the allowance), then each word out of place moved to its row.
inline void joueOrdrAlph(testing_support::Pilote& p) {
  p.quandMontrée("OrdrAlph", [](platform::Form& forme) {
    auto& f = dynamic_cast<OrdrAlph&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    int r = 0;
    while (f.lstMoMél.List(r) != f.lstMots.List(r))
      ++r;
    cliqueEntrée(f.lstMoMél, r);
    ferme(f, "Attention");
    for (int coup = 1; coup < f.MotsJeu.size(); ++coup) {
      r = 0;
      while (f.lstMoMél.List(r) == f.lstMots.List(r))
        ++r;
      const QString mot = f.lstMoMél.List(r);
      cliqueEntrée(f.lstMoMél, r);
      auditeJeu(f);
      cliqueEntrée(f.lstMoMél, f.rangDe(mot));
    }
    ferme(f, "Bravo");
  });
}

// The mixed syllables: a wrong word first, cancelled, then each word built
// from its syllables.
inline void joueSyllaMél(testing_support::Pilote& p) {
  p.quandMontrée(QString::fromUtf8("SyllaMél"), [](platform::Form& forme) {
    auto& f = dynamic_cast<SyllaMél&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    const auto syllabe = [&f](const QString& s) {
      for (int i = 0; i < f.ListeSyllabes.size(); ++i)
        if (f.lblSyl(i).Caption() == s) {
          testing_support::clique(f.lblSyl(i));
          return;
        }
      ADD_FAILURE() << "no label " << s.toStdString();
    };
    testing_support::clique(f.lblDéf(0));
    syllabe(f.SyllabesMot.front().back());
    testing_support::clique(f.imaBoutonOK);
    ferme(f, "Attention");
    auditeJeu(f);
    testing_support::clique(f.picAnnuler);
    for (int m = 0; m < f.NbMotsJeu; ++m) {
      testing_support::clique(f.lblDéf(m));
      for (const QString& s : QStringList(f.SyllabesMot[std::size_t(m)]))
        syllabe(s);
      auditeJeu(f);
      testing_support::clique(f.imaBoutonOK);
      ferme(f, "Exact");
    }
    ferme(f, "Bravo");
  });
}

// The syllable cutting: each word cut at its cuts, then OK.
inline void joueCoupSyll(testing_support::Pilote& p) {
  p.quandMontrée("CoupSyll", [](platform::Form& forme) {
    auto& f = dynamic_cast<CoupSyll&>(forme);
    auditeJeu(f);
    testing_support::clique(f.picSuite);
    for (std::size_t m = 0; m < f.MotsJeu.size(); ++m) {
      auditeJeu(f);
      for (int16_t c : QVector<int16_t>(f.MotsJeu[m].coupures))
        testing_support::clique(f.lblLet(c - 1));
      auditeJeu(f);
      testing_support::clique(f.imaOK);
    }
    ferme(f, "Bravo");
  });
}

} // namespace melkavi::test
