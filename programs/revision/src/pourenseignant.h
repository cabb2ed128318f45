#pragma once
// PourEnseignant, the teacher's area of one class: the menu of ten entries
// (left click acts, right click tells what the entry is for), the return
// picture, and the frames that manage the class's revisions beside the
// menu: composing, raw correction and its recovery, new order, copy and
// deletion.
#include "gestion.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

namespace revision {

class PourEnseignant : public platform::Form {
public:
  PourEnseignant();

  static constexpr int kEntrées = 10;

  platform::Frame fraGénéral{this, "fraGénéral"};
  platform::ControlArray<platform::Label> lblChoix{this, "lblChoix", &fraGénéral};
  platform::Image imaRetour{this, "imaRetour"};

  // Composing a revision from exercises of other revisions.
  platform::Frame fraCré{this, "fraCré"};
  platform::Label lblConsigneCré{this, "lblConsigneCré", &fraCré};
  platform::ListBox lstRévCré{this, "lstRévCré", &fraCré};
  platform::ListBox lstExCré{this, "lstExCré", &fraCré};
  platform::ListBox lstNewCré{this, "lstNewCré", &fraCré};
  platform::TextBox txtNewCré{this, "txtNewCré", &fraCré};
  platform::Label lblCmdQuitterCré{this, "lblCmdQuitterCré", &fraCré};
  platform::Label lblCmdAnnulerCré{this, "lblCmdAnnulerCré", &fraCré};
  platform::Image imaInfoCré{this, "imaInfoCré", &fraCré};
  platform::Image imaPolMoinsCré{this, "imaPolMoinsCré", &fraCré};
  platform::Image imaPolPlusCré{this, "imaPolPlusCré", &fraCré};

  // The raw correction.
  platform::Frame fraCorrRév{this, "fraCorrRév"};
  platform::ListBox lstRévCorr{this, "lstRévCorr", &fraCorrRév};
  platform::ListBox lstCorrRév{this, "lstCorrRév", &fraCorrRév};
  platform::TextBox txtCorrRév{this, "txtCorrRév", &fraCorrRév};
  platform::Label lblInfoCorrRév{this, "lblInfoCorrRév", &fraCorrRév};
  platform::Label lblCmdSauveCorrRév{this, "lblCmdSauveCorrRév", &fraCorrRév};
  platform::Label lblCmdRécupérer{this, "lblCmdRécupérer", &fraCorrRév};
  platform::Image imaRetourCorrRév{this, "imaRetourCorrRév", &fraCorrRév};
  platform::Image imaInfoCorr{this, "imaInfoCorr", &fraCorrRév};

  // The recovery of a backup.
  platform::Frame fraRécupérer{this, "fraRécupérer"};
  platform::Label lblRécupérer{this, "lblRécupérer", &fraRécupérer};
  platform::ListBox lstRécupérer{this, "lstRécupérer", &fraRécupérer};
  platform::TextBox txtRécupérer{this, "txtRécupérer", &fraRécupérer};
  platform::Label lblCmdLancerRécupérer{this, "lblCmdLancerRécupérer", &fraRécupérer};
  platform::Image imaQuitterRécupérer{this, "imaQuitterRécupérer", &fraRécupérer};

  // The new order of the exercises.
  platform::Frame fraChangerOrdreEx{this, "fraChangerOrdreEx"};
  platform::ListBox lstRévChangerOrdreEx{this, "lstRévChangerOrdreEx", &fraChangerOrdreEx};
  platform::ListBox lstOrig{this, "lstOrig", &fraChangerOrdreEx};
  platform::ListBox lstDest{this, "lstDest", &fraChangerOrdreEx};
  platform::Label lblCmdSauveChangerOrdreEx{this, "lblCmdSauveChangerOrdreEx", &fraChangerOrdreEx};
  platform::Label lblCmdAnnulerChangerOrdreEx{this, "lblCmdAnnulerChangerOrdreEx", &fraChangerOrdreEx};
  platform::Image imaQuitterChangerOrdreEx{this, "imaQuitterChangerOrdreEx", &fraChangerOrdreEx};
  platform::Image imaInfoChangerOrdreEx{this, "imaInfoChangerOrdreEx", &fraChangerOrdreEx};

  // The copy to another class or folder: one folder chooser, which starts
  // in the install folder and reaches every folder from the root. Where
  // the suite has a floppy folder, a drive list above it takes the chooser
  // there ("a:") and back to the install folder ("c:").
  platform::Frame fraCopierRév{this, "fraCopierRév"};
  platform::Label lblCopierRév{this, "lblCopierRév", &fraCopierRév};
  platform::ListBox lstCopierRév{this, "lstCopierRév", &fraCopierRév};
  platform::DriveListBox Drive1{this, "Drive1", &fraCopierRév};
  platform::DirListBox dirCopierRév{this, "dirCopierRév", &fraCopierRév};
  platform::Image imaOkCopier{this, "imaOkCopier", &fraCopierRév};
  platform::Image imaInfoCopier{this, "imaInfoCopier", &fraCopierRév};

  // The deletion.
  platform::Frame fraSuppRév{this, "fraSuppRév"};
  platform::ListBox lstSuppRév{this, "lstSuppRév", &fraSuppRév};
  platform::Label lblCmdSuppRév{this, "lblCmdSuppRév", &fraSuppRév};

  void Form_Load() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;
  void lblChoix_MouseUp(int index, int button);
  void imaRetour_Click();

  // What the menu hands over once this form is closed.
  enum class Suite { Aucune, Résultats };
  Suite suite() const { return suite_; }

private:
  void dessine();
  void dessineCréation();
  void dessineCorrection();
  void dessineOrdre();
  void dessineCopie();
  void dessineSuppression();
  void relie();
  void relieSurvols();
  // The blue and the white lists one point smaller or larger, laid out
  // again one under the other.
  void policeDesListesCré(int pas);
  void ouvre(platform::Frame& cadre, double hauteur, double largeur);
  // The class's revisions into the list; false when it has none.
  bool listeLesRévisions(platform::ListBox& liste);

  void ouvreCorrection();
  void ouvreSuppression();
  void ouvreCopie();
  void ouvreOrdre();
  void ouvreCréation();

  void Drive1_Change();
  void choisitCorrection();
  void txtCorrRév_KeyPress(int& KeyAscii);
  void ouvreRécupération();
  void lstRévChangerOrdreEx_Click();
  void lstOrig_Click();
  void txtNewCré_KeyPress(int& KeyAscii);

  Suite suite_ = Suite::Aucune;
  CorrectionRévision correction_;
  QString nomRécupéré_, révisionOrdre_, révisionCopiée_, dossierCopie_;
  QString dossierInstallation_;
};

// The teacher's area as the start form opens it: shown again after the
// detailed results while it was entered through a settings record.
void OuvreEspaceEnseignant();

} // namespace revision
