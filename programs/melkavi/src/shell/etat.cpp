/*
 * Keeps the course's single state object and its error lists, and passes the pupil's two result
 * items to and from the results file. The save functions write the strings held in the state, so
 * these must be up to date before the call.
 */
#include "etat.h"

#include "common/resultsfile.h"
#include "items/melkavi.h"

namespace melkavi {

void Etat::noteFaute(const QString& mot) {
  // Each word is closed by a slash: "chat" then "loup" gives "chat/loup/".
  FautesElève += mot + u'/';
  ++NbFautesElève;
  FautesClasse += mot + u'/';
}

void Etat::oublieFautes() {
  FautesElève.clear();
  NbFautesElève = 0;
  FautesClasse.clear();
}

Etat& état() {
  static Etat e;
  return e;
}

// Assigns into the same object, so references already obtained from état() stay valid and see the
// default values.
void réinitialiseÉtat() { état() = Etat{}; }

} // namespace melkavi

namespace melkavi {

void SauveRésult(Etat& e) {
  common::ResultsFile(e.départ.resultsPath, QString::fromUtf8(items::melkavi::kClé), items::melkavi::parDéfaut())
      .SauveRésult(e.ChaîneMelkavi());
}

void SauveRésultIsolé(Etat& e) {
  common::ResultsFile(e.départ.resultsPath, QString::fromUtf8(items::melkavi::kCléIsolé),
                      items::melkavi::isoléParDéfaut())
      .SauveRésult(e.ChaîneIsolé);
}

void trouveSectionIsolé(Etat& e) {
  e.ChaîneIsolé = common::ResultsFile(e.départ.resultsPath, QString::fromUtf8(items::melkavi::kCléIsolé),
                                      items::melkavi::isoléParDéfaut())
                      .findOrAppend();
}

} // namespace melkavi
