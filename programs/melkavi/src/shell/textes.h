#pragma once
// Texts that several of the course's forms show.
namespace melkavi::textes {

inline constexpr char kLesMots[] = "les mots";
inline constexpr char kPrésentation[] = "PRÉSENTATION";
inline constexpr char kErreur[] = "ERREUR";
inline constexpr char kExerciceAbsent[] = "Cet exercice n'existe pas dans cette version de Melkavi.";
inline constexpr char kContinuer[] = "Continuer le module ?";
// The end box of every exercise.
inline constexpr char kMotsTrouvés[] = "Tu as trouvé les mots.";

} // namespace melkavi::textes
