/*
 * Keeps the class's choices in a ten-line file and converts them to and from the settings that the
 * shared game code uses. Loading starts from the defaults, overwrites them line by line up to the
 * first unreadable number, then brings every number into its range. A file that gave fewer than
 * ten good lines is written back through the same routine that saves the teacher's choices, so
 * both produce one format.
 */
#include "choixprof.h"

#include "trouvetemps/jeu.h"

#include "platform/files.h"
#include "platform/path.h"
#include "platform/textcodec.h"

#include <algorithm>
#include <optional>

namespace ostrevi {
namespace {

constexpr int kNbLignes = 10;

QString chemin(const QString& dossierClasse) { return platform::joinPath(dossierClasse, kFichierChoix); }

QString nombre(int n) { return platform::numberText(n) + u' '; }

// A whole number of 16 bits; none for anything else.
std::optional<int16_t> entier(const QString& ligne) {
  bool ok = false;
  const int n = ligne.trimmed().toInt(&ok);
  if (!ok || n < -32768 || n > 32767)
    return std::nullopt;
  return int16_t(n);
}

// A value read but outside what the program can play takes its default.
int16_t dansBornes(int16_t v, int16_t bas, int16_t haut, int16_t défaut) {
  // An outside value does not go to the nearest bound: 45 sentences become the default 20, not 40.
  return v < bas || v > haut ? défaut : v;
}

} // namespace

trouvetemps::RéglagesOstrevi ChoixOstrevi::réglages() const {
  return {.mode = ModeTravail, .moduleImposé = NiveauImposé, .minPhrases = NbPhrasesMin,
          .pourCent = PourCentRéussite, .interdit = 0};
}

void ChoixOstrevi::prend(const trouvetemps::RéglagesOstrevi& r) {
  ModeTravail = r.mode;
  NiveauImposé = r.moduleImposé;
  NbPhrasesMin = r.minPhrases;
  PourCentRéussite = r.pourCent;
  // The name follows the number only in this mode; otherwise the earlier name stays. The number
  // indexes the table directly, so it must be a valid level.
  if (r.mode == trouvetemps::kModuleImposé)
    NomNiveauImposé = trouvetemps::kNiveaux[std::size_t(r.moduleImposé)];
}

QStringList LignesChoix(const ChoixOstrevi& c) {
  // The name "0" means that there is none and is written like the numbers; any other name is
  // written as it is.
  QStringList lignes{nombre(c.ModeTravail), nombre(c.NiveauImposé),
                     c.NomNiveauImposé.trimmed() == u'0' ? nombre(0) : c.NomNiveauImposé,
                     nombre(c.NbPhrasesMin), nombre(c.PourCentRéussite)};
  while (lignes.size() < kNbLignes)
    lignes << nombre(0);
  return lignes;
}

void ÉcritChoix(const QString& dossierClasse, const ChoixOstrevi& choix) {
  const QString f = chemin(dossierClasse);
  // Held until the function returns, so it covers the replacement of the file.
  platform::FileLock verrou(f, true);
  platform::replaceFile(f, platform::toCp1252(LignesChoix(choix).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
}

ChoixOstrevi ChargeChoixProf(const QString& dossierClasse) {
  ChoixOstrevi c;
  int lues = 0;
  try {
    platform::TextFile f(chemin(dossierClasse), platform::TextFile::Mode::Input);
    for (; lues < kNbLignes && !f.eof(); ++lues) {
      const QString ligne = f.readLine();
      if (lues == 2) {
        // Only the title line shows it; a control character would break
        // the file's lines when it is written back.
        c.NomNiveauImposé = ligne.trimmed();
        c.NomNiveauImposé.removeIf([](QChar ch) { return ch.unicode() < 32; });
        continue;
      }
      const std::optional<int16_t> n = entier(ligne);
      // Leaves the loop without counting this line, so lues stays under ten and the file is
      // completed below. That holds for the reserved lines too.
      if (!n)
        break;
      switch (lues) {
      case 0: c.ModeTravail = *n; break;
      case 1: c.NiveauImposé = *n; break;
      case 3: c.NbPhrasesMin = *n; break;
      case 4: c.PourCentRéussite = *n; break;
      default: break;
      }
    }
  } catch (const platform::FileError&) {
  }
  c.ModeTravail = dansBornes(c.ModeTravail, 0, 2, 0);
  c.NiveauImposé = dansBornes(c.NiveauImposé, 0, trouvetemps::kNbModules - 1, 0);
  c.NbPhrasesMin = dansBornes(c.NbPhrasesMin, 10, 40, 20);
  c.PourCentRéussite = dansBornes(c.PourCentRéussite, 60, 100, 80);
  // The reader was closed on leaving the try block, before the file is replaced. Ten readable
  // lines with a value out of range are corrected in memory only.
  if (lues < kNbLignes) {
    try {
      ÉcritChoix(dossierClasse, c);
    } catch (const platform::FileError&) {
    }
  }
  return c;
}

QString texteMode(const ChoixOstrevi& c) {
  switch (c.ModeTravail) {
  case trouvetemps::kChoixDeLÉlève: return QStringLiteral("Choix du niveau par l'élève");
  case trouvetemps::kModuleImposé: return QStringLiteral("Niveau imposé : ") + c.NomNiveauImposé;
  default: return QStringLiteral("Progression normale");
  }
}

} // namespace ostrevi
