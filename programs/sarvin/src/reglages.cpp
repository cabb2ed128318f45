/*
 * Turns the settings of a class into one line of fields separated by "/" and back, and keeps that
 * line in the class folder. table ties the field numbers to the members of Réglages for
 * ExtractionParam, and LigneParam writes the same fields in the same order, so a new field has to
 * enter both, and ligneParDéfaut too. ChargeChoixProf falls back on the default line when it finds
 * none, while LitSystèmeSrn fills the record from the separate fields of another file.
 */
#include "reglages.h"

#include "common/choixprof.h"
#include "common/reecriture.h"
#include "common/textroutines.h"

#include "platform/files.h"
#include "platform/messagebox.h"
#include "platform/path.h"

#include <QStringList>
#include <cmath>

namespace sarvin {
namespace {

const QString kFichierClasse = QStringLiteral("ChoixProf.srn");

QString nombre(int n) { return platform::numberText(n); }

// The fields taken as they stand or as numbers; 0, 2, 7 and 8 are read
// apart (the tag word and the stamp).
common::ChoixProf table(Réglages& r, int16_t& marque) {
  // The entries hold the addresses of members of r and of marque, so the table must be used while
  // both are alive.
  std::vector<common::ChampChoixProf> champs{
      {1, &r.ModeTravail, true},       {2, &marque, true},           {3, &r.LettreModule, true},
      {4, &r.NbErreursPermises, true}, {5, &r.ChoixParElève, true},  {6, &r.DateParam, true},
      {9, &r.NbModules, true},         {30, &r.JeuProposé, true},    {31, &r.Série, true},
      {32, &r.KambletActif, true},     {33, &r.KambletImposé, true}, {34, &r.KambletMarqueRaz, true},
      {35, &r.KambletErreurs, true},   {36, &r.KambletAccéléré, true},
      {37, &r.KambletChoixElève, true}, {38, &r.KambletToucheX, true}};
  // Module 1 has its code in field 10 and its name in field 20, module 10 in fields 19 and 29.
  for (int m = 1; m <= kNbModules; ++m) {
    champs.push_back({9 + m, &r.CodeModule[m], true});
    champs.push_back({19 + m, &r.NomModule[m], true});
  }
  // These three share MotLogiciel, and LigneParam writes it back to all of them.
  for (int k : {0, 7, 8})
    champs.push_back({k, &r.MotLogiciel, true});
  return {.extension = QStringLiteral("srn"), .ligneParDéfaut = ligneParDéfaut(), .moitiés = {{champs}}};
}

// Has to run after CodeModule or NbModules changes, as both readers below do. Modules beyond
// NbModules get empty codes.
void reconstruitCodes(Réglages& r) {
  for (int m = 1; m <= kNbModules; ++m)
    for (int n = 1; n <= kProblèmesParModule; ++n)
      r.CodeProblème[m][n] = m <= r.NbModules ? r.CodeModule[m] + QString::number(n) : QString();
}

// A stamp is one digit; any other text stands for "0".
int16_t chiffre(const QString& marque) {
  const int n = marque.trimmed().toInt();
  return int16_t(n >= 0 && n <= 9 ? n : 0);
}

int16_t entier(platform::TextFile& f) {
  // Clamping first keeps the rounding and the cast in range: 40000 becomes 32767.
  return int16_t(std::lround(std::clamp(f.readNumber(), -32768.0, 32767.0)));
}

} // namespace

QString ligneParDéfaut() {
  return QStringLiteral("0/0/0/A/2/0/2 mai 2008/sarvin/SARVIN/10/ADDI/SOUS/MULT/DIVI/PERI/AIRE/PROP/ECHE/FRAC/POUR/") +
         QString::fromUtf8("Additions/Soustractions/Multiplications/Divisions/Périmètres/Aires/Proportions/Échelles/"
                           "Fractions/Pourcentages/1/0/") +
         QStringLiteral("1/0/A/0/0/0/0/");
}

// Assigns as it reads, so a FileError midway leaves r partly filled. The Kamblet members are not
// read here and keep their values.
void LitSystèmeSrn(Réglages& r) {
  platform::TextFile f(QStringLiteral("systeme.srn"), platform::TextFile::Mode::Input);
  f.readItem();
  r.ModeTravail = entier(f);
  r.MarqueRaz = QString::number(chiffre(f.readItem()));
  r.LettreModule = f.readItem();
  r.NbErreursPermises = entier(f);
  r.ChoixParElève = entier(f);
  r.DateParam = f.readItem();
  f.readItem();
  f.readItem();
  const int16_t n = entier(f);
  // A wrong count is thrown as a FileError, so it reaches the caller like a failed read, before
  // the loops index the arrays with it.
  if (n != kNbModules)
    throw platform::FileError(platform::FileErrorKind::PastEnd, f.path(), QStringLiteral("dix modules attendus"));
  r.NbModules = n;
  for (int m = 1; m <= n; ++m)
    r.CodeModule[m] = f.readItem();
  for (int m = 1; m <= n; ++m) {
    r.NomModule[m] = f.readItem();
    common::ascii_ansi(r.NomModule[m]);
  }
  r.JeuProposé = entier(f);
  r.Série = entier(f);
  reconstruitCodes(r);
}

bool ExtractionParam(const QString& LigneChoixProf, Réglages& r) {
  // The stamp is kept as the number its text begins with: a letter reads "0".
  int16_t marque = chiffre(r.MarqueRaz);
  common::ExtractionParam(LigneChoixProf, table(r, marque));
  r.MarqueRaz = QString::number(chiffre(QString::number(marque)));
  reconstruitCodes(r);
  // True means that KambletMarqueRaz was empty and is now "A", so the stored line needs writing
  // again.
  if (!r.KambletMarqueRaz.isEmpty())
    return false;
  r.KambletMarqueRaz = QStringLiteral("A");
  return true;
}

QString LigneParam(const Réglages& r) {
  // The place in this list is the field number that table uses, 0 to 38.
  QStringList champs{r.MotLogiciel,         nombre(r.ModeTravail),   nombre(chiffre(r.MarqueRaz)),
                     r.LettreModule,        nombre(r.NbErreursPermises), nombre(r.ChoixParElève),
                     r.DateParam,           r.MotLogiciel,           r.MotLogiciel,
                     nombre(r.NbModules)};
  for (int m = 1; m <= kNbModules; ++m)
    champs << r.CodeModule[m];
  for (int m = 1; m <= kNbModules; ++m)
    champs << r.NomModule[m];
  champs << nombre(r.JeuProposé) << nombre(r.Série) << nombre(r.KambletActif) << nombre(r.KambletImposé)
         << r.KambletMarqueRaz << nombre(r.KambletErreurs) << nombre(r.KambletAccéléré)
         << nombre(r.KambletChoixElève) << nombre(r.KambletToucheX);
  return champs.join(u'/') + u'/';
}

bool SauveParam(const QString& dossierClasse, const Réglages& r) {
  try {
    const QString ligne = LigneParam(r);
    common::RéécritFichier(platform::joinPath(dossierClasse, kFichierClasse),
                           [&](platform::TextFile& f) { f.printLine(ligne); });
    return true;
  } catch (const platform::FileError&) {
    platform::MsgBox(QString::fromUtf8("Impossible d'enregistrer ces paramètres."), platform::vbOKOnly, QString());
    return false;
  }
}

QString ChargeChoixProf(const QString& dossierClasse, Réglages& r) {
  QString ligne;
  try {
    platform::TextFile f(platform::joinPath(dossierClasse, kFichierClasse), platform::TextFile::Mode::Input);
    if (!f.eof())
      ligne = f.readItem();
  } catch (const platform::FileError&) {
  }
  // A missing, unreadable or empty file ends here. The result of the save is not tested: after its
  // box, the defaults still stand in r.
  if (ligne.isEmpty()) {
    ExtractionParam(ligneParDéfaut(), r);
    SauveParam(dossierClasse, r);
    return LigneParam(r);
  }
  // The new line is returned only once it is on disk; if the save fails, the caller gets the line
  // as the file held it, though r already has the added stamp.
  if (ExtractionParam(ligne, r) && SauveParam(dossierClasse, r))
    return LigneParam(r);
  return ligne;
}

// 9 is followed by 0; a text that is not one digit counts as 0 and gives 1.
QString MarqueSuivante(const QString& marque) { return QString::number((chiffre(marque) + 1) % 10); }

QString LibelléModeTravail(const Réglages& r) {
  // Tested first, so the pupil's own choice hides whatever ModeTravail holds.
  if (r.ChoixParElève == 1)
    return QStringLiteral("L'ELEVE CHOISIT LUI-MEME SON PROBLEME");
  if (r.ModeTravail == 0)
    return QStringLiteral("MODE AUTOMATIQUE");
  auto nom = [&](int m) { return m >= 1 && m <= kNbModules ? r.NomModule[m] : QString(); };
  // The letter A has code 65 and gives module 1, C gives 3; an empty or other letter gives an
  // empty name.
  if (r.ModeTravail == 1)
    return QStringLiteral("MODE MODULE PAR MODULE : ") + nom(r.LettreModule.isEmpty() ? 0 : r.LettreModule.at(0).unicode() - 64);
  // From 2 up, ModeTravail numbers the problems eight to a module: 23 gives v = 21, so module 21 /
  // 8 + 1 = 3 and problem 21 % 8 + 1 = 6.
  const int v = r.ModeTravail - 2;
  return QStringLiteral("MODE UN SEUL PROBLEME : ") + nom(v / 8 + 1) + QStringLiteral(" No ") + nombre(v % 8 + 1);
}

} // namespace sarvin
