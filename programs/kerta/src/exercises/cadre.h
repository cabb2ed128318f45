#pragma once
// The frame that every exercise form of Kerta is built on: the picture
// buttons to stop and to go on, the question box that asks the stop question
// and each question of the exercise's own work and carries out the answer,
// the verdict flash "OUI"/"NON", the score line, and the two ways out to the
// results form. Each exercise gives its places, its commands to block while
// a question is open, its step procedure and its table of answers.
#include "module.h"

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
  Propre,         // an answer of the form's own (réponsePropre)
};

enum class Placement { Coin, Centre };

// Where a long sentence goes on to a second line: after its last blank or
// sign (. , : ; ? !) within the first `limite` characters; 0 when none.
int coupureLigne(const QString& texte, int limite);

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
  // The start of every exercise form, once per opening: the form scaled,
  // the module's counts and the stop flag cleared, the level read from the
  // pupil's letter for the exercise (1 to 8). False when the form had
  // started already (the window activated again).
  bool commence(int exercice);
  // "Exercice terminé" once the series is used up: the end of a story or
  // no sentence left, FinTravail set to match.
  void finDeSérie(int couleur, int16_t code);
  // The next sentence drawn, counted and cut, and the score line
  // rewritten; false, once the series is used up, after asking
  // "Exercice terminé" (finDeSérie).
  bool phraseSuivante(int couleurTerminé, int16_t codeTerminé);
  // The form's own controls no wider than the screen: the design's 9615
  // twips pass the 9600 of its screen, and a frame or a box loses its right
  // border there.
  void dansLaLargeur();
  // The entry clicked in a list whose entries are judged at the click, -1
  // for none or while the program fills the list (changeListe). The
  // selection goes at once, so that the same entry can come again, and
  // again once the press is over: the list is filled anew under the
  // pressed mouse, which would leave that row selected in the new list.
  int entréeCliquée(platform::ListBox& liste, bool& changeListe);
  // The go-on question after a sentence done.
  void demandeAutrePhrase(int16_t code);
  // The answers of a form whose questions are the stop question (1), a
  // go-on question and "Exercice terminé".
  static Réponse réponseCourante(bool oui, int16_t code, int16_t codeAutrePhrase, int16_t codeTerminé);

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
  virtual void réponsePropre(bool, int16_t) {}

private:
  void exécute(Réponse r, bool oui);
  bool commencé_ = false;
  double tailleScore_ = 0; // the score line's size as the screen scaled it, once scaled
};

} // namespace kerta
