#include "isole.h"

#include "common/modulesmlk.h"
#include "common/sauvegarde.h"
#include "items/melkavi.h"
#include "platform/files.h"
#include "platform/messagebox.h"

namespace melkavi {
namespace {

using platform::TextFile;

const std::pair<const char*, const char*> kNomsAffichés[] = {
    {"Cascade", "CASCADE"},          {"Cherche mots", "CHERCHE MOTS"}, {"Confetti", "CONFETTI"},
    {"Correcto", "CORRECTO"},        {"De ph. en ph.", "DE PH EN PH"}, {"Mot commun", "MOT COMMUN"},
    {"Phonétique", "PHONETIC"},      {"Chute des mots", "CHUTE MOTS"}, {"Mots explosés", "MOT EXPLOSE"}};

// The module's words of the section that began at `tête`, each with ",".
QString motsDeLaSection(const QString& fichier, const QString& tête) {
  try {
    const auto s = common::modules::litSection(fichier, tête);
    if (s)
      return s->MotsModule.join(u',') + (s->MotsModule.isEmpty() ? QString() : QStringLiteral(","));
  } catch (const platform::FileError&) {
  }
  return {};
}

} // namespace

void ChercheExIsolé(Etat& e, QString& nom) {
  for (const auto& [affiché, code] : kNomsAffichés)
    if (nom == QString::fromUtf8(affiché))
      nom = QString::fromUtf8(code);
  e.ModulesExIsolé.clear();
  e.RésumésExIsolé.clear();
  const bool cascade = nom == QLatin1String("CASCADE");
  for (int16_t n = 1; n <= 4; ++n) {
    const QString fichier = common::modules::nomFichier(n);
    try {
      TextFile f(fichier, TextFile::Mode::Input);
      QString tête;
      while (!f.eof()) {
        const QString ligne = f.readLine();
        if (ligne.startsWith(QLatin1String("$Modul"))) {
          tête = ligne;
        } else if (ligne == nom) {
          e.ModulesExIsolé << tête;
          QString résumé;
          if (cascade) {
            for (int i = 0; i < 3 && !f.eof(); ++i)
              résumé = f.readLine();
          } else {
            résumé = motsDeLaSection(fichier, tête);
          }
          e.RésumésExIsolé << résumé;
        }
      }
    } catch (const platform::FileError&) {
      // A missing module file holds no module of the exercise.
    }
  }
}

void FinExIsolé(Etat& e) {
  if (e.ArrêtElève == 1) {
    platform::MsgBox(QStringLiteral("Tu as arrêté cet exercice. Peut-être le referas-tu une prochaine fois."),
                     platform::vbInformation);
    e.ArrêtElève = 0;
    return;
  }
  const int lettre = items::melkavi::positionIsolé(e.ChaîneIsolé, e.LigneExIsolé);
  const int pos = lettre + e.PlaceExIsolé + 3;
  if (lettre == 0 || e.PlaceExIsolé < 1 || pos > e.ChaîneIsolé.size())
    return;
  e.ChaîneIsolé[pos - 1] = u'1';
  common::enregistreRésultats([&e] { SauveRésultIsolé(e); });
}

} // namespace melkavi
