#pragma once
// Tableau, the player of kind 16: a table of named columns and rows whose
// cells, numbered column by column, the pupil finds or writes by one of
// five question types: 0 the cell that answers a question, 1 each element
// of a yellow list put in its cell, 2 the content of every cell or of
// chosen cells typed in the red box, 3 the names of the columns and rows
// typed, 4 chosen cells typed while the others stay shown.
#include "joueur.h"
#include "lignes.h"

#include "platform/controlarray.h"

#include <vector>

namespace revision {

class Tableau : public Joueur {
public:
  Tableau();

  platform::ControlArray<platform::Label> lblColonnes{this, "lblColonnes"};
  platform::ControlArray<platform::Label> lblLignes{this, "lblLignes"};
  platform::ControlArray<platform::Label> lblCases{this, "lblCases"};
  platform::Label lblQ{this, "lblQ"};
  platform::ListBox lstChoixRép{this, "lstChoixRép"};
  platform::TextBox txtRép{this, "txtRép"};
  platform::Image imaDblFl{this, "imaDblFl"};
  platform::Label lblInfoBoutons{this, "lblInfoBoutons"};

  void lblCases_Click(int k);
  void lblColonnes_Click(int j);
  void lblLignes_Click(int i);
  void lstChoixRép_Click();
  void txtRép_KeyPress(int& KeyAscii);
  void imaDblFl_MouseUp(int bouton);
  void Form_MouseMove(int button, int shift, double x, double y) override;

  // Whether the pupil sees the content of cell k, or has found header j.
  bool montrée(int k) const { return montrées_[k]; }
  int courante() const { return courante_; }

protected:
  void prépare(const QString& ligne) override;

private:
  void vérifie() const;
  void disposeTableau();
  void consigneTableau();
  void prochaineDemande();
  void choisitCase(int k);
  void montreBoîte();
  void enTête(bool colonne, int j);
  void jugeCase();
  void jugeEnTête();
  void montre(int k);
  void réponseCase(int k, bool bon, const QString& réponse, int nommée);
  void fin(const char* texte);
  void changePolice(int pas);
  bool choixParLÉlève() const;
  int cible() const;
  int nc() const { return int(t_.colonnes.size()); }
  int nr() const { return int(t_.rangées.size()); }

  LigneExercice16 t_;
  std::vector<bool> montrées_, colonnesTrouvées_, rangéesTrouvées_;
  int justes_ = 0, courante_ = -1, indexChoisi_ = -1;
  bool colonneEnCours_ = true;
  QString choisi_;
};

} // namespace revision
