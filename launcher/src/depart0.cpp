#include "depart0.h"

#include "common/reecriture.h"
#include "common/textroutines.h"
#include "platform/clock.h"
#include "platform/files.h"

#include <QCoreApplication>
#include <QDir>
#include <functional>

namespace vantelo {

namespace {

using platform::TextFile;

void réécrit(const QString& fichier, const std::function<void(TextFile&)>& écrit) {
  common::RéécritFichier(fichier, écrit, module().AttenteVerrouMs);
}

void écritZéros(TextFile& f, int lignes) {
  for (int i = 0; i < lignes; ++i)
    f.printNumber(0);
}

// A path that names its folder from the root or from a drive.
bool estAbsolu(const QString& chemin) {
  return chemin.startsWith('\\') || chemin.startsWith('/') ||
         (chemin.size() >= 2 && chemin.at(1) == ':');
}

QString cheminVersRésultats() {
  return QDir(dossierLanceur()).filePath(kVersRésultats);
}

void écritDateSeule() {
  réécrit(kTravJour, [](TextFile& f) { f.printLine(platform::Clock::ShortDate()); });
}

} // namespace

Module& module() {
  static Module m;
  return m;
}

// ---- espion.txt -----------------------------------------------------------

void CréeEspion() {
  réécrit(kEspionCréé, [](TextFile& f) { écritZéros(f, 1); });
}

void LitEspion() {
  if (!platform::fileExists(kEspion))
    CréeEspion();
  TextFile f(kEspion, TextFile::Mode::Input);
  module().ModeEspion = static_cast<int>(f.readNumber());
}

// ---- systeme.gen ----------------------------------------------------------

void LitSysGen(common::RéglagesSuite& r) { common::readSuiteSettings(kSystemeGen, r); }

void SauveSysGen() {
  réécrit(kSystemeGen, [](TextFile& f) { common::writeSuiteSettings(f, module().RéglagesSuite); });
}

// ---- Vers résultats.txt ---------------------------------------------------

namespace {
// A root such as "..\partage" is the folder it names: the class folders
// built on it must hold no "..", which the programs refuse.
QString sansRemontée(const QString& chemin) {
  if (!chemin.contains(QLatin1String("..")))
    return chemin;
  return QDir::cleanPath(QString(chemin).replace(u'\\', u'/')).replace(u'/', u'\\');
}
} // namespace

QString dossierLanceur() {
  const QString& dossier = module().DossierLanceur;
  return dossier.isEmpty() ? QCoreApplication::applicationDirPath() : dossier;
}

void CréeVersRésultats() {
  réécrit(cheminVersRésultats(), [](TextFile& f) { f.printLine(); });
}

QString LitVersRésultats() {
  TextFile f(cheminVersRésultats(), TextFile::Mode::Input);
  // The whole line, so that a folder name holding a comma is not cut.
  const QString ligne = f.eof() ? QString() : f.readLine().trimmed();
  const QString lanceur = platform::suitePath(dossierLanceur());
  if (ligne.isEmpty())
    return lanceur;
  // Paths of the suite are written with "\": a "/" would split the
  // clipboard records in which the class folders travel.
  const QString racine = platform::suitePath(ligne);
  return sansRemontée(estAbsolu(racine) ? racine : lanceur + '\\' + racine);
}

// ---- inscrip.gen ----------------------------------------------------------

void CréeInscripGen() {
  réécrit(kInscripGen, [](TextFile& f) { écritZéros(f, 10); });
}

void LitInscripGen() {
  TextFile f(kInscripGen, TextFile::Mode::Input);
  VerrouInscriptions v;
  v.InscripImpossibles = static_cast<int>(f.readNumber());
  v.Edition2 = f.readNumber();
  v.Edition3 = f.readNumber();
  module().Verrou = v;
}

// ---- travjour.txt ---------------------------------------------------------

void LitTravJour() {
  if (!platform::fileExists(kTravJour))
    écritDateSeule();
  TextFile f(kTravJour, TextFile::Mode::Input);
  const QString date = f.eof() ? QString() : f.readLine().trimmed();
  if (date != platform::Clock::ShortDate())
    écritDateSeule();
}

// ---- param.gen ------------------------------------------------------------

void CréeParamGen() {
  réécrit(kParamGen, [](TextFile& f) {
    for (int i = 0; i < 11; ++i)
      f.printLine(QStringLiteral("0"));
  });
}

void LitParamGen() {
  TextFile f(kParamGen, TextFile::Mode::Input);
  OptionsLanceur o;
  o.ChangeCodeElv = f.readItem();
  o.ImpElv = static_cast<int>(f.readNumber());
  for (int ligne = 3; ligne <= 6; ++ligne)
    f.readItem();
  o.Arborescence = static_cast<int>(f.readNumber());
  o.ChangerClasse = static_cast<int>(f.readNumber());
  o.DernièreClasse = f.readItem();
  module().Options = o;
}

void SauveParamGen() {
  const OptionsLanceur& o = module().Options;
  réécrit(kParamGen, [&](TextFile& f) {
    f.printLine(o.ChangeCodeElv);
    f.printNumber(o.ImpElv);
    for (int ligne = 3; ligne <= 6; ++ligne)
      f.printLine();
    f.printNumber(o.Arborescence);
    f.printNumber(o.ChangerClasse);
    f.printLine(o.DernièreClasse);
    f.printLine(QStringLiteral("0"));
    f.printLine(QStringLiteral("0"));
  });
}

// ---- CorrSyst -------------------------------------------------------------

void CorrSyst(const QString& fichier, int NoElem, const QString& NewVar) {
  // One lock from the read to the replacement: a rewrite by another machine
  // cannot slip in between, and the new content takes the file's place in
  // one step, never leaving it shortened.
  platform::FileLock verrou(fichier, false, module().AttenteVerrouMs);
  QStringList items;
  {
    TextFile lu(fichier, TextFile::Mode::Input);
    while (!lu.eof())
      items.append(lu.readItem());
  }
  if (NoElem >= 0 && NoElem < items.size())
    items[NoElem] = NewVar;
  TextFile écrit(fichier, TextFile::Mode::Output);
  for (const QString& item : items)
    écrit.printLine(item);
  écrit.close();
}

// ---- pupil records --------------------------------------------------------

void ÉcritFicheElève(const QString& fichier, const QString& nom, const QString& code,
                     const QString& classe) {
  réécrit(fichier, [&](TextFile& f) {
    f.printLine(nom);
    f.printLine(code);
    f.printLine(classe);
  });
}

// ---- listings -------------------------------------------------------------

void ChercheElv() {
  Module& m = module();
  m.NomsElv.clear();
  for (const QString& fichier : platform::listFiles(QString(), QStringLiteral("*.rec")))
    m.NomsElv.append(fichier.chopped(4));
  m.NbElv = static_cast<int>(m.NomsElv.size());
}

void ChercheClasses() {
  Module& m = module();
  m.NomsClasses.clear();
  m.NbClasses = 0;
  try {
    m.NomsClasses = platform::listFolders(m.RacineRésultats);
  } catch (const platform::FileError&) {
    // A drive that is not ready lists nothing.
  }
  m.NbClasses = static_cast<int>(m.NomsClasses.size());
}

void NomClasse(const QString& chemin) {
  if (chemin.contains('\\'))
    module().ClasseCourante = common::NomClasse(chemin);
}

} // namespace vantelo
