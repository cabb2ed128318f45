// The worksheets' own readers on any content: the improved texts file,
// searched for a shipped title and for a missing one, and the word search
// of the lexicon, for a word, a word with blanks after it and a word the
// file lacks. The readers never fail: a missing or damaged record gives no
// text and no document.
#include "fuzzing.h"

#include "shell/etat.h"
#include "worksheets/ameliores.h"
#include "worksheets/composition.h"

#include "platform/messagebox.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::enterFolder();
  fuzzing::write(QStringLiteral("titres.mlk"), QByteArray("La rentr\xe9" "e des classes\r\n"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray contenu = fuzzing::bytes(data, size);
  fuzzing::write(QString::fromUtf8("txt_améliorés.mlk"), contenu);
  fuzzing::write(QStringLiteral("lexique1.mlk"), contenu);
  platform::BoxScript boîtes;
  for (const char* titre : {"La rentr\xc3\xa9" "e des classes", "Absent"})
    if (const auto texte = melkavi::fiches::TexteAmélioré(QString::fromUtf8(titre)))
      fuzzing::check(texte->isEmpty() || texte->endsWith(QStringLiteral("\r\n\r\n")));
  melkavi::fiches::Choix choix;
  choix.TypeDoc = 1;
  choix.mots = melkavi::fiches::Choix::Mots::Cherche;
  const melkavi::fiches::Mise mise{10, 1000, [](const QString& t) { return 100.0 * t.size(); }};
  for (const char* mot : {"classe", "cartable  ", "crayon"}) {
    choix.txt1Mot = QString::fromUtf8(mot);
    const auto document = melkavi::fiches::compose(melkavi::état(), choix, mise);
    fuzzing::check(document.code == 1004);
    fuzzing::check(document.issue != melkavi::fiches::Issue::Faite ||
                   document.texte.startsWith(QStringLiteral(" MOT RECHERCHE : ")));
  }
  return 0;
}
