#pragma once
// The revision builder's run state: the program-wide variables that the start
// form fills and that every form of the program reads and changes, under the
// names the other forms use for them.
#include "common/startform.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace revision {

// The exercise types, index 0 to 16.
inline constexpr int kNbTypes = 17;
inline constexpr int kPlacesParType = 30;
extern const std::array<const char*, kNbTypes> kNomsTypes;

// A free slot of the class statistics.
inline constexpr char kPersonne[] = "£personne£";

// The merged revision of a personalised work of several revisions. It is
// built in memory for the pupil who plays it; the file of that name that
// older versions left in the class folder is only deleted.
inline constexpr char kRévFusionnées[] = "RévFusionnées";

// The forms that the start of work, the pupil's choice, the start form and
// the teacher's area hand over to, through Etat::passeLaMain.
enum class Suite {
  Aiguille,        // the sequencer of a revision's exercises
  PourEnseignant,  // the teacher's area
  EntrExer,        // the exercise editor
  EntrExer2,       // its second form, for the kinds 13 and up
};

using GrilleNoms = std::array<std::array<QString, kPlacesParType>, kNbTypes>;
using GrilleFautes = std::array<std::array<int16_t, kPlacesParType>, kNbTypes>;

struct Etat {
  // The shared start steps' state: suite settings, start record, leave mode.
  common::StartState départ;

  // ---- start record and suite settings
  QString NomElv, CodeElv, IndicRetour, CheminClasse, ClasseEnCours, RacineRésultats;
  QString CodeEnseignant, LecteurEA;
  int16_t RévImposéeNo = 0;
  int16_t AccèsDirect = 0;
  int CodesFaux = 0;       // wrong teacher's codes typed in this run

  // ---- teacher's choices, from ChoixProf.rev
  QString LigneChoixProf;
  int16_t ModeTravail = 0, ModeTravailClasse = 0;
  QString RévImposée;
  int16_t ImpressionPermise = 0, RefaireInterdit = 0, RAZRévFaites = 0;
  int16_t PremièrePartie = 0, DernièrePartie = 0;

  // ---- results section
  QString ItemRévision;
  QStringList RévFaites;
  int16_t DéjàFaite = 0;

  // ---- class statistics
  int16_t DerType = kNbTypes - 1;
  GrilleNoms ElvStat{};
  GrilleFautes FautesStat{};
  int16_t TypeEnCours = 0, FautesExo = 0, PlaceElève = -1;

  // ---- the revision and the pupil's work
  QString RévEnCours;
  int16_t NbParties = 0;
  QStringList Parties{QString()};          // exercise lines at 1 to NbParties
  std::optional<QStringList> RévisionFusionnée;   // the exercise lines of RévFusionnées
  int16_t NoPartie = 0;
  QString LigneExercice;                   // the line of the part being played
  QString FicheTravail;
  int16_t RepriseExiste = 0, TravailPerso = 0, RepriseRatée = 0, NoReprise = 0;
  QString RévReprise, NomsTravailPerso;
  int16_t TravailCommencé = 0;
  int16_t BonnesRépEx = 0, NbRépEx = 0, BonnesRépRév = 0, NbRépRév = 0;
  QString LibelléScore;
  int16_t EtatAiguille = 0;
  int16_t NbMaxMots = 250;
  int16_t IndicÉditeur = 0;
  QString SautLigne = QStringLiteral("\r\n");

  // ---- the revision being composed (the editors' store step)
  QStringList ListeExercices{QString()};   // lines at 0 to NbExercices - 1, one spare slot
  int16_t NbExercices = 0;
  int16_t ModeSuite = 0;                   // 1: the editor continues RévisionÀContinuer
  QString RévisionÀContinuer;
  int16_t TypeExEnCréation = 0;            // the kind the second editor opens

  // ---- class list and the last split's token positions
  QStringList Classes;
  int16_t NbClasses = 0;
  QStringList Positions{QString()};

  // Opens the form handed over to and returns when it is closed; tests
  // replace it to see what is handed over.
  std::function<void(Suite)> passeLaMain;

  void reset();
};

Etat& état();

// The hand-over: what the start of work, the pupil's choice and the start
// form call to open the sequencer or the teacher's area.
void passeLaMain(Suite suite);

// The class folder file of that name: CheminClasse + "\" + name.
QString dansLaClasse(const QString& nom);

} // namespace revision
