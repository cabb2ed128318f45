// The readers of pradune's series data files, on any content: each marker
// line of a series ("$fenêtre12") has its block read by that series'
// reader, and the word list by its own. A block the game cannot use throws
// série::DonnéesInvalides, and nothing else.
#include "fuzzing.h"

#include "pictureseries/bloc.h"
#include "pictureseries/cadre.h"
#include "pictureseries/dedale.h"
#include "pictureseries/fenetres.h"
#include "pictureseries/imagesetmots.h"
#include "pictureseries/rectoverso.h"
#include "wordseries/bloctexte.h"
#include "wordseries/motsentas.h"
#include "wordseries/motsfacetrous.h"

#include "platform/textcodec.h"

#include <functional>

namespace {

using namespace pradune;

struct Lecteur {
  const Série& série;
  std::function<void(const QString&, int)> lis;
};

const Lecteur kLecteurs[] = {
    {séries::kFenêtres, [](const QString& f, int n) { lisBlocFenêtres(f, n); }},
    {séries::kRectoVerso, [](const QString& f, int n) { lisBlocRectoVerso(f, n); }},
    {séries::kImagesEtMots, [](const QString& f, int n) { lisBlocImagesEtMots(f, n); }},
    {séries::kMotsEnTas, [](const QString& f, int n) { lisBlocTas(f, n); }},
    {séries::kMotsFaceTrous, [](const QString& f, int n) { lisBlocTrous(f, n); }},
    {séries::kLabyrinthe, [](const QString& f, int n) { lisBlocLaby(f, n); }},
    {séries::kRizudarodaru, [](const QString& f, int n) { lisBlocTexte(f, n); }},
};

// Marker lines read per input, so that a file of many markers stays quick.
constexpr int kRepèresLus = 6;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray content = fuzzing::bytes(data, size);
  const QString fichier = fuzzing::write(QStringLiteral("donnees.pdn"), content);
  int lus = 0;
  for (const QByteArray& ligne : content.split('\n')) {
    if (!ligne.startsWith('$'))
      continue;
    const QString repère = platform::fromCp1252(ligne).trimmed();
    for (const Lecteur& lecteur : kLecteurs) {
      const QString mot = QString::fromUtf8(lecteur.série.motRepère);
      bool nombre = false;
      const int n = repère.startsWith(mot) ? repère.mid(mot.size()).toInt(&nombre) : 0;
      if (!nombre || lus >= kRepèresLus)
        continue;
      ++lus;
      try {
        lecteur.lis(fichier, n);
      } catch (const série::DonnéesInvalides&) {
      }
    }
  }
  lisLexique(fichier);
  return 0;
}
