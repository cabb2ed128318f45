#pragma once
// ParamRésult, the teacher's form of the story-text games, opened on one
// view: 2 the reconstruction's settings, 3 its results by pupil, 4 the
// crossing's settings, 5 its results, 6 the records of a class.
#include "histoires/reglages.h"

#include "common/scaling.h"
#include "platform/controls.h"

#include <array>
#include <functional>

namespace histoires {

inline constexpr int16_t kVueRéglagesTx = 2;
inline constexpr int16_t kVueRésultatsTx = 3;
inline constexpr int16_t kVueRéglagesTrav = 4;
inline constexpr int16_t kVueRésultatsTrav = 5;
inline constexpr int16_t kVueRecords = 6;

// The pupil's finished texts as the results views show them, lines joined
// by CR LF; `label` names the game ("<Reconstruction>", "<Zovurazer>").
// Throws platform::FileError when datatx.krt cannot be read.
QString RésultatsÉlève(const QString& label, const QString& nom, const QString& marques,
                       const QString& fichierTextes);

// The reconstruction's settings frame as the teacher's forms of the game
// lay it out: the personal-parameters box, the four value frames with their
// lists (credits, reading time, value of an error, time between two words),
// the three options (whole text first, words of 2 and 3, of 4 and 5
// letters), the question mark.
struct CasesRéglagesTx {
  platform::Frame& fraParamTX;
  platform::CheckBox& chkParamPersoTx;
  std::array<platform::Frame*, 4> cadres;
  std::array<platform::ComboBox*, 4> boîtes;
  std::array<platform::CheckBox*, 3> options;
  platform::Image& imaInfo;
};
// The information box of each value frame, of the frame and of the
// question mark.
void relieInfosRéglagesTx(const CasesRéglagesTx& c);
// The value frames and options are usable with personal parameters only;
// without them their boxes are emptied and unchecked.
void activeRéglagesTx(const CasesRéglagesTx& c);

// What a program that shows its class results through this form gives it
// of its own: the records' reset in the results frame, with its texts
// ("%1" in the question is the class name), the text box emptied before a
// pupil's list is built, and how the form follows the screen (its fonts too
// with `policesÀLÉchelle` 1, and the program's copy of the scaling). Left
// empty, the form's own.
struct VueDuProgramme {
  bool razAvecLesRésultats = false;
  QString questionRaz;
  QString confirmationRaz;
  bool videAvantLÉlève = false;
  int16_t policesÀLÉchelle = 0;
  common::ScalingVariant échelle;
};

class ParamRésult : public platform::Form {
public:
  // `retour` shows the teacher's area again (the frames' return pictures).
  ParamRésult(int16_t modeParam, QString dossierClasse, QString dossierProgramme,
              std::function<void()> retour = {}, VueDuProgramme vue = {});

  int16_t ModeParam;
  int16_t TypeRésult = 0;
  QString dossierClasse;
  QString dossierProgramme;
  std::function<void()> retour;
  VueDuProgramme vue;
  Paramètres param;

  platform::Image RetParam{this, "RetParam"};

  platform::Frame fraParamTX{this, "fraParamTX"};
  platform::CheckBox chkParamPersoTx{this, "chkParamPersoTx", &fraParamTX};
  platform::Frame fraNCrédits{this, "fraNCrédits", &fraParamTX};
  platform::ComboBox cmbNCrédits{this, "cmbNCrédits", &fraNCrédits};
  platform::Frame fraTempsLecture{this, "fraTempsLecture", &fraParamTX};
  platform::ComboBox cmbTLecture{this, "cmbTLecture", &fraTempsLecture};
  platform::Frame fraValMFaux{this, "fraValMFaux", &fraParamTX};
  platform::ComboBox cmbValMFaux{this, "cmbValMFaux", &fraValMFaux};
  platform::Frame fraEntre2M{this, "fraEntre2M", &fraParamTX};
  platform::ComboBox cmbEntre2M{this, "cmbEntre2M", &fraEntre2M};
  platform::CheckBox chkTxEntier{this, "chkTxEntier", &fraParamTX};
  platform::CheckBox chkPasMot{this, "chkPasMot", &fraParamTX};
  platform::CheckBox chkPasMot2{this, "chkPasMot2", &fraParamTX};
  platform::Image imaInfo{this, "imaInfo", &fraParamTX};
  platform::Image imaOkParamTx{this, "imaOkParamTx", &fraParamTX};
  platform::Image imaRetParamTx{this, "imaRetParamTx", &fraParamTX};

  platform::Frame fraParamTrav{this, "fraParamTrav"};
  platform::CheckBox chkParamPersoTrav{this, "chkParamPersoTrav", &fraParamTrav};
  platform::Frame fraRalentisseur{this, "fraRalentisseur", &fraParamTrav};
  platform::ComboBox cmbRalentisseur{this, "cmbRalentisseur", &fraRalentisseur};
  platform::Frame fraDurée{this, "fraDurée", &fraParamTrav};
  platform::ComboBox cmbDurée{this, "cmbDurée", &fraDurée};
  platform::CheckBox chkAffMotsTrav{this, "chkAffMotsTrav", &fraParamTrav};
  platform::CheckBox chkTxEntierTrav{this, "chkTxEntierTrav", &fraParamTrav};
  platform::Image imaInfoTrav{this, "imaInfoTrav", &fraParamTrav};
  platform::Image imaOkParamTrav{this, "imaOkParamTrav", &fraParamTrav};
  platform::Image imaRetParamTrav{this, "imaRetParamTrav", &fraParamTrav};

  platform::Frame fraRésult{this, "fraRésult"};
  platform::DirListBox dirClasses{this, "dirClasses", &fraRésult};
  platform::FileListBox fileElv{this, "fileElv", &fraRésult};
  platform::TextBox txtRésult{this, "txtRésult", &fraRésult};
  platform::CommandButton cmdRazRec{this, "cmdRazRec", &fraRésult};
  platform::Image imaRetRésult{this, "imaRetRésult", &fraRésult};

  void Form_Load() override;
  void Form_Activate() override;

  void ouvreRéglagesTx();
  void ouvreRéglagesTrav();
  void persoTx();
  void persoTrav();
  void sauveRéglagesTx();
  void sauveRéglagesTrav();
  void ouvreRésultats();
  void résultatsÉlève();
  void AffRecords();
  void razRecords();

private:
  void dessine();
  void relie();
  CasesRéglagesTx casesTx();
  void retourne(platform::Frame& cadre);
  QString dossierChoisi() const;
};

} // namespace histoires
