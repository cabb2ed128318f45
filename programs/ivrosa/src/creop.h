/*
 * Holds the editor's controls and its working values side by side in one form object. For the
 * arithmetic kinds, the values build up in TypOp, NbreNbre, nombres, MargeErr and TempsCal, and
 * NoNombre says which number is being set at the moment. The counting kind takes another path:
 * ParamCompter turns its boxes and options into a ParamComptage, or into nothing. Controls,
 * handlers and values are public, so other code can drive the editor and read its state, while
 * drawing, event wiring and the step from one number to the next stay private.
 */
#pragma once
// CréOp, the editor of the class's custom operations: the kind, the count
// of numbers of an addition, each number's settings (whole or decimal,
// variable or constant, its bounds and step or decimals) with an example
// drawn as the drill will draw it, an example of the whole operation, the
// error margin and the time, then the name and the save. The counting kind
// has a frame of its own (start, operator, step, number of calculations,
// a simulation), which also corrects a counting operation. Every way out
// goes back to the teacher's area.
#include "comptage.h"
#include "opsurmesure.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace ivrosa {

// Members are constructed in the order they are declared and destroyed in reverse. A frame must
// therefore stand above the controls that receive its address as parent; moving fraParam below
// fraTypNbre, for example, would hand over a frame that is not built yet. Keep that order when
// adding a control.
class CréOp : public platform::Form {
public:
  CréOp();

  platform::Frame fraTypOp{this, "fraTypOp"};
  platform::ListBox lstTypOp{this, "lstTypOp", &fraTypOp};
  platform::Label lblTypOp{this, "lblTypOp"};
  platform::Frame fraNbreNbre{this, "fraNbreNbre"};
  platform::ControlArray<platform::CommandButton> cmdNbreNbre{this, "cmdNbreNbre", &fraNbreNbre};

  platform::Frame fraParam{this, "fraParam"};
  platform::Frame fraTypNbre{this, "fraTypNbre", &fraParam};
  platform::OptionButton optEnt{this, "optEnt", &fraTypNbre};
  platform::OptionButton optDécim{this, "optDécim", &fraTypNbre};
  // The variable/constant pair has a frame of its own inside the whole/decimal frame. The two
  // pairs of option buttons thus have different parents, and a choice in one pair is kept apart
  // from a choice in the other.
  platform::Frame fraVarConst{this, "fraVarConst", &fraTypNbre};
  platform::OptionButton optVar{this, "optVar", &fraVarConst};
  platform::OptionButton optConst{this, "optConst", &fraVarConst};
  platform::Image imaAideNbre1{this, "imaAideNbre1", &fraTypNbre};
  platform::Frame fraMinMax{this, "fraMinMax", &fraParam};
  platform::TextBox txtMin{this, "txtMin", &fraMinMax};
  platform::Label lblMinMax{this, "lblMinMax", &fraMinMax};
  platform::TextBox txtMax{this, "txtMax", &fraMinMax};
  platform::Frame fraConst{this, "fraConst", &fraParam};
  platform::TextBox txtConst{this, "txtConst", &fraConst};
  platform::Frame fraPas{this, "fraPas", &fraParam};
  platform::TextBox txtPas{this, "txtPas", &fraPas};
  platform::Image imaInfoPas{this, "imaInfoPas", &fraPas};
  platform::Frame fraNbreDécim{this, "fraNbreDécim", &fraParam};
  platform::ControlArray<platform::CommandButton> cmdNbreDécim{this, "cmdNbreDécim", &fraNbreDécim};
  platform::Frame fraMargeErr{this, "fraMargeErr", &fraParam};
  platform::TextBox txtMargeErr{this, "txtMargeErr", &fraMargeErr};
  platform::Image imaInfoMarge{this, "imaInfoMarge", &fraMargeErr};
  platform::Frame fraTempsCal{this, "fraTempsCal", &fraParam};
  platform::TextBox txtTempsCal{this, "txtTempsCal", &fraTempsCal};
  platform::Image imaInfoTemps{this, "imaInfoTemps", &fraTempsCal};
  platform::Frame fraExNbre{this, "fraExNbre", &fraParam};
  platform::CommandButton cmdExNbre{this, "cmdExNbre", &fraExNbre};
  platform::CommandButton cmdNbreOk{this, "cmdNbreOk", &fraExNbre};
  platform::Label lblExNbre{this, "lblExNbre", &fraExNbre};
  platform::Frame fraEnregistre{this, "fraEnregistre", &fraParam};
  platform::CommandButton cmdEnregistreOui{this, "cmdEnregistreOui", &fraEnregistre};
  platform::CommandButton cmdEnrgistreNon{this, "cmdEnrgistreNon", &fraEnregistre};
  platform::Label lblAide{this, "lblAide", &fraParam};

