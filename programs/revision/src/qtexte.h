#pragma once
// QTexte, the player of kind 17: a text read from its file beside the
// revision, then questions on it one after the other, each answered in its
// own way: selected in the text (1), typed and judged with a tolerance (2),
// chosen among the question's proposals (3) or in one mixed list (4). A
// question is left by the next picture that its right answer enables.
#include "joueur.h"
#include "lignes.h"

namespace revision {

// One answer frame: its wrong-answer, right-answer and next pictures.
class CadreRéponse {
public:
  CadreRéponse(platform::Form* form, const QString& nomCadre, const QString& suffixe,
               const QString& légende, const QColor& couleur, double largeur);
  platform::Frame fra;
  platform::Image imaNon, imaOui, imaSuite;
  // Where the answer control stands in the frame.
  static constexpr double kGauche = 120, kHaut = 240;
  double largeurRéponse() const { return fra.Width() - 1440 - kGauche; }
  double colonneImages() const { return fra.Width() - 1380; }
  double hauteurRéponse() const { return fra.Height() - kHaut - 120; }
};

class QTexte : public Joueur {
public:
  QTexte();

  platform::Image imaPrêt{this, "imaPrêt"};
  platform::TextBox txtTexte{this, "txtTexte"};
  platform::Label lblQ{this, "lblQ"};
  CadreRéponse sél, clavier, qcm, vrac;
  platform::Label lblRépSél{this, "lblRépSél", &sél.fra};
  platform::TextBox txtclavier{this, "txtclavier", &clavier.fra};
  platform::Label lblClavier{this, "lblClavier", &clavier.fra};
  platform::ListBox lstQcm{this, "lstQcm", &qcm.fra};
  platform::Label lblQcm{this, "lblQcm", &qcm.fra};
  platform::Image imaPolPlusQCM{this, "imaPolPlusQCM", &qcm.fra};
  platform::Image imaPolMoinsQcm{this, "imaPolMoinsQcm", &qcm.fra};
  platform::ListBox lstVrac{this, "lstVrac", &vrac.fra};
  platform::Image imaChangeListe{this, "imaChangeListe", &vrac.fra};

  void imaPrêt_Click();
  // The selection `sélection` that starts at the 0-based index `début`.
  void jugeSélection(int début, const QString& sélection);
  void txtclavier_KeyPress(int& KeyAscii);
  void lstQcm_Click();
  void lstVrac_Click();
  void imaSuite_Click(CadreRéponse& cadre);
  void imaChangeListe_MouseUp(int button);
  void imaPolPlusQCM_Click();
  void imaPolMoinsQcm_Click();

  int QuestionEnCours() const { return questionEnCours_; }
  const LigneExercice17::Question& question() const { return questions_[questionEnCours_ - 1]; }

protected:
  void prépare(const QString& ligne) override;

private:
  void prépareSuivante();
  void montreQuestion();
  void place(CadreRéponse& cadre);
  void jugeChoix(const QString& choix, CadreRéponse& cadre);
  bool accepte(const QString& tapée) const;
  QString aide() const;
  void animeFaux(CadreRéponse& cadre, double haut);
  void animeJuste(CadreRéponse& cadre);
  void répondu(bool juste, const QString& pièce);
  QList<LigneExercice17::Question> questions_;
  QMap<int, QString> textes_;
  int questionEnCours_ = 0, essaisRatés_ = 0;
  // The sizes of the captions that shrink to show whole, as scaled.
  double tailleQ_ = 0, tailleRépSél_ = 0, tailleClavier_ = 0;
  // A right answer was given: nothing more is judged until the next picture.
  bool répondue_ = false;
};

} // namespace revision
