/*
 * Builds the day's text from the launcher's day list, one visit per line. RésultatsDuJour writes
 * the heading, splits each line with visite and adds as much detail as the level asks for. At the
 * fullest level détailDeLÉlève opens the pupil's file, finds each program's section and has the
 * Visionneur decode it. That decoding leaves its text in the shared travail.TexteElève, which must
 * be taken and emptied before the next section.
 */
#include "results/dujour.h"

#include "platform/files.h"
#include "platform/path.h"

namespace vantelo::resultats {
namespace {

struct Visite {
  QString classe;
  QString élève;
  QStringList programmes;
};

// A line of the day list: class, pupil and programs, each field ended by
// "\" (what follows the last "\" is no field).
Visite visite(const QString& ligne) {
  QStringList champs = ligne.split(u'\\');
  // A line "c\p\x\" splits into four pieces, the last one empty, and three fields remain. split
  // gives at least one piece even for an empty line, so there is something to remove; a line
  // without "\" ends up with no field.
  champs.removeLast();
  Visite v;
  // value returns an empty string for a field that is not there, so a short line needs no test of
  // its own.
  v.classe = champs.value(0);
  v.élève = champs.value(1);
  v.programmes = champs.mid(2);
  return v;
}

// Each title starts with two blanks; RésultatsDuJour counts on them when it indents the underline
// by two and shortens it by two.
QString sousTitre(NiveauDuJour niveau) {
  switch (niveau) {
  case NiveauDuJour::Noms: return QStringLiteral("  Liste des élèves qui ont travaillé :");
  case NiveauDuJour::NomsEtExercices:
    return QStringLiteral("  Liste des élèves qui ont travaillé et exercices qu'ils ont faits :");
  case NiveauDuJour::Résultats:
    return QStringLiteral("  Résultats détaillés des exercices faits aujourd'hui :");
  }
  return {};
}

// The pupil's file named by the day list; nothing when the list names
// something else than a file of a class folder.
QStringList lignesDeLÉlève(const QString& racine, const Visite& v) {
  // Checked before the names are joined into a path. A refused name gives no lines, so each of the
  // visit's programs is then shown as having no recorded result.
  if (!platform::isPlainFileName(v.classe) || !platform::isPlainFileName(v.élève))
    return {};
  try {
    return LignesDuFichier(FichierÉlève(platform::joinPath(racine, v.classe), v.élève));
  } catch (const platform::FileError&) {
    return {};   // a pupil removed since the morning: no results left
  }
}

QString détailDeLÉlève(Visionneur& vis, const QString& racine, const Visite& v) {
  TravailRésultats& t = vis.travail;
  const QString& fl = t.FinLigne;
  const QString titre = v.élève + QStringLiteral(" : ") + v.classe;
  const QString cadre = QString(titre.size(), u'*') + fl + titre + fl + QString(titre.size(), u'*') + fl;
  const QStringList lignes = lignesDeLÉlève(racine, v);
  QString texte;
  for (const QString& programme : v.programmes) {
    const QString clé = programme.toUpper();
    // The key must be a whole line of the file, in capitals; the line after it holds the section's
    // data.
    const qsizetype trouvée = lignes.indexOf(clé);
    texte += cadre;
    if (trouvée < 0) {
      texte += clé + QStringLiteral("   aucun résultat enregistré") + fl + fl;
      continue;
    }
    // A key on the file's last line has no data after it and is reported as unreadable instead of
    // reading past the list.
    if (trouvée + 1 < lignes.size())
      vis.AnalyseSection(v.élève, clé, lignes[trouvée + 1]);
    else
      vis.SectionIllisible(clé);
    // Taken over and then cleared, or the next program's text would repeat this one.
    texte += t.TexteElève + fl;
    t.TexteElève.clear();
  }
  return texte;
}

} // namespace

QString RésultatsDuJour(Visionneur& vis, NiveauDuJour niveau, const QString& racine,
                        const QString& date, const QString& listeDuJour) {
  TravailRésultats& t = vis.travail;
  const QString& fl = t.FinLigne;
  // Text left from an earlier display would otherwise appear under the first pupil.
  t.TexteElève.clear();
  const QString sous = sousTitre(niveau);
  QString texte = QStringLiteral("  RESULTATS DU JOUR - ") + date + fl + QStringLiteral("  ") +
                  QString(32, u'=') + fl + sous + fl + QStringLiteral("  ") +
                  QString(sous.size() - 2, u'=') + fl + fl;

  const QStringList lignes = LignesDuFichier(listeDuJour);
  // The first line is not treated as a visit. mid also accepts an empty list, in which case only
  // the heading is returned.
  for (const QString& ligne : lignes.mid(1)) {
    const Visite v = visite(ligne);
    if (v.classe.isEmpty() && v.élève.isEmpty())
      continue;   // a line without any field
    switch (niveau) {
    case NiveauDuJour::Noms:
      texte += QStringLiteral("  ") + v.élève + QStringLiteral(" : ") + v.classe + fl;
      break;
    case NiveauDuJour::NomsEtExercices:
      texte += u' ' + v.élève + QStringLiteral(" : ") + v.classe + fl;
      for (const QString& programme : v.programmes)
        texte += QStringLiteral("     - ") + programme + fl;
      texte += fl;
      break;
    case NiveauDuJour::Résultats:
      texte += détailDeLÉlève(vis, racine, v);
      break;
    }
  }
  return texte;
}

} // namespace vantelo::resultats