  // The counting kind.
  platform::Frame fraCompter{this, "fraCompter"};
  platform::Frame fraNDépart{this, "fraNDépart", &fraCompter};
  // The last argument is the number of buttons: 2 here and for optPasCompter, 5 for optOp. The
  // click handlers receive the index of the button, so a change of count has to be followed in
  // them.
  platform::ControlArray<platform::OptionButton> optNDépart{this, "optNDépart", &fraNDépart, 2};
  platform::TextBox txtNdépartConstant{this, "txtNdépartConstant", &fraNDépart};
  platform::Frame fraDépartAléatoire{this, "fraDépartAléatoire", &fraNDépart};
  platform::TextBox txtNDépartMin{this, "txtNDépartMin", &fraDépartAléatoire};
  platform::TextBox txtNDépartMax{this, "txtNDépartMax", &fraDépartAléatoire};
  platform::Frame fraOp{this, "fraOp", &fraCompter};
  platform::ControlArray<platform::OptionButton> optOp{this, "optOp", &fraOp, 5};
  platform::Frame fraPasCompter{this, "fraPasCompter", &fraCompter};
  platform::ControlArray<platform::OptionButton> optPasCompter{this, "optPasCompter", &fraPasCompter, 2};
  platform::TextBox txtPasCompter{this, "txtPasCompter", &fraPasCompter};
  platform::Frame fraPasAléatoire{this, "fraPasAléatoire", &fraPasCompter};
  platform::TextBox txtPasMin{this, "txtPasMin", &fraPasAléatoire};
  platform::TextBox txtPasMax{this, "txtPasMax", &fraPasAléatoire};
  platform::Frame fraNCalCompter{this, "fraNCalCompter", &fraCompter};
  platform::TextBox txtNCalCompter{this, "txtNCalCompter", &fraNCalCompter};
  platform::Label lblCmdAnnulerCompter{this, "lblCmdAnnulerCompter", &fraCompter};
  platform::Label lblCmdSimulerCompter{this, "lblCmdSimulerCompter", &fraCompter};
  platform::Label lblCmdSauveCompter{this, "lblCmdSauveCompter", &fraCompter};
  platform::Label lblCmdAffParam{this, "lblCmdAffParam", &fraCompter};
  platform::Image imaInfoDépart{this, "imaInfoDépart", &fraNDépart};
  platform::Image imaInfoOp{this, "imaInfoOp", &fraOp};
  platform::Image imaInfoPasCompter{this, "imaInfoPasCompter", &fraPasCompter};
  platform::Image imaInfoNCal{this, "imaInfoNCal", &fraNCalCompter};

  platform::PictureBox imaRetour{this, "imaRetour"};

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void ChoixTypeOp();
  void cmdNbreNbre_Click(int index);
  void optEnt_Click();
  void optDécim_Click();
  void optVar_Click();
  void optConst_Click();
  void cmdNbreDécim_Click(int index);
  // One key filter serves several text boxes, which is why the box comes as an argument. The key
  // is passed by reference, so the handler can replace it before the box uses it.
  void boîte_KeyPress(platform::TextBox& boîte, int& KeyAscii);
  void cmdExNbre_Click();
  void cmdNbreOk_Click();
  void cmdEnregistreOui_Click();
  void retour();

  void optNDépart_Click(int index);
  void optPasCompter_Click(int index);
  // The counting settings read and tested; nothing when refused (or the
  // teacher declined a confirmation, `retour` then set).
  std::optional<ParamComptage> ParamCompter(bool* retour = nullptr);
  void lblCmdSauveCompter_Click();
  void lblCmdSimulerCompter_Click();
  void lblCmdAffParam_Click();

  // A new editor starts on an addition of two numbers, the first one current, with no error margin
  // and a time of 20.
  GenreSM TypOp = GenreSM::Addition;
  int16_t NbreNbre = 2;
  // Counted from 1, like the numbers shown to the teacher, whereas nombres is indexed from 0:
  // number 1 lives in nombres[0] and number 5 in nombres[4].
  int16_t NoNombre = 1;
  // Room for five numbers whatever NbreNbre says; the entries past NbreNbre exist but are not part
  // of the operation. The braces give each entry its default value.
  std::array<NombreSM, 5> nombres{};
  int16_t MargeErr = 0;
  int16_t TempsCal = 20;
  // Static because the answer depends on the box alone and on nothing in the editor.
  static bool bleue(const platform::TextBox& boîte);

private:
  void dessine();
  void dessineCompter();
  void relieÉvénements();
  void captionNombre();
  void nombreSuivant();
  void ExempleOpération();
  void enregistré(const QString& message);
  void ouvreCompter(bool correction);
  // Returns a reference, so a setting written through it lands directly in nombres. NoNombre must
  // be from 1 to 5: with 0 the subtraction gives -1, which becomes a huge index once converted to
  // size_t, and nothing here checks it.
  NombreSM& courant() { return nombres[std::size_t(NoNombre - 1)]; }

  bool montré_ = false;
};

} // namespace ivrosa
