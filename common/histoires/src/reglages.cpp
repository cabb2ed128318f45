/*
 * Loads the teacher's settings into a Paramètres and writes them back to a single line, whose two
 * halves, one per game, are parted by '#'. Loading hands the common loader a table of pointers to
 * the fields to fill. Saving replaces one half and keeps the other as the file holds it at that
 * moment.
 */
#include "histoires/reglages.h"

#include "common/reecriture.h"
#include "platform/files.h"
#include "platform/path.h"

namespace histoires {
namespace {

const QString kFichier = QStringLiteral("ChoixProf.krt");

// The line as it stands now, read under the lock the rewrite holds.
QString ligneActuelle(const QString& chemin) {
  try {
    platform::TextFile f(chemin, platform::TextFile::Mode::Input);
    if (!f.eof())
      return f.readItem();
  } catch (const platform::FileError&) {
  }
  return QString::fromUtf8(kLigneChoixProfParDéfaut);
}

void réécrit(const QString& dossierClasse, const std::function<QString(const QString&)>& change) {
  const QString chemin = platform::joinPath(dossierClasse, kFichier);
  common::RéécritFichier(chemin, [&](platform::TextFile& f) {
    QString ligne = ligneActuelle(chemin);
    // Both callers cut the line at its '#'; one without it is replaced by the default line before
    // they see it.
    if (!ligne.contains(u'#'))
      ligne = QString::fromUtf8(kLigneChoixProfParDéfaut);
    f.printLine(change(ligne));
  });
}

} // namespace

// ValRépJuste is set here and has no entry in choixProfTextes, so the teacher's line leaves it
// alone.
void prendDuTexte(Paramètres& p, const Texte& t) {
  p.TexteAvantTx = t.TexteAvantTx;
  p.TempsLecture = t.TempsLecture;
  p.CréditsTx = t.CréditsTx;
  p.ValRépJuste = t.ValRépJuste;
  p.ValErreur = t.ValErreur;
  p.TexteAvantTrav = t.TexteAvantTrav;
  p.EffaceTrav = t.EffaceTrav;
  p.VitesseTrav = t.VitesseTrav;
  p.DuréeTrav = t.DuréeTrav;
}

// The result holds raw pointers into p, so p must outlive it and stay where it is.
common::ChoixProf choixProfTextes(Paramètres& p) {
  return {.extension = QStringLiteral("krt"),
          .ligneParDéfaut = QString::fromUtf8(kLigneChoixProfParDéfaut),
          .moitiés = {{{{0, &p.PersoTx, true},
                        {1, &p.CréditsTx},
                        {2, &p.TempsLecture},
                        {3, &p.ValErreur},
                        {4, &p.Entre2Mots},
                        {5, &p.TexteAvantTx},
                        {6, &p.PasMots23},
                        {7, &p.PasMots45}}},
                      {{{0, &p.PersoTrav, true},
                        {1, &p.VitesseTrav},
                        {2, &p.DuréeTrav},
                        {3, &p.EffaceTrav},
                        {4, &p.TexteAvantTrav}}}}};
}

QString ChargeChoixProf(const QString& dossierClasse, Paramètres& p) {
  return common::ChargeChoixProf(dossierClasse, choixProfTextes(p));
}

void écritMoitiéReconstruction(const QString& dossierClasse, const QString& moitié) {
  // The kept part starts at the '#' itself, so moitié must not bring one: "a#b" with "x" becomes
  // "x#b".
  réécrit(dossierClasse, [&moitié](const QString& ligne) { return moitié + ligne.mid(ligne.indexOf(u'#')); });
}

void écritMoitiéTraversée(const QString& dossierClasse, const QString& moitié) {
  réécrit(dossierClasse, [&moitié](const QString& ligne) {
    return ligne.left(ligne.indexOf(u'#') + 1) + moitié + QString::fromUtf8(kFinMoitiéTrav);
  });
}

} // namespace histoires
