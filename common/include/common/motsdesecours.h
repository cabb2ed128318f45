#pragma once
// The word-between-two duel's fallback words: when the computer finds no
// lexicon word to propose, it draws one of three tables and takes its word
// for the initial of the lower bound; an initial outside these 31 has none.
// The duel proposes them as lexicon words, so the spelling course's content
// validator checks that its lexicon holds every one.
namespace common::lexique {

struct MotsDeSecours {
  const char* initiale;   // UTF-8, one character
  const char* mots[3];    // UTF-8, tables 0 to 2
};

inline constexpr MotsDeSecours kMotsDeSecours[] = {
    {"a", {"aviation", "arrêter", "amour"}},
    {"â", {"âne", "âne", "âne"}},
    {"b", {"bulle", "balle", "bille"}},
    {"c", {"curieux", "chapeau", "camion"}},
    {"d", {"donjon", "danger", "déranger"}},
    {"e", {"essayer", "entretien", "exister"}},
    {"é", {"émotion", "émotion", "émotion"}},
    {"ê", {"être", "être", "être"}},
    {"f", {"furieux", "farine", "forêt"}},
    {"g", {"garage", "guerre", "grue"}},
    {"h", {"hache", "hors", "hurler"}},
    {"i", {"ingénieur", "idée", "idiot"}},
    {"î", {"île", "île", "île"}},
    {"j", {"justice", "jadis", "jeter"}},
    {"k", {"képi", "kilomètre", "képi"}},
    {"l", {"lumière", "lâcher", "lancer"}},
    {"m", {"museau", "marine", "milieu"}},
    {"n", {"noyer", "nettoyer", "nager"}},
    {"o", {"orage", "otage", "odeur"}},
    {"ô", {"ôter", "ôter", "ôter"}},
    {"p", {"poule", "plongeur", "paradis"}},
    {"q", {"question", "quai", "quoique"}},
    {"r", {"russe", "rougir", "rêver"}},
    {"s", {"sucre", "sirène", "silence"}},
    {"t", {"tuile", "taureau", "tonnerre"}},
    {"u", {"usage", "utile", "unité"}},
    {"v", {"voiture", "vendange", "vidange"}},
    {"w", {"wagon", "wagon", "wagon"}},
    {"x", {"yeux", "yeux", "yeux"}},
    {"y", {"yeux", "yeux", "yeux"}},
    {"z", {"zèbre", "zèbre", "zèbre"}},
};

} // namespace common::lexique
