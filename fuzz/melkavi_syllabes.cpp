// The blocks of the syllable games on any content: the syllable cutting,
// the alphabetical order and the mixed syllables read the block and refuse
// it or keep only what their screens can hold; the validator's rules read
// it too. None of them fails on a damaged block.
#include "fuzzing.h"

#include "exercises/syllamel.h"
#include "games/coupsyll.h"
#include "games/ordralph.h"
#include "syllabes.h"

#include "platform/files.h"

namespace {

const QStringList kMots = {"arbre", "balle", "cahier", QString::fromUtf8("école"), "gomme", "lune"};

// A reader on the block, just past its "$jeu" line.
template <class Lecture>
void lis(const Lecture& lecture) {
  platform::TextFile f(QStringLiteral("data01.mlk"), platform::TextFile::Mode::Input);
  try {
    f.readLine();
    lecture(f);
  } catch (const platform::FileError&) {
    // a block that ends too soon: the form takes it as missing
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startQt();
  fuzzing::enterFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  QByteArray contenu = fuzzing::bytes(data, size);
  // A seed is a shipped block with its "$jeu" line: the block's body follows.
  if (contenu.startsWith('$'))
    contenu = contenu.mid(contenu.indexOf('\n') + 1);
  fuzzing::write(QStringLiteral("data01.mlk"), "$jeu1\r\n" + contenu + "\r\n$Modul2\r\n");

  lis([](platform::TextFile& f) {
    if (const auto b = melkavi::CoupSyll::LitDonnées(f))
      for (const auto& m : b->mots) {
        fuzzing::check(m.coupures.size() < b->places && m.texte.size() <= 15);
        int16_t avant = 0;
        for (int16_t p : m.coupures) {
          fuzzing::check(p % 2 == 0 && p > avant && p <= 2 * (m.texte.size() - 1));
          avant = p;
        }
        fuzzing::check(m.commentaire >= 0 && m.commentaire < b->commentaires.size());
      }
  });
  lis([](platform::TextFile& f) {
    if (const auto b = melkavi::OrdrAlph::LitDonnées(f, kMots))
      for (const QString& m : b->mots)
        fuzzing::check(kMots.count(m) == 1 && b->mots.count(m) == 1);
  });
  lis([](platform::TextFile& f) {
    if (const auto b = melkavi::SyllaMél::LitBloc(f)) {
      qsizetype total = 0;
      for (const QString& item : b->items) {
        total += melkavi::syllabesDe(item).size();
        fuzzing::check(melkavi::syllabesDe(item).size() <= b->syllabesMax);
      }
      fuzzing::check(total <= melkavi::SyllaMél::kSyllabesMax);
    }
  });
  for (const auto règle : {melkavi::validateur::défautsCoupures, melkavi::validateur::défautsOrdre,
                           melkavi::validateur::défautsSyllabesMélangées})
    lis([règle](platform::TextFile& f) {
      QStringList textes;
      règle(f, kMots, textes);
    });
  return 0;
}
