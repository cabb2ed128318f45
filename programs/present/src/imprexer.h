#pragma once
// ImprExer, the worksheets of the teacher's area: a series supplied with the
// program or an exercise the teacher made, composed as plain text with a
// name line, the rule or the instruction, and one line a sentence whose
// letters to find are blanks; the teacher may change the layout of a
// teacher-made sheet, the size of the text on screen, edit it by hand, and
// print it, 44 lines a page, each followed by an empty line.
#include "donnees.h"
#include "exercicecree.h"

#include "common/impression.h"
#include "platform/controlarray.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace present {

// The layout of a teacher-made worksheet.
struct OptionsFiche {
  bool consigneCachée = false;
  int longTrait = 0;       // "_" added after each blank
  int espGauche = 20;      // width of the infinitive column
  int espDroite = 40;      // width of a line up to its second colon
};

// The sheet of a supplied series (lines ended by CR LF).
QString FicheFournie(const QString& temps, const QString& titre, const Série& série, bool avecRègle);
// The sheet of a teacher-made exercise.
QString FicheCréée(const ExerciceCréé& ex, const OptionsFiche& options);
// What gets printed of a text: each line up to its CR; the text after the
// last CR is not.
QStringList LignesImprimées(const QString& texte);
// Prints the lines in Courier New 10 after an empty line, each followed by
// an empty line, a new page after every 44th line.
common::Impression ImprimeFiche(const QStringList& lignes);

class ImprExer : public platform::Form {
public:
  ImprExer();
  ~ImprExer() override;

  platform::Frame fraQuelleSorte{this, "fraQuelleSorte"};
  platform::Label lblCmdFournis{this, "lblCmdFournis", &fraQuelleSorte};
  platform::Label lblCmdCréés{this, "lblCmdCréés", &fraQuelleSorte};
  platform::Frame fraTitres{this, "fraTitres"};
  platform::ListBox lstTemps{this, "lstTemps", &fraTitres};
  platform::ListBox lstTitres{this, "lstTitres", &fraTitres};
  platform::Frame fraRègle{this, "fraRègle"};
  platform::OptionButton optOui{this, "optOui", &fraRègle};
  platform::OptionButton optNon{this, "optNon", &fraRègle};
  platform::Frame fraOptionsImp{this, "fraOptionsImp"};
  platform::Label lblcmdConsigne{this, "lblcmdConsigne", &fraOptionsImp};
  platform::Label lblCmdModifTrait{this, "lblCmdModifTrait", &fraOptionsImp};
  platform::Label lblCmdModifEspG{this, "lblCmdModifEspG", &fraOptionsImp};
  platform::Label lblCmdModifEspD{this, "lblCmdModifEspD", &fraOptionsImp};
  platform::Label imaInfoOptions{this, "imaInfoOptions", &fraOptionsImp};
  platform::TextBox txtExer{this, "txtExer"};
  platform::Label picImprime{this, "picImprime"};
  platform::Label imaInfoImp{this, "imaInfoImp"};
  platform::Label imaPolPlus{this, "imaPolPlus"};
  platform::Label imaPolMoins{this, "imaPolMoins"};
  platform::Label imaRetour{this, "imaRetour"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdFournis_Click();
  void lblCmdCréés_Click();
  void lstTemps_Click();
  void lstTitres_Click();
  void optRègle_Click(bool oui);
  // The release of a mouse button over one of the four layout buttons.
  void option_MouseUp(platform::Label& bouton, int button);
  void imaPol_Click(double pas);
  void picImprime_Click();

  const OptionsFiche& options() const { return options_; }

private:
  void dessine();
  void relieÉvénements();
  void AffDocFournis();
  void AffDocCréé();
  void montreFiche(const QString& texte);

  int sorteExer_ = 0;        // 0 supplied, 1 teacher-made
  QString titreSérie_;
  bool imprRègle_ = false;
  Série série_;
  ExerciceCréé créé_;
  OptionsFiche options_;
};

} // namespace present
