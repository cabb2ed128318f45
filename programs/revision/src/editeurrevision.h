#pragma once
// What the two exercise editors share once an exercise is stored: the frame
// "Votre choix" (another exercise or the revision finished), the naming of
// the revision, its save into the class folder and the questions of the
// way out.
#include "platform/controls.h"

#include <QColor>
#include <QString>

namespace revision {

class EditeurRévision : public platform::Form {
public:
  explicit EditeurRévision(const QString& nom);

  platform::Frame fraCont{this, "fraCont"};
  platform::Label lblCmdCont{this, "lblCmdCont", &fraCont};
  platform::Label lblCmdFin{this, "lblCmdFin", &fraCont};
  platform::Label lblSauveTemp{this, "lblSauveTemp", &fraCont};
  platform::Frame fraNomRév{this, "fraNomRév", &fraCont};
  platform::TextBox txtNomRév{this, "txtNomRév", &fraNomRév};
  platform::ListBox lstRévDéjà{this, "lstRévDéjà", &fraCont};
  platform::Frame fraTypSauvegarde{this, "fraTypSauvegarde", &fraCont};
  platform::Label lblTypSauvegarde{this, "lblTypSauvegarde", &fraTypSauvegarde};
  platform::Label lblCmdSauver{this, "lblCmdSauver", &fraTypSauvegarde};

  virtual void lblCmdCont_Click() = 0;
  void lblCmdFin_Click();
  void txtNomRév_KeyPress(int& KeyAscii);
  void lblCmdSauver_Click();

  const QString& NomRévision() const { return NomRévision_; }
  bool panneauValidé() const { return PanneauValidé_; }

protected:
  void dessineCont();
  void relieCont();
  // At load: the autosave's notice and the revisions already in the class.
  void prépareCont();
  // The line stored: "Votre choix" over the form, at the size given.
  void montreChoix(double largeur, double hauteur);
  // The return picture's questions; true when the teacher may leave. The
  // question asked while the revision holds no exercise is the form's own.
  bool sortieAcceptée(const QString& questionSansExercice);

  // The instruction label turns yellow, keeping its own colour; arme also
  // validates the panel.
  void jaunit(platform::Control& consigne);
  void arme(platform::Control& consigne);
  void désarme(platform::Control& consigne);
  // A text the panel refuses at validation is told here; true when it is
  // accepted.
  bool texteAccepté(const QString& texte);
  // "Voir un exemple" asks first, the teacher's data being lost.
  static bool exempleConfirmé();

  bool PanneauValidé_ = false;
  QColor CouleurConsigne_;
  QString NomRévision_;
  bool RévisionNonSauvée_ = false;

private:
  void montreListeDesNoms();
};

} // namespace revision
