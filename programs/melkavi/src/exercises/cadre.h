#pragma once
// The frame every exercise form of the course shares: the dark blue
// screen, its instruction line, the stop, "Infos" and "Suite" picture
// buttons, the score, and the message box fraBox with its stop question,
// its end box and the form's own messages. A form finds its block, builds
// its exercise, says when an item is done or missed, and the frame ends the
// step: "Suite" raises NoEtape (an isolated exercise keeps it), a confirmed
// stop sets ArrêtElève.
#include "shell/etat.h"

#include "common/leavebuttons.h"
#include "platform/controls.h"
#include "platform/files.h"

#include <QPointF>
#include <memory>
#include <optional>
#include <vector>

namespace melkavi {

// Where a form puts the frame's controls (design twips).
struct PlanCadre {
  QPointF retour;
  QPointF infos;
  std::optional<QPointF> suite;   // ChuteMot has none
  QPointF score;
  double borneDroite = 9840;
  double hauteurConsigne = 615;   // 0: no instruction line (a rule panel instead)
};

// The button cells of the icon sheet, drawn at their own size on any screen.
inline constexpr common::SheetCell kCelluleRetour{3270, 2520, 1800, 900};
inline constexpr common::SheetCell kCelluleSuite{1755, 3570, 1830, 990};

// False when the label's caption, cut into lines as the label cuts it,
// runs past its box (a line too wide, or more lines than its height holds).
bool légendeTient(const platform::Label& l);
// The smallest letters, in points, a text that shrinks to fit its box goes
// down to: the smallest a child still reads.
inline constexpr double kPlusPetitePolice = 8;
// Takes a point off the label's letters until its caption fits its box,
// never under `minimum` points.
void ajusteLégende(platform::Label& l, double minimum = kPlusPetitePolice);

class CadreExercice : public platform::Form {
public:
  // How the form ended its step.
  // Echap: the pupil left with Escape, which records nothing and shows no
  // results.
  enum class Fin { EnCours, Suite, Arrêt, Echap };

  CadreExercice(const QString& nom, const QString& légende, const PlanCadre& plan, int16_t étatFin = 2);

  platform::Label lblConsigne{this, "lblConsigne"};
  platform::PictureBox picRetour{this, "picRetour"};
  platform::PictureBox picInfos{this, "picInfos"};
  platform::PictureBox picSuite{this, "picSuite"};
  platform::Label lblScore{this, "lblScore"};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};
  platform::Label lblBorneBas{this, "lblBorneBas"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};

  // Reads the step's block (in an isolated exercise, under its label,
  // which gives NoEtape): false when it is missing or outside its limits.
  bool litBloc();

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void picRetour_Click();
  void picInfos_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();

  int16_t EtatBox = 0;
  Fin fin() const { return fin_; }
  bool boîteAffichée() const { return fraBox.Visible(); }
  bool isolé() const;

protected:
  // The kind's items, read after the block's line.
  virtual bool ChargeJeu(platform::TextFile& bloc) = 0;
  // Builds the exercise on the scaled form (after the frame's controls).
  virtual void construit() = 0;
  // The working controls that the box freezes, beside the frame's buttons.
  virtual std::vector<platform::Control*> commandes() { return {}; }
  // OUI of one of the form's own messages (states other than 1 and the end).
  virtual void ouiMessage(int16_t) { fermeBoîte(); }
  // After a box closed: the form gives the focus back to its answer box.
  virtual void aprèsFermeture() {}
  // A count then as many items (the words of a block); empty when the
  // count is not 1 to `max`.
  static QStringList litMots(platform::TextFile& bloc, int max);
  // The score's two numbers.
  virtual std::pair<int, int> score() const = 0;
  // Kind 10 reads no block.
  virtual bool sansBloc() const { return false; }

  struct Message {
    int16_t état;
    QString titre, texte;
    int couleur;                     // standard colour of the box
    QString oui = QStringLiteral("Fermer");
    bool centré = true;              // else at the left edge
    bool enBas = true;               // else centred in the height
    bool avecNon = false;
  };
  void montreBoîte(const Message& m);
  void fermeBoîte();
  // The end box; "Suite" ends the step.
  void montreFin(const QString& titre = QStringLiteral("Bravo"), bool enBas = false, const QString& après = {});
  void AfficheScore();
  // An item missed: its word goes once into the error lists (the pupil's
  // only, when `classe` is false) until ErreurNotée is cleared.
  void noteFaute(const QString& mot, bool classe = true);
  void ActiveCommandes();
  void DésactiveCommandes();
  // The definition of a module word, from after its first ":".
  QString définition(const QString& mot) const;
  // The example sentence of a module word, empty when it is none.
  QString exemple(const QString& mot) const;
  // The sentence with the first occurrence of the word written as "_".
  static QString phraseMasquée(QString phrase, const QString& mot);
  // Closes a warning; a wrong letter or word closed counts the word once.
  void fermeAvertissement(bool faute, const QString& mot);
  // Ends the form towards the sequencer (or the isolated exercise's end).
  void termine(Fin f);

  int16_t ErreurNotée = 0;
  const int16_t étatFin_;

private:
  void dessineInfos();
  PlanCadre plan_;
  Fin fin_ = Fin::EnCours;
};

// Shows a form of the frame for the current step: its block refused or
// missing gives the dispatcher's box and the next step. Returns how it ended.
template <class F>
CadreExercice::Fin joue() {
  F forme;
  return joueForme(forme);
}
CadreExercice::Fin joueForme(CadreExercice& forme);

} // namespace melkavi
