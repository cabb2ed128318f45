#pragma once
// What the number-sense exercise forms of Daribolt share: their message
// frame fraBox with its two answer labels, placed on the form's two hidden
// markers; the picture buttons cut from the suite's "iconesfl.bmp"; the
// reading and writing of the numbers the pupil types and reads; the score
// line; and the end of an exercise through the results form.
#include "classement.h"   // troichif

#include "common/leavebuttons.h"
#include "platform/controls.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace daribolt {

// Cells of the button sheet "iconesfl.bmp".
namespace cellules {
inline constexpr common::SheetCell kRetour{3270, 2520, 1800, 900};
inline constexpr common::SheetCell kSuite{1755, 3570, 1830, 990};
inline constexpr common::SheetCell kStop{4815, 0, 1095, 1185};
inline constexpr common::SheetCell kStopJeu{5955, 0, 1095, 1185};
inline constexpr common::SheetCell kAide{4830, 1230, 645, 795};
} // namespace cellules

// Where the message frame stands: at the left edge or centred, its bottom
// on the bottom marker; or centred both ways.
enum class PlaceBoîte { Gauche, Centrée, CentréeDeuxSens };

// The message frame of an exercise form, with the markers that place it.
class CadreMessage {
public:
  explicit CadreMessage(platform::Form* form);

  platform::Frame fraBox;
  platform::Label lblBox;
  platform::Label lblCmdBoxOui;
  platform::Label lblCmdBoxNon;
  platform::Label lblBorneBas;
  platform::Label lblBorneDroite;

  // The controls the open frame disables (the form's answer box among
  // them), and the answer box that takes the focus back when it closes.
  void relieCommandes(std::initializer_list<platform::Control*> commandes, platform::TextBox& réponse);
  void bloque(bool bloqué);

  // Design places of the two markers on the form.
  void placeBornes(double basX, double basY, double droiteX, double droiteY);
  // The text, caption and colour, "OUI"/"NON" or one answer alone (an empty
  // `non` hides the second label), at its place, in front; the commands disabled.
  void montre(const QString& légende, const QString& texte, const QColor& fond, const QString& oui,
              const QString& non, PlaceBoîte place);
  // "Es-tu sûr(e) de vouloir arrêter?" at the left edge, "OUI" and "NON".
  void montreArrêt();
  void cache() { fraBox.setVisible(false); }
  // Hidden, the commands enabled again, the focus to the answer box when it shows.
  void ferme();
  bool visible() const { return fraBox.Visible(); }

private:
  std::vector<platform::Control*> commandes_;
  platform::TextBox* réponse_ = nullptr;
};

// An exercise form: its caption, maximised, without border or title buttons, on its colour.
void pleinÉcran(platform::Form& forme, const QString& titre, const QColor& fond);
// A frame of the form on its colour, with its caption in white.
void cadre(platform::Frame& f, const QString& légende, const QColor& fond);

// The coloured scale of the bounds' exercises: "TROP  PETIT" and
// "TROP GRAND" yellow on red either side of the zone in blue on green,
// from x 300 at 2700, 3000 and 2700 twips wide; and the two bound labels
// above it at x 2520 and 5400, yellow on black.
struct Échelle {
  platform::Label& tropPetit;
  platform::Label& zone;
  platform::Label& tropGrand;
  platform::Label& borneMin;
  platform::Label& borneMax;
};
void dessineÉchelle(const Échelle& é, const QString& légendeZone, double haut, double hauteur, double hautBornes,
                    const QString& policeBornes);

// A picture button: its cell painted at each paint, a single border under
// the mouse (the form's or frame's own move takes it away).
void relieBouton(platform::PictureBox& bouton, const common::SheetCell& cellule);

// A list that answers the mouse only: every key dropped, the arrows on release too.
void listeSourisSeule(platform::ListBox& liste);

// The lenient reading of a typed number: blanks are skipped wherever they
// stand, a point is the decimal separator, the reading stops at the first
// character that cannot go on with the number; nothing readable is 0.
double valeurLue(const QString& texte);
// True when the text holds at least one digit and reads to its end: digits,
// at most one separator `séparateur` and, where `blancs`, blanks between
// digit groups.
bool nombreLisible(const QString& texte, QChar séparateur, bool blancs);

// The number as Daribolt shows it: its shortest text at the given precision
// (7 digits for single precision), a comma for the decimal point and a 0
// before the comma below 1 (0,5; 45; 2,125).
QString texteDécimal(double valeur, int chiffres = 7);
// The first "." made "," / the first "," made ".", in place.
void point_virg(QString& texte);
void virg_point(QString& texte);

// NomElève + `aprèsNom` + TitreExercice + `entreTitres` + TitreNiveau +
// `avantComptes` + "Coups réussis : " and "Coups joués : " with their counts.
// The score line's look in the exercises: centred, bordered, wrapped, cyan
// on the form's colour.
void habilleLigneScore(platform::Label& lblScore, const QColor& fond);
QString ligneScore(const QString& entreTitres, const QString& avantComptes,
                   const QString& aprèsNom = QStringLiteral("  -  "));

// The form unloads and the results form comes next.
void finExercice(platform::Form& exercice);
// "NON" in the frame: to "Arrêter?" (mode 1) the exercise goes on; to the
// question of mode `modeFin` it ends.
void réponseNon(CadreMessage& boîte, int16_t mode, int16_t modeFin, platform::Form& exercice);

} // namespace daribolt
