#pragma once
// Kerta's program-wide state: the pupil and the class, the loaded series and
// the choice of series and exercise, the sentence being worked, the counts
// of the exercise in progress, the contest standing, and the way its screens
// follow one another over the start form.
#include "common/concours.h"
#include "common/ecrans.h"
#include "common/startform.h"

#include <array>
#include <cstdint>

namespace kerta {

class Kerta1;

// The program's section of the pupil's results file.
inline constexpr char kClé[] = "KERTA";

// The bounds of a series as the editor writes it.
inline constexpr int kMaxPhrases = 50;
inline constexpr int kMaxVariantes = 5;
inline constexpr int kMaxQuestions = 3;
inline constexpr int kNbRéponses = 6;
inline constexpr int kMaxIntrus = 2;
// A sentence that is cut holds at most this many words and intruders.
inline constexpr int kMaxMots = 24;

// Series types.
inline constexpr int16_t kEnVrac = 0;
inline constexpr int16_t kHistoire = 1;
inline constexpr int16_t kQuestionsDeSens = 3;

// The loaded series, sentences numbered from 1.
struct Série {
  int16_t TypeSérie = 0;
  int16_t NbPhrases = 0;
  std::array<QString, kMaxPhrases + 1> DébutPh;
  std::array<QString, kMaxPhrases + 1> FinPh;
  std::array<int16_t, kMaxPhrases + 1> NbVariantes{};
  // (i, 0) the key word, (i, 1..) its variants; in sense questions (i, q) question q.
  std::array<std::array<QString, kMaxVariantes + 1>, kMaxPhrases + 1> MotPh;
  std::array<std::array<std::array<QString, kNbRéponses + 1>, kMaxQuestions + 1>, kMaxPhrases + 1> RéponsesQds;
  std::array<int16_t, kMaxPhrases + 1> NbIntrus{};
  std::array<std::array<QString, kMaxIntrus + 1>, kMaxPhrases + 1> IntrusPh;
  std::array<int16_t, kMaxPhrases + 1> PhTirée{};
};

// The sentence drawn and cut for the exercise forms; index 0 unused.
struct PhraseCourante {
  int16_t NoPhrase = 0;
  QString PhraseCourante;
  int16_t NbMotsPh = 0;
  std::array<QString, kMaxMots + 2> MotsPhrase;
  std::array<int16_t, kMaxMots + 1> PosMots{};
  int16_t NbGroupes = 0;
  std::array<QString, kMaxMots + 1> GroupesPh;
  std::array<int16_t, kMaxMots + 1> OrdreMots{};
  std::array<int16_t, kMaxMots + 1> MarqueTirage{};
};

// The screens the waiting screen opens, by code.
enum Écran : int16_t {
  kChoix = 1,          // Kerta2
  kPremierExercice = 2, // Kerta3 .. Kerta10: exercise n has code n + 1
  kRésultats = 10,
  kÉditeur = 11,
};

struct Module {
  // The start record, the results path and RésultKerta (ChaîneProgrès), as
  // the start steps and the level choice leave them.
  common::StartState départ;
  QString& RésultKerta() { return départ.ChaîneProgrès; }

  int16_t ModeEditeur = 0;     // 1 while the choice form serves the series editor
  int16_t SujetInfos = 0;      // topic of Infos, 1 to 6
  int16_t FeuilleSuivante = 0; // the screen the waiting screen opens
  int16_t SérieChargée = 0;    // the editor's flag of a loaded series

  Série série;
  PhraseCourante phrase;

  int16_t NoSérie = 0;         // place of the chosen series in the catalogue, from 0
  QString NomCourt;            // its short name (its file's name); empty: none loaded
  QString TitreThème;
  QString NomExercice;
  int16_t NoExercice = 0;      // 1 to 8

  // The exercise in progress, for the results form.
  int16_t ArrêtDemandé = 0;
  int16_t FinTravail = 0;      // 1 story not finished, 2 story finished, 3 no sentence left, 4 stopped
  int16_t NbPhFaites = 0;
  int16_t CoupsJoués = 0;
  int16_t CoupsRéussis = 0;
  int16_t NbAides = 0;         // helps, or 1000 + late answers in a timed exercise
  int16_t Niveau = 1;          // 1 to 9

  int16_t FinAttente = 0;      // 1 ends the running wait at once

  common::ÉtatConcours concours;

  Kerta1* accueil = nullptr;   // the start form, under every other screen

  void reset() {
    *this = Module{};
    common::oublieÉcranNommé();
  }
};

Module& module();

// The waiting screen next, opening the screen of the code.
void montreÉcran(int16_t code);

// Rewrites the pupil's section from RésultKerta (common::enregistreRésultats).
bool enregistre();

} // namespace kerta

namespace kerta {

// The program's wait: events are handled meanwhile; the delay is read again
// at each event (a click that speeds a display up shortens the wait in
// progress), and FinAttente set to 1 ends it at once.
void attente(const float& zdélai);

} // namespace kerta
