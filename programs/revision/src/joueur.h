#pragma once
// The frame every exercise player is built on: the start steps (scaling,
// the exercise's counters, the score caption, the reading of the line), the
// bookkeeping of a right and a wrong answer, the end of the exercise that
// turns the instruction label into a continue button, the stop picture, and
// the way back to the sequencer. Each player says what its line holds, what
// an answer is and what it writes.
#include "platform/controls.h"

#include <vector>

namespace revision {

class Joueur : public platform::Form {
public:
  // The form's name, its caption, the name of its feedback label and the
  // title of its stop question ("Arrêter?" or "Arrêter"); the instruction
  // label's name where a player names it otherwise.
  Joueur(const QString& nom, const QString& titre, const QString& nomAppréciation,
         const QString& titreArrêt, const QString& nomConsigne = QStringLiteral("lblConsigne"));

  platform::Label lblConsigne;
  platform::Label lblScore{this, "lblScore"};
  platform::Image imaStop{this, "imaStop"};
  platform::Image imaNon{this, "imaNon"};
  platform::Label lblAppréciation;
  platform::Label lblBidon{this, "lblBidon"};
  // Hidden unless the player lets the pupil change the size of its text.
  platform::Image imaPolPlus{this, "imaPolPlus"};
  platform::Image imaPolMoins{this, "imaPolMoins"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void imaStop_Click();
  void lblConsigne_Click();
  void imaPolPlus_Click();
  void imaPolMoins_Click();

  bool Fini() const { return fini_; }

  // "£" ends a work sheet's items: it cannot be typed in an answer.
  static void refuseLivre(int& KeyAscii);
  // The font size at which so many lines of the measuring label fit between
  // the top and the stop picture: one point less at a time, never below the
  // floor.
  double tailleAjustée(int lignes, double haut, double plancher = 8);

protected:
  // Reads the exercise line, writes its first items and fills the form.
  // Throws (LigneInvalide or any error) for a line it cannot use.
  virtual void prépare(const QString& ligne) = 0;

  void ajouteFiche(const QString& pièce);
  // The counters, the item and the score caption of one answer.
  void juste(const QString& pièce);
  void faux(const QString& pièce);
  // The last expected answer was given: the separator, and the
  // instruction label shows the end text on light yellow.
  void termine(const QString& texteFin);
  void montreNon(float durée);
  // At the end the instruction label keeps its colour; once the exercise
  // is finished the pointer over it turns it light yellow for good.
  void finSansCouleur() { finSansCouleur_ = true; }
  // Shows the font pictures, which make the text of these controls one
  // point bigger or smaller; the smaller never goes below the floor.
  void policesRéglables(std::vector<platform::Control*> textes, double plancher);

private:
  void arrête();
  void montreScore();
  void changePolice(double pas);
  bool fini_ = false;
  bool finSansCouleur_ = false;
  QString titreArrêt_;
  std::vector<platform::Control*> textesRéglables_;
  double plancher_ = 8;
};

} // namespace revision
