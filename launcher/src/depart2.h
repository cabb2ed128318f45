#pragma once
// The sign-in page: the pupil chooses the class folder (in a folder tree,
// unless the results root holds a single class), then a name among the
// class's pupils, and types the secret code; a pupil who is not listed
// registers on the same page, unless the class is closed to new pupils.
// A right code or a registration leads to the work-choice page.
#include "platform/controls.h"

#include <QRectF>
#include <QString>
#include <QStyle>

namespace vantelo {

class depart2 : public platform::Form {
  Q_OBJECT
public:
  depart2();

  // The class choice.
  platform::Frame fraChoixClasse{this, "fraChoixClasse"};
  platform::Label lblChoixClasse{this, "lblChoixClasse", &fraChoixClasse};
  platform::DirListBox DirChoixClasse{this, "DirChoixClasse", &fraChoixClasse};
  platform::Label lblCmdChoixClasse{this, "lblCmdChoixClasse", &fraChoixClasse};
  platform::FileListBox fileListeElv{this, "fileListeElv"};
  // The pupils of the class and the new pupil's name.
  platform::ListBox lstDesEleves{this, "lstDesEleves"};
  platform::Label lblConsigne1{this, "lblConsigne1"};
  platform::Frame fraCadreNom{this, "fraCadreNom"};
  platform::TextBox txtNom{this, "txtNom", &fraCadreNom};
  // The code prompt: a listed pupil's code, or the code a new pupil invents.
  platform::Label lblBonjourMachin{this, "lblBonjourMachin"};
  platform::TextBox txtEcrisCode2{this, "txtEcrisCode2"};
  platform::TextBox txtEcrisCode{this, "txtEcrisCode"};
  // The back arrow and the note for the teacher.
  platform::PictureBox picFlèRet{this, "picFlèRet"};
  platform::Image imaFlèRet{this, "imaFlèRet"};
  platform::Image imaInfos{this, "imaInfos"};

  int NbCodesFaux = 0;     // wrong codes typed during this visit of the page
  int VerrouClasse = 0;    // the chosen class's "zverrou.txt"

  void Form_Load() override;
  void Form_Paint() override;
  void Form_MouseMove(int button, int shift, double x, double y) override;

  void lblCmdChoixClasse_Click();
  void lstDesEleves_Click();
  void txtEcrisCode2_KeyPress(int& KeyAscii);
  void txtNom_KeyPress(int& KeyAscii);
  void txtEcrisCode_KeyPress(int& KeyAscii);
  void picFlèRet_Click();
  void picFlèRet_Paint();
  void imaInfos_Click();

private:
  void dessine();
  void relieÉvénements();
  bool chargeLaPage();
  void classeUnique();
  void choixDansLArbre();
  void remplitListe(const QString& dossier, const QString& motif);
  void montreConsigne(const QString& fin);
  void montreCode(platform::TextBox& code, const QString& bonjour);
  void vérifieCode();
  void nomTapé();
  void codeInventé();
  bool nomDéjàUtilisé(const QString& nom) const;
  void versLeChoixDuTravail();
};

// A small stretched picture at its design place, without border: one of the
// system's own (the information sign, an arrow), or a cell of a picture
// sheet (in twips of the sheet), the system's picture standing in for a
// sheet that cannot be read.
void PetiteImage(platform::Image& image, QStyle::StandardPixmap qui, double left, double top, double côté);
void PetiteImage(platform::Image& image, const QString& planche, const QRectF& cellule,
                 QStyle::StandardPixmap sinon, double left, double top, double côté);

// The home page again: the home form is unloaded and named as the next
// screen, loaded anew so that its start-up runs again.
void RetourAccueil();

// Fills the home page's hook with the codes frame of the protected zone.
// Called once at start-up, before the home form is built.
void InscritPagesÉlève();

} // namespace vantelo
