#pragma once
// The frame that the seven series forms share. A series is 35 items played
// one per opening of its form: the form reads its group of four letters in
// ChaîneProgrès (bloc.h), gives the start credit or asks to restart a series
// whose credits are spent, lays out the title, the bottom frame with the
// pupil's line and the stop picture, and the credits column, one label per
// credit growing upwards from the stop picture; it finds its item's block in
// the series data file and, when the pupil leaves, writes its letters back,
// has the start form rewrite the results file and shows the series menu.
#include "formulaires.h"
#include "pictureseries/bloc.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <cstdint>
#include <vector>

namespace pradune {

// The slow-down rate of the series being played, 0 to 10. The series that
// have one load it from their own group when their form opens and write it
// back there, so each series keeps its own rate.
inline int16_t TauxRalentissement = 0;

// What tells one series form from another in the frame.
struct Série {
  Formulaire formulaire;
  const char* nomFormulaire;  // "Fenêtres"
  const char* légende;        // the form's caption
  int début;                  // position of letter 1 in ChaîneProgrès
  const char* fichier;        // its series data file
  const char* motRepère;      // "$fenêtre"
  const char* texteNom;       // after the pupil's name, before the item
  // The four series that keep their credits in letter 4 give a start
  // credit and ask to restart once it is spent; the names in their prompts.
  bool créditsDansLeGroupe;
  int16_t créditDépart;  // when the series menu has not set it
  const char* nomDébut;  // "Tu vas commencer <...>."
  const char* nomJeu;    // the warning and the restart prompt
  // A credits column whose rows keep their designed height rather than
  // sharing the height above the stop picture.
  bool hauteurCréditsDessinée = false;
};

namespace séries {
extern const Série kFenêtres, kRectoVerso, kImagesEtMots, kMotsEnTas, kMotsFaceTrous, kLabyrinthe,
    kRizudarodaru;
}

inline constexpr int kNbCrédits = 100;  // labels of the credits column
inline constexpr int16_t kCréditsMax = 99;

class CadreSérie : public platform::Form {
public:
  explicit CadreSérie(const Série& série);

  platform::ControlArray<platform::Label> lblCrédits{this, "lblCrédits"};
  platform::Image imaStop{this, "imaStop"};
  platform::Label lblTitre{this, "lblTitre"};
  platform::Frame fraDuBas{this, "fraDuBas"};
  platform::Label lblNom{this, "lblNom", &fraDuBas};
  platform::Frame fraScoreGén{this, "fraScoreGén", &fraDuBas};

  void Form_MouseMove(int button, int shift, double x, double y) override;

  const Série& série() const { return série_; }
  int16_t NoJeu() const { return NoJeu_; }
  int16_t NCrédits() const { return NCrédits_; }

protected:
  // ---- opening -------------------------------------------------------------
  // Scales the form, creates the credits labels and reads the item number.
  void ouvreCadre();
  // The start prompt (item 1 without credit: the start credit) and the
  // restart prompt (credits spent after item 1), with letter 4 read first.
  // False when the form has closed itself.
  bool invitesDeDépart();
  // The data file or a picture cannot be used: a message, and the form
  // closes without being shown, its group as it was.
  void échecDonnées();
  // "<pupil>  -   Fenêtre  -  Jeu No  5".
  void nommeÉlève();

  // ---- layout at activation ----------------------------------------------
  // The stop picture near the bottom, the hundred rows of the credits
  // column above it, the bottom frame beside it ending level with it.
  void disposeCadre();
  // Title placements.
  void titreSurLaLargeur();       // as wide as the form less its margins
  void titreContreLeBordDroit();  // sized to its text, against the right edge
  void disposeCrédits(int16_t& crédits);
  // A count of 100 or more becomes 99; one label per credit, none for 0 or less.
  void afficheCrédits(int16_t& crédits);

  // ---- the group and leaving ------------------------------------------------
  int16_t lettre(int k) const;  // the value of letter 2, 3 or 4
  void écritLettre(int k, int v);
  void écritItemSuivant();  // letter 1 := NoJeu + 1
  void sauve();             // the start form rewrites the results file
  void quitte();            // closes and shows the series menu
  void ferme();             // closes; the pupil finds the start form

  // ---- mouse-over borders ------------------------------------------------
  enum class Place { Aucune, ÀGauche, ÀDroite, Dessous };
  // The button gets a single border under the mouse and loses it when the
  // mouse moves onto `conteneur` (the form when null). With a caption, the
  // label `légende` shows `texte` beside or below the button.
  void survol(platform::Control& bouton, platform::Control* conteneur,
              platform::Label* légende = nullptr, const QString& texte = {},
              Place place = Place::Aucune);
  // Also hides `légende` when the mouse moves onto `conteneur`.
  void survolCache(platform::Control& conteneur, platform::Label& légende);
  // A caption label for `survol`: blue on yellow, sized to its text, hidden.
  static void disposeLégende(platform::Label& légende);

  // ---- the wrong-answer picture ------------------------------------------
  // The picture shrinks away 100 twips at a time at the slow-down rate,
  // then hides and gets its height back; the stop picture waits meanwhile.
  void rétrécit(platform::Image& image, double hauteur);

  int16_t NoJeu_ = 1;
  int16_t NCrédits_ = 0;

private:
  void donneLeCréditDeDépart();
  void proposeDeRecommencer();
  struct Survol {
    platform::Control* bouton;
    platform::Control* conteneur;
  };
  void quitteLeBouton(platform::Control* conteneur);
  void survole(platform::Control& bouton, platform::Label* légende, const QString& texte,
               Place place);
  QString& chaîne() const;

  const Série& série_;
  std::vector<Survol> survols_;
  std::vector<std::pair<platform::Control*, platform::Label*>> légendes_;
};

}  // namespace pradune
