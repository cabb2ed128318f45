#pragma once
// ExPerso, the pupil's side of the teacher's own exercises: the class's
// exercises to choose from, then the exercise's games in the order of its
// mask (put the words in order, match words and definitions, find the word
// in its sentence, write the word from its definition, write it in its
// sentence), each with its allowed errors. The pupil's progress, one letter
// per exercise, is the MELKAVIPERSO item of the results file.
#include "dataperso.h"

#include "platform/controlarray.h"
#include "platform/controls.h"

#include <QVector>
#include <cstdint>

namespace melkavi {

// The definition a game shows: what follows the first ": " when there is a
// colon, else the whole; its first letter in upper case.
QString définitionMontrée(const QString& définition);
// The joker's hint: the first letter, a "-" for each inner letter, the last.
QString indiceJoker(const QString& mot);
// The letter of a won game at mask position p (1 to 5): "C" to "G".
QChar lettreGagnée(int position);

class ExPerso : public platform::Form {
public:
  ExPerso();

  // ---- the choice ----
  platform::Frame fraChoixEx{this, "fraChoixEx"};
  platform::ListBox lstChoixEx{this, "lstChoixEx", &fraChoixEx};
  platform::Image imaRetour{this, "imaRetour", &fraChoixEx};

  // ---- the score ----
  platform::Frame fraScore{this, "fraScore"};
  platform::ControlArray<platform::Label> lblExAFaire{this, "lblExAFaire", &fraScore};
  platform::Shape shaScore{this, "shaScore", &fraScore};
  platform::ControlArray<platform::Label> lblScore{this, "lblScore", &fraScore};
  platform::Shape shaJustes{this, "shaJustes", &fraScore};
  platform::ControlArray<platform::Label> lblJustes{this, "lblJustes", &fraScore};

  platform::PictureBox picRetour{this, "picRetour"};
  platform::Frame fraBox{this, "fraBox"};
  platform::Label lblBox{this, "lblBox", &fraBox};
  platform::Label lblCmdBoxOui{this, "lblCmdBoxOui", &fraBox};
  platform::Label lblCmdBoxNon{this, "lblCmdBoxNon", &fraBox};
  platform::Image imaNon{this, "imaNon"};

  // ---- game 1 ----
  platform::Frame fraOrdreAlpha{this, "fraOrdreAlpha"};
  platform::Label lblOrdreAlpha{this, "lblOrdreAlpha", &fraOrdreAlpha};
  platform::ListBox lstMél{this, "lstMél", &fraOrdreAlpha};
  platform::ListBox lstClasse{this, "lstClasse", &fraOrdreAlpha};
  platform::ListBox lstBidon{this, "lstBidon", &fraOrdreAlpha};
  platform::Image imaSuiteOrdreAlpha{this, "imaSuiteOrdreAlpha", &fraOrdreAlpha};
  // ---- game 2 ----
  platform::Frame fraMotDéf{this, "fraMotDéf"};
  platform::Label lblDéfMD{this, "lblDéfMD", &fraMotDéf};
  platform::ListBox lstMD{this, "lstMD", &fraMotDéf};
  // ---- game 3 ----
  platform::Frame fraDPh{this, "fraDPh"};
  platform::Label lblDPh{this, "lblDPh", &fraDPh};
  platform::ControlArray<platform::Label> lblMotsDPh{this, "lblMotsDPh", &fraDPh};
  platform::Label lblBidon{this, "lblBidon", &fraDPh};
  // ---- game 4 ----
  platform::Frame fraEcrireD{this, "fraEcrireD"};
  platform::Label lblD{this, "lblD", &fraEcrireD};
  platform::TextBox txtD{this, "txtD", &fraEcrireD};
  platform::Label lblAideD{this, "lblAideD", &fraEcrireD};
  platform::Image imaJoker{this, "imaJoker", &fraEcrireD};
  platform::Image ImaSmil{this, "ImaSmil", &fraEcrireD};
  // ---- game 5 ----
  platform::Frame fraEcrirePh{this, "fraEcrirePh"};
  platform::ControlArray<platform::Label> lblMotsPh{this, "lblMotsPh", &fraEcrirePh};
  platform::TextBox txtPh{this, "txtPh", &fraEcrirePh};
  platform::Label lblAidePh{this, "lblAidePh", &fraEcrirePh};
  platform::Image imaJokerPh{this, "imaJokerPh", &fraEcrirePh};
  platform::Image imaSmilPh{this, "imaSmilPh", &fraEcrirePh};
  platform::Label lblBidon2{this, "lblBidon2", &fraEcrirePh};
  platform::Label lblBorne{this, "lblBorne", &fraEcrirePh};

  // The state of the exercise.
  QString TitreEx;
  int16_t RangEx = 0;
  QString MasqueJeux;
  int16_t NbErrPermises = 0;
  int16_t JeuEnCours = 0;
  int16_t NoQuestion = 0;
  int16_t NbErreurs = 0;
  int16_t ContexteBox = 0;
  int16_t JeuAFaire[5] = {0, 0, 0, 0, 0};
  QString EtatEx;
  QString SuiviPerso;
  QVector<int16_t> OrdreMD;
  QStringList SegmentsPh;

  void Form_Load() override;
  void Form_Activate() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lstChoixEx_Click();
  void picRetour_Click();
  void lblCmdBoxOui_Click();
  void lblCmdBoxNon_Click();
  void lstMél_Click();
  void lstMD_Click();
  void lblMotsDPh_Click(int index);
  void txtD_KeyPress(int& KeyAscii);
  void txtPh_KeyPress(int& KeyAscii);
  void imaJoker_Click();
  void imaJokerPh_Click();

  bool ChargeExPerso();
  void InitJeux();
  // Rewrites the item in the pupil's results file; false after its box.
  bool SauveRésultPerso();
  void LanceJeu();
  void CompteErreur();

private:
  void dessine();
  void dessineJeux();
  void relieÉvénements();
  void remetCompteurs();
  void montreBox(const QString& titre, const QString& texte, bool deuxBoutons);
  void centre(platform::Frame& cadre, double haut);
  void cacheJeux();
  void gagné();
  void metLettre(QChar lettre);

  void jeuOrdreAlpha();
  void jeuMotDéf();
  void jeuDPh();
  void questionDPh();
  void jeuEcrireD();
  void jeuEcrirePh();
  void questionEcrirePh();
  // Lays the pieces of the sentence out as word labels of the array.
  void poseMorceaux(platform::ControlArray<platform::Label>& labels, platform::Label& mesure,
                    const platform::Frame& cadre, double interligne);
  // True for an answer typed right (trimmed, compared in lower case).
  bool bonneRéponse(const QString& tapé) const;

  bool exerciceChargé_ = false;
};

} // namespace melkavi
