/*
 * Moves the course's settings between memory and two text files of different shape. systeme.mlk
 * has one value a line and is read in a fixed order; ChoixProf.mlk is a single line cut by "/",
 * built by ligne and taken apart by ExtractionParam through table. ChargeChoixProf falls back on
 * the settings already in memory, so litSystèmeMlk has to run before it for those to be the
 * install folder's. Writers take a file lock before they open the file for output.
 */
#include "reglages.h"

#include "common/choixprof.h"
#include "platform/files.h"
#include "platform/path.h"

namespace melkavi {
namespace {

using platform::TextFile;

const QString kChoixProf = QStringLiteral("ChoixProf.mlk");

// The fields of the class settings, in file order.
common::ChoixProf table(ParamClasse& p) {
  // Each number is the field's rank in the line and must match the order in ligne. The pointers
  // lead into p, so the table must not outlive it.
  const std::pair<int, std::variant<int16_t*, float*, QString*>> champs[] = {
      {0, &p.ModeTravail},   {1, &p.MarqueDépart}, {2, &p.ModuleDépart},  {3, &p.MarqueImposé},
      {4, &p.ModuleImposé},  {5, &p.Champ6},       {6, &p.Champ7},        {7, &p.DateRéglage},
      {8, &p.NbModules},     {9, &p.EtatExIsolé},  {10, &p.CodeExIsolé},  {11, &p.RangExIsolé},
      {12, &p.RangModuleIsolé}, {13, &p.ExPersoActifs}};
  common::MoitiéChoixProf moitié;
  for (const auto& [numéro, réglage] : champs)
    moitié.champs.push_back({numéro, réglage, true});
  return {.extension = QStringLiteral("mlk"), .ligneParDéfaut = {}, .moitiés = {moitié}};
}

QString nombre(int16_t n) { return platform::numberText(n); }

} // namespace

bool litSystèmeMlk(ParamClasse& param) {
  try {
    TextFile f(QString::fromUtf8(kSystèmeMlk), TextFile::Mode::Input);
    // Reading goes into a copy, and param is assigned after the last value has been read: a file
    // cut short never leaves a mixture. Fields that the file lacks keep their values through the
    // copy.
    ParamClasse lu = param;
    lu.ModeTravail = f.readInteger16();
    lu.MarqueDépart = f.readItem();
    lu.ModuleDépart = f.readItem();
    lu.MarqueImposé = f.readItem();
    lu.ModuleImposé = f.readItem();
    // The sixth and seventh values are read and dropped, to reach the date behind them.
    f.readItem();
    f.readItem();
    lu.DateRéglage = f.readItem();
    lu.NbModules = f.readInteger16();
    param = lu;
    return true;
  } catch (const platform::FileError&) {
    // The seven fields of systeme.mlk return to their defaults; the others, such as Champ6 or
    // ExPersoActifs, are left alone.
    const ParamClasse livré;
    param.ModeTravail = livré.ModeTravail;
    param.MarqueDépart = livré.MarqueDépart;
    param.ModuleDépart = livré.ModuleDépart;
    param.MarqueImposé = livré.MarqueImposé;
    param.ModuleImposé = livré.ModuleImposé;
    param.DateRéglage = livré.DateRéglage;
    param.NbModules = livré.NbModules;
    try {
      // A second try is needed because an exception thrown inside a handler would leave the
      // function.
      SauveSysMlk(param);
    } catch (const platform::FileError&) {
      // A read-only install folder: the shipped settings serve this run.
    }
    return false;
  }
}

void SauveSysMlk(const ParamClasse& param) {
  const QString chemin = QString::fromUtf8(kSystèmeMlk);
  // The lock comes before the opening, since opening for output empties the file.
  platform::FileLock verrou(chemin, true);
  TextFile f(chemin, TextFile::Mode::Output);
  f.printNumber(param.ModeTravail);
  f.printLine(param.MarqueDépart);
  f.printLine(param.ModuleDépart);
  f.printLine(param.MarqueImposé);
  f.printLine(param.ModuleImposé);
  // Two zeros hold the places that litSystèmeMlk skips; without them the date and NbModules would
  // be read two lines too early.
  f.printNumber(0);
  f.printNumber(0);
  f.printLine(param.DateRéglage);
  f.printNumber(param.NbModules);
  f.close();
}

QString ChoixProfMlk::ligne() const {
  const ParamClasse& p = param_;
  const QString champs[] = {nombre(p.ModeTravail), p.MarqueDépart,  p.ModuleDépart,
                            p.MarqueImposé,         p.ModuleImposé,  p.Champ6,
                            p.Champ7,               p.DateRéglage,   nombre(p.NbModules),
                            nombre(p.EtatExIsolé),  p.CodeExIsolé,   nombre(p.RangExIsolé),
                            nombre(p.RangModuleIsolé), nombre(p.ExPersoActifs)};
  QString l;
  for (const QString& c : champs)
    l += c + u'/';
  return l;
}

void ChoixProfMlk::ExtractionParam(const QString& ligne) const { common::ExtractionParam(ligne, table(param_)); }

void ChoixProfMlk::ChargeChoixProf(const QString& dossierClasse) const {
  QString ligne;
  try {
    TextFile f(platform::joinPath(dossierClasse, kChoixProf), TextFile::Mode::Input);
    if (!f.eof())
      ligne = f.readLine();
  } catch (const platform::FileError&) {
  }
  // An empty file is treated like an unreadable one. A failed save is ignored here, and the
  // settings in memory serve.
  if (ligne.isEmpty()) {
    Sauveparam(dossierClasse);
    return;
  }
  ExtractionParam(ligne);
}

bool ChoixProfMlk::Sauveparam(const QString& dossierClasse) const {
  try {
    // Checked before the lock, so that a missing class folder yields false without an attempt to
    // write.
    if (dossierClasse.isEmpty() || !platform::folderExists(dossierClasse))
      return false;
    const QString chemin = platform::joinPath(dossierClasse, kChoixProf);
    platform::FileLock verrou(chemin, true);
    TextFile f(chemin, TextFile::Mode::Output);
    f.printLine(ligne());
    f.close();
    return true;
  } catch (const platform::FileError&) {
    return false;
  }
}

int16_t CalculNoGroupe(int module) {
  // Upper bounds, inclusive: module 50 gives 2, module 51 gives 3, and 111 or more passes the
  // table and gives 6.
  const int bornes[] = {30, 50, 70, 90, 110};
  for (int g = 0; g < 5; ++g)
    if (module <= bornes[g])
      return int16_t(g + 1);
  return 6;
}

QString nomGroupe(int16_t groupe) {
  static const QString noms[] = {QStringLiteral("CE"),      QStringLiteral("CM1"),
                                 QStringLiteral("CM1-CM2"), QStringLiteral("CM2"),
                                 QStringLiteral("CM2-6ème"), QStringLiteral("6ème")};
  // A group outside 1 to 6 takes the nearest name: 0 gives "CE", 9 gives "6ème".
  return noms[std::clamp<int>(groupe, 1, 6) - 1];
}

} // namespace melkavi
