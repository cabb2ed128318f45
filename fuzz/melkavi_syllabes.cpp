// The blocks of the syllable games on any content: the syllable cutting,
// the alphabetical order and the mixed syllables read the block, refuse it
// or build their screen from it and take the pupil's clicks; the
// validator's rules read it too. None of them fails on a damaged block.
#include "fuzzing.h"

#include "exercises/syllamel.h"
#include "games/coupsyll.h"
#include "games/ordralph.h"
#include "shell/etat.h"
#include "syllabes.h"

#include "platform/clock.h"
#include "platform/messagebox.h"

#include <cstring>

namespace {

const QStringList kMots = {"arbre", "balle", "cahier", QString::fromUtf8("école"), "gomme", "lune"};

template <class F>
F* ouvre(F& f) {
  if (!f.litBloc())
    return nullptr;
  f.Show();
  return &f;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder();
  fuzzing::startQt();
  // The games' pauses end at once.
  platform::Clock::setFake(QDate(2026, 1, 5), 36000, 1);
  // One sound block of each kind first: the fonts Qt loads once stay loaded.
  for (const char* bloc : {"1\r\ngomme,1\r\n2\r\n6,0\r\n0\r\n0\r\n", "2\r\nballe,lune\r\n1\r\n",
                           "1\r\ngom/me/\r\nElle efface.\r\nta/\r\n2\r\n1\r\n"})
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bloc), std::strlen(bloc));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray bloc = fuzzing::bytes(data, size);
  // A seed is a shipped block with its "$jeu" line: the block's body follows.
  if (bloc.startsWith('$'))
    bloc = bloc.mid(bloc.indexOf('\n') + 1);
  fuzzing::write(QStringLiteral("data01.mlk"), "$Modul1\r\n$jeu1\r\n" + bloc + "\r\n$Modul2\r\n");
  platform::BoxScript boîtes;
  melkavi::Etat& e = melkavi::état();
  e.FichierModule = QStringLiteral("data01.mlk");
  e.EnTêteModule = QStringLiteral("$Modul1");
  e.MotsModule = kMots;
  e.NoEtape = 1;

  melkavi::CoupSyll coupe;
  if (auto* f = ouvre(coupe)) {
    f->picSuite.Click();
    for (std::size_t m = 0; m < f->MotsJeu.size() && f->MotCourant == int16_t(m); ++m) {
      for (int i = 0; i < 2 * int(f->MotsJeu[m].texte.size()) - 1; ++i) {
        f->lblLet_Click(i);
        if (f->fraBox.Visible())
          f->lblCmdBoxOui_Click();
      }
      f->imaOK_Click();
      if (f->fraBox.Visible() && f->EtatBox != 4)
        f->lblCmdBoxOui_Click();
    }
  }
  melkavi::OrdrAlph ordre;
  if (auto* f = ouvre(ordre)) {
    f->picSuite.Click();
    for (int r = 0; r < f->lstMoMél.ListCount(); ++r)
      f->lstMoMél.setListIndex(r);
  }
  melkavi::SyllaMél mélange;
  if (auto* f = ouvre(mélange)) {
    fuzzing::check(f->ListeSyllabes.size() <= melkavi::SyllaMél::kSyllabesMax);
    f->picSuite_Click();
    f->lblDéf_Click(0);
    for (int i = 0; i < f->ListeSyllabes.size(); ++i)
      f->lblSyl_Click(i);
    f->lblCmdMotOk_Click();
  }

  for (const auto règle : {melkavi::validateur::défautsCoupures, melkavi::validateur::défautsOrdre,
                           melkavi::validateur::défautsSyllabesMélangées}) {
    platform::TextFile f(QStringLiteral("data01.mlk"), platform::TextFile::Mode::Input);
    f.readLine();
    f.readLine();
    QStringList textes;
    try {
      règle(f, kMots, textes);
    } catch (const platform::FileError&) {
      // a block that ends too soon: the validator reports it
    }
  }
  return 0;
}
