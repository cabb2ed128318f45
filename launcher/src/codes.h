#pragma once
// The teacher's reading of the pupils' secret codes on the home page: the
// frame "Lire les codes secrets des élèves", where the teacher opens a class
// folder and picks a pupil to see the code and the registration date; and
// the switch that allows or forbids the pupils to change their own code.
// Both sit behind the protected zone's menu entries of the home form, which
// the frame is added to when that form is built.
#include <QObject>
#include <QString>

namespace platform {
class DirListBox;
class FileListBox;
class Frame;
class Label;
class ListBox;
} // namespace platform

namespace vantelo {

class depart1;

class CodesSecrets : public QObject {
  Q_OBJECT
public:
  // Adds the frame to the home form (which owns its controls, and this
  // object) and handles its menu entries.
  explicit CodesSecrets(depart1& accueil);

  platform::Frame& fraLireCodesElv;
  platform::DirListBox& dirLireCodesElv;
  platform::Label& lblCmdLireCodeSElv;
  platform::FileListBox& fileLireCodeSElv;
  platform::ListBox& lstLireCodesSElv;
  platform::Label& lblInfLireCSE;
  platform::Label& lblCmdFermerFCSE;

  void mnuLireCodSHD_Click();
  void mnuChangeCodeSElv_Click();
  void dirLireCodesElv_Click();
  void lblCmdLireCodeSElv_Click();
  void lstLireCodesSElv_Click();
  void lblCmdFermerFCSE_Click();

private:
  void dessine();
  void relieÉvénements();
  void consigne();
  void montreImages(bool visibles);

  depart1& accueil_;
};

} // namespace vantelo
