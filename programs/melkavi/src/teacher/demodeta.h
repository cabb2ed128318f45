#pragma once
// DémoDéta, the guided demonstration for the teacher: the presentation of
// the demonstration module (module 0) first, then each exercise family's
// exercises, opened on that module through the dispatcher (a double
// click), and each exercise's aim (Enter). Nothing is recorded for the
// pupil signed in.
#include "platform/controls.h"

#include <QList>
#include <cstdint>

namespace melkavi {

struct ExerciceDémo {
  const char* nom;      // shown with one leading blank
  int16_t exercice;     // the kind the dispatcher opens
  int16_t étape;        // the step it takes in the demonstration
  const char* titre;    // the aim box's title
  const char* but;      // its text; "@" stands for "les mots"
};

// The four families, in list order.
const QList<ExerciceDémo>& exercicesDémo(int famille);

class DémoDéta : public platform::Form {
public:
  DémoDéta();

  platform::Label lblConsigne{this, "lblConsigne"};
  platform::Frame mnuTxPrésent{this, "mnuTxPrésent"};
  platform::Label lblTxPrésent{this, "lblTxPrésent", &mnuTxPrésent};
  platform::Frame fraExLett{this, "fraExLett"};
  platform::ListBox lstExLett{this, "lstExLett", &fraExLett};
  platform::Frame fraExEcrire{this, "fraExEcrire"};
  platform::ListBox lstExEcrire{this, "lstExEcrire", &fraExEcrire};
  platform::Frame fraJeuMots{this, "fraJeuMots"};
  platform::ListBox lstJeuxMots{this, "lstJeuxMots", &fraJeuMots};
  platform::Frame fraPh{this, "fraPh"};
  platform::ListBox lstPh{this, "lstPh", &fraPh};
  platform::Label lblBoutonDroit{this, "lblBoutonDroit"};
  platform::PictureBox picRetour{this, "picRetour"};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblTxPrésent_Click();
  // The row's exercise on module 0.
  void ouvre(int famille, int ligne);
  // The row's aim box.
  void but(int famille, int ligne);
  void picRetour_Click();

  // The rows each list shows: those of the family whose form is in this
  // version of the course.
  const QList<ExerciceDémo>& lignes(int famille) const { return lignes_[famille]; }

private:
  void dessine();
  void permetFamilles(bool oui);
  platform::ListBox& liste(int famille);
  QList<ExerciceDémo> lignes_[4];
};

} // namespace melkavi
