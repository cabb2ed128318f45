#pragma once
// The frame that every exercise form of Kerta is built on: the picture
// buttons to stop and to go on, the question box that asks the stop question
// and each question of the exercise's own work and carries out the answer,
// the verdict flash "OUI"/"NON", the score line, and the two ways out to the
// results form. Each exercise gives its places, its commands to block while
// a question is open, its step procedure and its table of answers.
#include "platform/controls.h"

#include <QColor>
#include <QPointF>
#include <QRectF>

namespace kerta {

// What an answer to the box does.
enum class Réponse {
  Rien,
  Arrêt,          // OUI to the stop question: the results at once
  Reprise,        // NON to the stop question: the work goes on
  VersRésultats,  // "Suite" to "Exercice terminé"
  Refus,          // NON to the go-on question
  Continue,       // OUI to the go-on question: the next sentence
};

enum class Placement { Coin, Centre };

// The places that differ from one exercise form to the next (design twips).
struct PlacesCadre {
  QPointF retour;
  QPointF suite;
  QRectF ouiNon;
  QColor fondOuiNon;
  QRectF score;
  double borneDroite;
  double borneBas;
};

class CadreExercice : public platform::Form {
public:
  CadreExercice(const QString& nom, const QString& légende, const PlacesCadre& places);

  platform::PictureBox picRetour{this, "picRetour"};
  platform::PictureBox picSuite{this, "picSuite"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::Label lblOuiNon{this, "lblOuiNon"};
  platform::Label lblScore{this, "lblScore"};
  platform::Label lblBorneBas{this, "lblBorneBas"};
  platform::Label lblBorneDroite{this, "lblBorneDroite"};
  platform::Label lblCmdAbandon{this, "lblCmdAbandon"};
  platform::Label lblCmdContinuer{this, "lblCmdContinuer"};

  // Opens a question in the box; every question goes this way.
  void PoseQuestion(const QString& titre, int couleur, const QString& message, const QString& légendeOui,
                    bool nonVisible, Placement placement, int16_t code);
  // The score line from the module's counts.
  void AffLigneScore();
  // "oui" or "non" flashed for the form's time; any other text shows the
  // label as it last was.
  void ouinon(const QString& texte);

  void picRetour_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void Form_MouseMove(int button, int shift, double x, double y) override;

  int16_t TypeQuestion = 0;

protected:
  virtual void BloqueCommandes() = 0;
  virtual void DébloqueCommandes() = 0;
  // The step procedure: the next sentence, or the end of the series.
  virtual void étape() = 0;
  virtual Réponse réponse(bool oui, int16_t code) const = 0;
  // Before and after the step procedure when the pupil goes on.
  virtual void avantÉtape() {}
  virtual void aprèsÉtape() {}
  virtual void focusAprèsReprise() {}
  virtual void survolFormulaire() {}
  virtual QString queueScore() const;
  virtual float duréeOuiNon() const { return 0.7f; }

private:
  void exécute(Réponse r);
};

} // namespace kerta
