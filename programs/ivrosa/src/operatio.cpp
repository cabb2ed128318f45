#include "operatio.h"

#include "choixprof.h"

#include "platform/files.h"
#include "platform/path.h"


namespace ivrosa {

std::vector<OpérationSurMesure> LitOpérations(const QString& dossierClasse) {
  std::vector<OpérationSurMesure> ops;
  try {
    platform::TextFile f(platform::joinPath(dossierClasse, QString::fromLatin1(kFichierOpérations)),
                         platform::TextFile::Mode::Input);
    while (!f.eof()) {
      OpérationSurMesure op;
      op.nom = f.readItem();
      op.genre = Entier16(f.readNumber());
      op.nbOpérandes = Entier16(f.readNumber());
      op.paramètres = f.readLine();
      ops.push_back(op);
    }
  } catch (const platform::FileError&) {
  }
  return ops;
}

} // namespace ivrosa
