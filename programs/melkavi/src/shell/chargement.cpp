/*
 * Fills the shared state for one module. choisitModule comes first, as it sets the file name and
 * section head that Chargement reads; Défin_Ph comes after Chargement, since it looks up the words
 * loaded there.
 */
#include "chargement.h"

#include "common/lexique.h"
#include "common/modulesmlk.h"
#include "platform/files.h"

namespace melkavi {

void choisitModule(Etat& e, int16_t n) {
  e.NoModule = n;
  e.NoFichierModule = common::modules::numéroFichier(n);
  // The name is derived from the file number, which must therefore be set first.
  e.FichierModule = common::modules::nomFichier(e.NoFichierModule);
  e.EnTêteModule = common::modules::enTête(n);
}

bool Chargement(Etat& e) {
  if (e.FichierModule.isEmpty())
    return true;
  // The section is read into a local and copied only after the checks, which is how e stays
  // unchanged on failure.
  std::optional<common::modules::Section> s;
  try {
    s = common::modules::litSection(e.FichierModule, e.EnTêteModule);
  } catch (const platform::FileError&) {
    return false;
  }
  if (!s || s->ListeJeux.size() > 30)
    return false;
  const bool révision = s->TypeModule == 1;
  e.TypeModule = s->TypeModule;
  e.TitreModule = s->TitreModule;
  e.DessinModule = révision ? QStringLiteral("pas de dessin") : s->DessinModule;
  e.XDessin = révision ? 0 : s->XDessin;
  e.YDessin = révision ? 0 : s->YDessin;
  e.TexteModule = révision ? QString() : s->lignesTexte.join(QString());
  e.MotsVerts = révision ? QStringList() : s->MotsVerts;
  e.MotsModule = s->MotsModule;
  e.CodesMots = s->CodesMots;
  e.NbEtapes = int16_t(s->ListeJeux.size());
  // Stages start at entry 1, so 31 entries hold at most 30 games: the games 5, 12, 4 go to entries
  // 1 to 3 and the rest stay 0.
  e.ListeJeux = QVector<int16_t>(31, 0);
  for (int i = 0; i < e.NbEtapes; ++i)
    e.ListeJeux[i + 1] = s->ListeJeux[i];
  return true;
}

bool Défin_Ph(Etat& e) {
  const auto entrées = common::lexique::cherche(e.MotsModule);
  e.DéfinitionsMots.clear();
  e.PhrasesMots.clear();
  bool tous = true;
  // A word without an entry still adds an empty string to both lists, so that one index fits
  // MotsModule, DéfinitionsMots and PhrasesMots alike.
  for (const QString& mot : e.MotsModule) {
    const auto it = entrées.constFind(mot);
    tous = tous && it != entrées.cend();
    e.DéfinitionsMots << (it == entrées.cend() ? QString() : it->définition);
    e.PhrasesMots << (it == entrées.cend() ? QString() : it->exemple);
  }
  return tous;
}

} // namespace melkavi
