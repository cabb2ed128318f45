/*
 * Keeps a pupil's record of teacher-made exercises and turns it, with the VAZIRUV item of the
 * ".res" file, into the text of a results document. Lines go in through ajouteLignePerso, come
 * back through lignesPerso and are cut into fields by champsPerso, on which the other readers of a
 * line depend. DocumentÉlève joins the two parts and leaves out one that comes back as nullopt.
 * SupprimeRésultats resets the item first and deletes the record file after.
 */
#include "resultatsperso.h"

#include "donnees.h"
#include "module.h"

#include "common/resultsfile.h"
#include "items/vaziruv.h"
#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"
#include "platform/textcodec.h"

#include <cmath>
#include <vector>

namespace present {
namespace {

const QString kCRLF = QStringLiteral("\r\n");
constexpr int kLongueurTitre = 30;

QString cheminPerso(const QString& dossierClasse, const QString& élève) {
  return platform::joinPath(dossierClasse, élève + kExtensionRésultPerso);
}

// The number written at the start of a field, blanks aside; 0 for none.
int valeur(const QString& champ) {
  // Reads "12 mots" as 12 and "-3" as 0, since the sign is not a digit. Digits too many for an int
  // give 0 as well, because toInt fails.
  const QString t = champ.trimmed();
  qsizetype fin = 0;
  while (fin < t.size() && t.at(fin).isDigit())
    ++fin;
  return t.left(fin).toInt();
}

// A score written as the suite writes numbers: a blank before a positive one.
QString nombre(int n) { return platform::numberText(n); }

} // namespace

QStringList champsPerso(const QString& ligne) {
  QStringList champs = ligne.split(u'£');
  // split gives at least one part, so there is one to remove: "a£b£" splits into "a", "b" and an
  // empty part, and "a" and "b" remain. A line with no "£" leaves an empty list.
  champs.removeLast();
  return champs;
}

QString LignePrr(const QString& ligneRésultPerso) {
  const QStringList c = champsPerso(ligneRésultPerso);
  const bool arrêté = c.value(2) == QStringLiteral("Inachevé");
  // Indexes into the player's line, in the order of the record: 11 stands before 9 because
  // DocExCréés prints field 7 as letters typed and field 8 as letters to find. value() yields an
  // empty string for a field the line lacks, so the count stays at 6 or 8.
  static const std::vector<int> kArrêté{0, 1, 2, 3, 5, 6}, kFini{0, 1, 2, 3, 5, 7, 11, 9};
  const std::vector<int>& gardés = arrêté ? kArrêté : kFini;
  QString ligne;
  for (int k : gardés)
    ligne += c.value(k) + u'£';
  return ligne;
}

QStringList lignesPerso(const QString& dossierClasse, const QString& élève) {
  QStringList lignes;
  try {
    platform::TextFile f(cheminPerso(dossierClasse, élève), platform::TextFile::Mode::Input);
    while (!f.eof())
      lignes << f.readLine();
  } catch (const platform::FileError&) {
  }
  return lignes;
}

void ajouteLignePerso(const QString& dossierClasse, const QString& élève, const QString& ligne) {
  const QString chemin = cheminPerso(dossierClasse, élève);
  // The lock is taken before the write and held by this local until the method returns, so it
  // covers the whole append.
  platform::FileLock verrou(chemin, true);
  platform::appendToFile(chemin, platform::toCp1252(ligne + kCRLF));
}

bool exerciceTerminé(const QStringList& lignes, const QString& nom) {
  // Lines are appended, so the walk starts at the end and the first match decides: an exercise
  // finished once, then stopped on a later try, counts as not finished.
  for (auto l = lignes.rbegin(); l != lignes.rend(); ++l) {
    const QStringList champs = champsPerso(*l);
    if (champs.size() >= 2 && champs[1] == nom)
      return champs.size() >= 3 && champs[2] == kTerminé;
  }
  return false;
}

std::optional<QString> DocExFournis(const QString& item) {
  // DocumentÉlève passes an empty item when the results file cannot be read; it is turned away
  // here, before at() indexes into it.
  if (item.size() < items::vaziruv::kLongueur)
    return std::nullopt;
  QString doc = kCRLF + kCRLF + QStringLiteral("  CONJUGAISON : EXERCICES FOURNIS ") + kCRLF + kCRLF;
  try {
    for (int t = 1; t <= kNbTemps; ++t) {
      doc += kTemps[std::size_t(t - 1)] + kCRLF;
      const QStringList titres = ListeSéries(kTemps[std::size_t(t - 1)]);
      for (int i = 1; i <= titres.size(); ++i) {
        const QString& titre = titres[i - 1];
        if (titre.size() > kLongueurTitre)
          return std::nullopt;
        // The starts in kDébutsTemps and i both count from 1, hence the 2 taken off: with a start
        // of 5, series 3 is the seventh letter, at index 6.
        const QChar c = item.at(items::vaziruv::kDébutsTemps[std::size_t(t - 1)] + i - 2);
        QString statut;
        if (t == 1 && i == 1)
          statut = c == u'A' ? QStringLiteral("> A faire absolument") : QStringLiteral("> Test de départ fait");
        else if (c == u'A')
          continue;
        else if (c == u'B')
          statut = QStringLiteral(" > A faire absolument");
        else {
          // Scores are stored as letters from 'C' (67) for 0, so 'L' (76) is 9 and is marked to be
          // done again, while 'M' (77) is 10 and is not.
          const int s = c.unicode() - 67;
          statut = QStringLiteral("> FAIT ") + nombre(s) + QStringLiteral("/20)") +
                   (s < 10 ? QStringLiteral(">A refaire") : QString());
        }
        doc += QStringLiteral(" - ") + titre + QString(kLongueurTitre - titre.size(), u' ') + statut + kCRLF;
      }
      doc += kCRLF;
    }
  } catch (const DonnéesIllisibles&) {
    return std::nullopt;
  }
  return doc + QString(65, u'_');
}

std::optional<QString> DocExCréés(const QStringList& lignes) {
  QString doc = kCRLF + kCRLF + QStringLiteral("      CONJUGAISON : EXERCICES CREES") + kCRLF + kCRLF;
  for (const QString& ligne : lignes) {
    const QStringList champs = champsPerso(ligne);
    const bool fini = champs.value(2) == kTerminé;
    int justes = 0;
    // Field numbers follow LignePrr: a stopped line has 6 fields and ends at case 6, a finished
    // one goes on to 8. Case 4 must come before case 5, which uses the count saved in justes.
    for (int k = 0; k < champs.size() && k < 8; ++k) {
      const QString& c = champs[k];
      switch (k + 1) {
      case 1: doc += c; break;
      case 2: doc += QStringLiteral("  ") + c; break;
      case 3: doc += QStringLiteral("  ") + c + kCRLF; break;
      case 4:
        doc += (fini ? QStringLiteral("     Mots justes : ") : QStringLiteral("     Nombre de mots écrits : ")) + c;
        justes = valeur(c);
        break;
      case 5:
        doc += QStringLiteral(" sur ") + c;
        if (fini) {
          if (valeur(c) == 0)
            return std::nullopt;
          // 7 right of 8 is 87.5 and gives 88; 5 of 8 is 62.5 and gives 62.
          const int p = int(std::nearbyint(justes * 100.0 / valeur(c)));   // halves to the even number
          doc += QStringLiteral("       (") + nombre(p) + QStringLiteral("% )");
        }
        doc += kCRLF;
        break;
      case 6:
        doc += (fini ? QStringLiteral("     Mots d'aides : ") : QStringLiteral("     Nombre de mots justes : ")) + c +
               kCRLF;
        break;
      case 7: doc += QStringLiteral("     Nombre de lettres tapées : ") + c; break;
      case 8: doc += QStringLiteral(" pour ") + c + QStringLiteral(" à trouver") + kCRLF; break;
      }
    }
    doc += kCRLF;
  }
  return doc;
}

QString DocumentÉlève(const QString& dossierClasse, const QString& élève, const QString& date) {
  QString doc = kCRLF + élève + QStringLiteral("     ") + date;
  const auto avertit = [&](const char* texte) {
    platform::MsgBox(élève + QString::fromUtf8(texte), platform::vbInformation, QStringLiteral("Dozozor"));
  };
  QString item;
  try {
    item = common::ResultsFile(platform::joinPath(dossierClasse, élève + QStringLiteral(".res")),
                               QString::fromLatin1(kClé), QString())
               .find();
  } catch (const platform::FileError&) {
  }
  if (const auto fournis = DocExFournis(item))
    doc += *fournis;
  else
    avertit(" n'a fait aucun exercice fourni.");
  const QStringList lignes = lignesPerso(dossierClasse, élève);
  // DocExCréés would return its bare heading for an empty list, so an empty record is sorted out
  // here and gets the message box.
  const auto créés = lignes.isEmpty() ? std::nullopt : DocExCréés(lignes);
  if (créés)
    doc += *créés;
  else
    avertit(" n'a fait aucun exercice créé.");
  return doc;
}

QStringList ÉlèvesAvecRésultats(const QString& dossierClasse) {
  return common::élèvesAvecRésultats(dossierClasse, kExtensionRésultPerso);
}

bool SupprimeRésultats(const QString& dossierClasse, const QString& élève, Module& m) {
  const common::ResultsFile résultats(platform::joinPath(dossierClasse, élève + QStringLiteral(".res")),
                                      QString::fromLatin1(kClé), items::vaziruv::nouveau());
  try {
    résultats.findOrAppend();   // a pupil who never opened the program gets the section too
    // The file is rewritten before anything else changes, so a failure leaves the item in memory
    // and the record as they were.
    résultats.SauveRésult(items::vaziruv::nouveau());
  } catch (const platform::FileError&) {
    return false;
  }
  if (m.NomElève().compare(élève, Qt::CaseInsensitive) == 0 && m.CheminClasse() == dossierClasse)
    m.ProgrèsVazuriz() = items::vaziruv::nouveau();
  return common::effaceFichiersÉlève(dossierClasse, élève, {élève + kExtensionRésultPerso}, 10000);
}

} // namespace present
