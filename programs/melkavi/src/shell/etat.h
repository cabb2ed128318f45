#pragma once
// The state the spelling course's forms share: one object, reset when the
// program starts (and by each test).
#include "common/startform.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace melkavi {

// The class settings (ChoixProf.mlk, fields 1 to 14); fields 1-5, 8 and 9
// come from systeme.mlk first.
struct ParamClasse {
  int16_t ModeTravail = 3;        // 0 automatic from module 1, 1 from a chosen module,
                                  // 2 one imposed module, 3 the pupil chooses
  QString MarqueDépart = QStringLiteral("N");   // stamps "A"-"Z" of modes 1 and 2
  QString ModuleDépart = QStringLiteral("J");   // modules as Chr(64 + n)
  QString MarqueImposé = QStringLiteral("W");
  QString ModuleImposé = QStringLiteral("T");
  QString Champ6, Champ7;         // not used
  QString DateRéglage = QStringLiteral("Septembre 2000");
  int16_t NbModules = 130;
  int16_t EtatExIsolé = 0;        // 0 none, 1 module chosen by the pupil, n + 2 module n
  QString CodeExIsolé = QStringLiteral("0");
  int16_t RangExIsolé = 0;
  int16_t RangModuleIsolé = 0;
  int16_t ExPersoActifs = 0;
};

struct Etat {
  common::StartState départ;      // suite settings, start record, results path, the MELKAVI item
  QString DossierClasse;
  QString NomClasse;
  int16_t DépartParam = 0;
  ParamClasse param;

  int16_t NoModule = 0;
  int16_t NoFichierModule = 0;
  QString FichierModule;
  QString EnTêteModule;
  int16_t TypeModule = 0;
  QString TitreModule;
  QString TexteModule;
  QStringList MotsVerts;
  QStringList MotsModule;
  QStringList CodesMots;
  QStringList DéfinitionsMots;
  QStringList PhrasesMots;
  QString DessinModule;
  int16_t XDessin = 0, YDessin = 0;
  int16_t NbEtapes = 0;
  QVector<int16_t> ListeJeux = QVector<int16_t>(31, 0);   // entry 0: the presentation
  int16_t NoEtape = 1;
  int16_t EtapeReprise = 1;
  int16_t EnPrésentation = 0;
  int16_t ArrêtElève = 0;
  bool Echappé = false;           // a game left with Escape: back to the start form

  QString FautesElève;            // each word followed by "/"
  int16_t NbFautesElève = 0;
  QString FautesClasse;

  int16_t ExIsolé = 0;
  int16_t PlaceExIsolé = 0;
  QString LigneExIsolé;
  QString ChaîneIsolé;            // the MELKAVIISOL item

  int16_t ModeRévision = 0;       // 0 none yet, 1 running, 2 ended
  int16_t RévisionProposée = 0;
  int16_t JeuEcrire = 0;
  QStringList MotsAEcrire;

  int16_t EtatDémo = 0;

  QStringList MotsStat;
  QVector<int16_t> NbErrStat;

  QStringList ModulesExIsolé;
  QStringList RésumésExIsolé;

  int16_t NbMotsVerts() const { return int16_t(MotsVerts.size()); }
  int16_t NbMotsModule() const { return int16_t(MotsModule.size()); }
  int16_t DernierStat() const { return int16_t(MotsStat.size() - 1); }
  int16_t DernierExIsolé() const { return int16_t(ModulesExIsolé.size() - 1); }
  QString& ChaîneMelkavi() { return départ.ChaîneProgrès; }

  // Records a misspelt word in the pupil's and the class's lists.
  void noteFaute(const QString& mot);
  // Empties the three error lists (the demonstration records nothing).
  void oublieFautes();
};

Etat& état();
void réinitialiseÉtat();

} // namespace melkavi

namespace melkavi {

// Rewrites the pupil's MELKAVI section from its item, or the MELKAVIISOL
// one; throws platform::FileError.
void SauveRésult(Etat& e);
void SauveRésultIsolé(Etat& e);
// The MELKAVIISOL section, appended when missing (under the file's lock).
void trouveSectionIsolé(Etat& e);

} // namespace melkavi
