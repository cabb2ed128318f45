#pragma once
// Small routines that many forms of many programs call: the busy wait, the
// score captions of a game form and the splitting of a text into words.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace platform {
class Form;
class Label;
} // namespace platform

namespace common {

// Pauses for about `zdélai` seconds while the program keeps answering: the
// events that come meanwhile (clicks, keys, timers, painting) are handled as
// they come, inside the wait, so any handler may run before it returns. The
// wait sleeps between events: it costs no processor time. A wait that spans
// midnight still ends after about the delay; 0 or less returns at once
// without handling any event.
void attente(float zdélai);
// The same wait, with `zdélai` read again after each event: a handler that
// changes it meanwhile shortens or lengthens the wait in progress (a key
// that speeds up a display). When `fin` is given and a handler sets it to a
// value other than 0, the wait sets it back to 0 and ends after the events
// of that turn.
void attenteRéglable(const float& zdélai, int16_t* fin = nullptr);

// The three score labels of a game form.
struct ScoreLabels {
  platform::Label& noJeu;
  platform::Label& nPoints;
  platform::Label& nEssais;
};

// "Jeu No" + the 1-based game, "Score :" + the points, and the tries left
// ("Nombre d'essais illimité" for 0). A negative `essais` becomes 0 in the
// caller's variable.
void AffScore(const ScoreLabels& labels, int16_t jeu, int16_t points, int16_t& essais);
// The same on a form that holds the labels lblNoJeu, lblNPoints, lblNEssais.
void AffScore(platform::Form& form, int16_t jeu, int16_t points, int16_t& essais);

// The scan that cuts a text into words: each word is the text between two
// separators, handed with the separator that ends it and that separator's
// position (from 1); a separator that directly follows another one (or
// opens the text) ends no word, and the text after the last separator is
// no word. The cutters give their own tokens from it.
void ParcourtMots(const QString& texte, const QString& séparateurs,
                  const std::function<void(const QString& mot, qsizetype position)>& mot);

// The tokens of the last split, at indices 1 to NbMots; index 0 is unused.
inline QStringList TabMots{QString()};
inline int16_t NbMots = 0;

// Cuts a text into words and punctuation marks (the separators are
// ' . blank , : ; ? ! -): a word ends at a separator; , . : ; ? ! right after
// a word become tokens of their own, ' and - stay on the word ("l'", "es-"),
// and a separator that follows another separator yields nothing. Text after
// the last separator yields nothing.
void DécoupeTexte(const QString& texte);

} // namespace common
