#include "operatio.h"

#include "etat.h"

#include "platform/appearance.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <cmath>

namespace ivrosa {

std::vector<OpérationSurMesure> LitOpérations(const QString& dossierClasse) {
  std::vector<OpérationSurMesure> ops;
  try {
    platform::TextFile f(platform::joinPath(dossierClasse, QString::fromLatin1(kFichierOpérations)),
                         platform::TextFile::Mode::Input);
    while (!f.eof()) {
      OpérationSurMesure op;
      op.nom = f.readItem();
      op.genre = int16_t(std::nearbyint(f.readNumber()));
      op.nbOpérandes = int16_t(std::nearbyint(f.readNumber()));
      op.paramètres = f.readLine();
      ops.push_back(op);
    }
  } catch (const platform::FileError&) {
  }
  return ops;
}

void choisitOpération(const OpérationSurMesure& op) {
  Etat& e = état();
  e.NomOpSM = op.nom;
  e.GenreOpSM = op.genre;
  e.NbOpérandesSM = op.nbOpérandes;
  e.ParamOpSM = op.paramètres;
}

void ouvreOpérationSurMesure() {
  platform::MsgBox(platform::u("Les opérations sur mesure ne sont pas encore disponibles dans cette version "
                               "d'Ivrosa. Choisis une des 104 opérations toutes prêtes."),
                   platform::vbInformation, platform::u("OPÉRATION SUR MESURE"));
}

} // namespace ivrosa
